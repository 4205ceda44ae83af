/*
 * Holds all preferences in memory as JSON values, read once at construction and written back as
 * one whole file. Each change goes through NoteChange, which sets a deadline; the save follows in
 * the DueWork phase, on a pause or at destruction. m_FlushDue is both that deadline and the only
 * mark of unsaved changes. The Files service and the Engine must exist before this object, and
 * Files must outlive it for the last save.
 */
#include "engine/platform/preferences.h"

#include "engine/data/json_form.h"
#include "engine/platform/files.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"

namespace quoffles {
namespace {

constexpr double kFlushDelay = 10;

}  // namespace

Preferences::Preferences() : m_Files(Service<Files>()), m_Path(m_Files.DataPath("preferences.json")) {
    Load();
    Engine::Current().On(Phase::DueWork).Connect(*this, [this] {
        if (m_FlushDue && Time::HasReached(Time::RealNow(), *m_FlushDue)) Flush();
    });
    Engine::Current().evPauseChanged.Connect(*this, [this](bool paused) {
        if (paused) Flush();
    });
}

Preferences::~Preferences() {
    Flush();
}

// A missing file leaves the values empty, and so does a damaged one. A FileError is not caught
// here and leaves the constructor, so a file that could not be read is not replaced by an empty
// one.
void Preferences::Load() {
    const auto text = m_Files.ReadIfExists(m_Path);
    if (!text) return;
    try {
        m_Values = FromJsonText<decltype(m_Values)>(*text);
    } catch (const JsonError& error) {
        Log::Error("{} is damaged and is set aside: {}", m_Path, error.what());
        m_Files.SetAside(m_Path);
    }
}

void Preferences::Flush() {
    if (!m_FlushDue) return;
    try {
        m_Files.Replace(m_Path, ToJson(m_Values).DumpIndented());
        // Cleared only after Replace has succeeded. A failure sets a new deadline instead, so the
        // save is tried again later and not in every frame.
        m_FlushDue.reset();
    } catch (const FileError& error) {
        m_FlushDue = Time::RealNow() + kFlushDelay;
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

bool Preferences::Has(std::string_view key) const {
    return m_Values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key, Json::Type::Integer);
    return value && !value->IsWideInteger() ? value->AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = Find(key, Json::Type::Real);
    return value ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = Find(key, Json::Type::Text);
    return std::string(value ? value->AsText() : fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    if (m_Values.erase(std::string(key)) > 0) NoteChange();
}

void Preferences::RemoveAll() {
    m_Values.clear();
    NoteChange();
}

// The type must match exactly, and null stands for both a missing key and another type. The
// getters then return their fallback without converting anything.
const Json* Preferences::Find(std::string_view key, Json::Type type) const {
    const auto entry = m_Values.find(key);
    return entry != m_Values.end() && entry->second.GetType() == type ? &entry->second : nullptr;
}

void Preferences::Set(std::string_view key, Json value) {
    // Storing an equal value of the same type costs no write. A value of another type replaces the
    // old one.
    if (const Json* old = Find(key, value.GetType()); old && *old == value) return;
    auto entry = m_Values.find(key);
    if (entry == m_Values.end()) entry = m_Values.emplace(key, nullptr).first;
    entry->second = std::move(value);
    NoteChange();
}

void Preferences::NoteChange() {
    // A deadline once set stays. A change at 100 sets it to 110, and another at 109 is saved at
    // 110 too, so a steady run of changes cannot put the save off.
    if (!m_FlushDue) m_FlushDue = Time::RealNow() + kFlushDelay;
    // Components hear of a pause after the flush for it, and no frame may follow.
    if (Engine::Current().IsPaused()) Flush();
}

}  // namespace quoffles
