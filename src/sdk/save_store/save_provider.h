#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/calendar.h"

namespace quoffles::CVStorage {

/// A whole save as a provider gives it back.
struct SaveMeta {
    std::int64_t Version = 0;
    Timestamp DateTime;
    Bytes Data;
};

/// A place that keeps one whole save, for a game that does without file sets.
class ISaveProvider {
public:
    using SavedCallback = std::function<void(ISaveProvider& sender)>;
    using LoadedCallback = std::function<void(const SaveMeta& save)>;
    using FailedCallback = std::function<void(const std::string& error)>;

    virtual ~ISaveProvider() = default;

    /// Calls `onSave` once the bytes are kept, else `onFail`. A missing callback is skipped.
    virtual void Save(const Bytes& data, std::int64_t version, SavedCallback onSave,
                      FailedCallback onFail) = 0;
    /// Calls `onLoad` with the save, else `onFail`.
    virtual void Load(LoadedCallback onLoad, FailedCallback onFail) = 0;
};

/// Keeps the save in one file of the data folder, as it is. The version is not kept: a load gives 0, and the
/// file's last write time.
class FileSaveProvider final : public ISaveProvider {
public:
    /// `fileName` lies in the data folder; one that would lead out of it fails every call.
    explicit FileSaveProvider(std::string fileName) : m_FileName(std::move(fileName)) {}

    void Save(const Bytes& data, std::int64_t version, SavedCallback onSave, FailedCallback onFail) override;
    void Load(LoadedCallback onLoad, FailedCallback onFail) override;

private:
    std::string Path() const;

    std::string m_FileName;
};

/// The base of what a game keeps of its own state to put back later.
class Memento {
public:
    virtual ~Memento() = 0;
};

inline Memento::~Memento() = default;

}  // namespace quoffles::CVStorage
