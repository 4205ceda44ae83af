#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/object.h"
#include "engine/data/json.h"

namespace quoffles {

class Files;

/// Small values that belong to this device, kept in one file of the data folder. A Service.
///
/// A change reaches the disk with Flush, within ten seconds, when the application pauses and when it
/// ends. A key that is missing or holds another type reads as the fallback. Reading allocates nothing
/// but the text that it returns.
class Preferences : public Object {
public:
    /// A damaged file is set aside. One that cannot be read throws FileError, so it is never written over.
    Preferences();
    ~Preferences() override;

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void Remove(std::string_view key);
    void RemoveAll();

    /// Replaces the file atomically, if anything has changed. A failure is logged and tried again later.
    void Flush();

private:
    void Load();
    const Json* Find(std::string_view key, Json::Type type) const;
    void Set(std::string_view key, Json value);
    void NoteChange();

    Files& m_Files;
    std::string m_Path;
    std::map<std::string, Json, std::less<>> m_Values;
    std::optional<double> m_FlushDue;  ///< Set while there are unsaved changes.
};

}  // namespace quoffles
