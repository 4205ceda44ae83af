#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/storage/istorage.h"
#include "core/values/nkind.h"
#include "engine/base/text.h"

namespace quoffles {

/// What an order is checked against.
class IResourcesRegistry {
public:
    virtual int GetResourceAmount(std::string_view kind) const = 0;

protected:
    ~IResourcesRegistry() = default;
};

/// Counts by kind that belong to one save text, "ra_coal:12;Coins:150". A change stays in memory until the
/// game is saved. In a list of amounts, those of one kind are added up.
class Storage final : public IStorage, public IResourcesRegistry {
public:
    /// Committed counts, zeros too, in the order in which their kinds were first stored.
    using SerializationData = std::vector<std::pair<std::string, int>>;

    /// Reads the text, if there is one. An entry that makes no sense is reported and left out. With
    /// `autostore` every change stages the text at once; otherwise it waits for the game to be saved.
    explicit Storage(std::string path, bool autostore = false);

    int GetValue(std::string_view kind, int fallback = 0) const override;
    /// Without what is reserved.
    int GetCommitted(std::string_view kind, int fallback = 0) const;
    int GetResourceAmount(std::string_view kind) const override { return GetValue(kind); }
    /// Whether the kind was ever stored, be it as 0.
    bool Contains(std::string_view kind) const { return m_Positions.contains(kind); }
    /// The committed counts that are not 0, in order.
    std::vector<NKind> Items() const;

    void SetValue(std::string_view kind, int value) override;
    void AddValue(std::string_view kind, int value) override;
    void AddValues(const std::vector<NKind>& values) override;
    bool TrySubValue(std::string_view kind, int value) override;
    bool TrySubValues(const std::vector<NKind>& values, std::vector<NKind>* missing = nullptr) override;
    /// Deletes the text too.
    void Clear() override;

    /// Moves the visible count by `count` and leaves the committed one alone.
    void Reserve(std::string_view kind, int count);
    /// Releases that much of the reservation and changes the committed count by it, unless that would go
    /// below 0. Throws std::out_of_range for a kind that was never reserved.
    void Commit(std::string_view kind, int count);

    const SerializationData& GetSerializationData() const { return m_Counts; }
    /// Stages the own text when forced or autostoring.
    void Save(bool force) const;
    /// Stages the text in the open transaction. A kind with a colon or a semicolon cannot be written, and
    /// is reported and left out.
    static void Save(const SerializationData& data, std::string_view path);

private:
    using ByKind = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;

    void Load();
    void Put(std::string_view kind, int count);
    /// Announces none of the new counts before all are in place.
    void PutAll(std::span<const NKind> counts);

    std::string m_FilePath;
    bool m_Autostore = false;
    SerializationData m_Counts;
    ByKind m_Positions;  ///< In m_Counts.
    ByKind m_Reserve;
};

/// One amount for each kind, in the order of first mention.
std::vector<NKind> SumByKind(std::span<const NKind> amounts);

}  // namespace quoffles
