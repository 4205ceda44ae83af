#include "save/texts/file_crypt.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/base/utf8.h"
#include "engine/data/crypto.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"
#include "save/container/errors.h"
#include "save/container/transaction.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/services_config.h"

namespace quoffles::FileCrypt {
namespace {

constexpr std::string_view kBakExt = ".bak";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

ByteView AsBytes(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ByteView Key() {
    return AsBytes(ServicesConfig::Current().saveKey);
}

ByteView Iv() {
    return AsBytes(ServicesConfig::Current().saveIv);
}

/// Runs `step`. When the disk or the data fails it, reports `problem` with the path and returns false.
template <class Step>
bool Try(LogType level, std::string_view problem, std::string_view path, Step step) {
    std::exception_ptr error;
    try {
        step();
        return true;
    } catch (const FileError&) {
        error = std::current_exception();
    } catch (const FormatError&) {
        error = std::current_exception();
    }
    const std::string message = fmt::format("{}{}", problem, path);
    Log::Write(level, message);
    Corvane::ReportError("FileCrypt", message, error);
    return false;
}

std::string Decrypt(const std::optional<Bytes>& bytes) {
    if (!bytes) throw FormatError("There is nothing to decrypt");
    return DecryptStringFromBytes_Aes(*bytes, Key(), Iv());
}

/// A wrong key passes the cipher's own check now and then, and a wrong vector nearly always.
bool IsGarbled(std::string_view text) {
    return text.find("\uFFFD") != std::string_view::npos;
}

/// Damage behind a sound checksum is rare. When most texts are unreadable, the fault lies with the key.
bool WasSavedWithAnotherKey() {
    const std::vector<ByteView> entries = FS::Transaction::PeekAll();
    const auto unreadable = std::ranges::count_if(entries, [](ByteView entry) {
        try {
            return IsGarbled(DecryptStringFromBytes_Aes(entry, Key(), Iv()));
        } catch (const FormatError&) {
            return true;
        }
    });
    return unreadable > 1 && 2 * unreadable > std::ssize(entries);
}

std::string ReadEntry(const FS::File& entry) {
    const std::string& path = entry.Path();
    const std::optional<Bytes>& data = entry.Data();
    if (!data) return {};

    std::string text;
    const bool decrypted =
        Try(LogType::Warning, "FS.Transaction: Error decrypt:", path, [&] { text = Decrypt(data); });
    if (decrypted && !IsGarbled(text)) return text;

    bool live = false;  // Stays so in a container that has stopped already.
    FS::Transaction::Exists(path, live);
    if (WasSavedWithAnotherKey()) {
        // Or every feature would start from its defaults and write those over the player's progress.
        if (live) FS::ReportAndStop("FileCrypt: The save was written with another key");
        return {};
    }
    if (!decrypted && live) FS::Transaction::Delete(path);
    return text;
}

// Paths hold ids that come from the server. One that leads out of the data folder has no loose file.
Bytes ReadLooseFile(std::string_view path, std::string_view suffix = {}) {
    if (!StaysInsideFolder(path)) throw FileError("The path leads out of the data folder");
    return Service<Files>().Read(FullPath(path).append(suffix));
}

std::string ReadLooseText(std::string_view path) {
    std::optional<Bytes> bytes;
    std::string text;
    const auto decrypt = [&] { text = Decrypt(bytes); };

    Try(LogType::Warning, "Error load:", path, [&] { bytes = ReadLooseFile(path); });
    if (Try(LogType::Warning, "Error decrypt:", path, decrypt)) return text;
    // Only a file that was read is known to be bad.
    if (bytes) Try(LogType::Warning, "Error delete:", path, [&] { Service<Files>().Remove(FullPath(path)); });

    Try(LogType::Error, "Error load backup file:", path, [&] { bytes = ReadLooseFile(path, kBakExt); });
    Try(LogType::Error, "Error decrypt backup file:", path, decrypt);
    return text;
}

bool LooseFileExists(std::string_view path) {
    if (!StaysInsideFolder(path)) return false;
    Files& files = Service<Files>();
    bool exists = false;
    Try(LogType::Warning, "Error load:", path,
        [&] { exists = files.Exists(FullPath(path)) || files.Exists(FullPath(path).append(kBakExt)); });
    return exists;
}

}  // namespace

void WriteAllText(std::string_view path, std::string_view text) {
    // First, so that a failure leaves no entry without data behind.
    const Bytes encrypted = EncryptStringToBytes_Aes(text, Key(), Iv());
    if (const Handle<FS::File> entry = FS::Transaction::Create(path)) entry->Write(encrypted);
}

std::string ReadAllText(std::string_view path) {
    if (const Handle<FS::File> entry = FS::Transaction::Load(path)) return ReadEntry(*entry);
    if (bool live = false; FS::Transaction::Exists(path, live)) return {};
    return ReadLooseText(path);
}

bool Exists(std::string_view path) {
    bool live = false;
    return FS::Transaction::Exists(path, live) ? live : LooseFileExists(path);
}

void Delete(std::string_view path) {
    FS::Transaction::Delete(path);
    // A sealed save is kept as it is on the disk, loose files and all.
    if (FS::Transaction::IsSealed() || !LooseFileExists(path)) return;
    Service<Files>().Remove(FullPath(path));
    Service<Files>().Remove(FullPath(path).append(kBakExt));
}

void DeleteIfExists(std::string_view path) {
    if (FS::Transaction::Contains(path) || LooseFileExists(path)) Delete(path);
}

std::string FullPath(std::string_view fileName) {
    return Service<Files>().DataPath(fileName);
}

Bytes EncryptStringToBytes_Aes(std::string_view plainText, ByteView key, ByteView iv) {
    return AesCipher(Bytes(key), Bytes(iv)).Encrypt(plainText);
}

std::string DecryptStringFromBytes_Aes(ByteView cipherText, ByteView key, ByteView iv) {
    const Bytes plain = AesCipher(Bytes(key), Bytes(iv)).Decrypt(cipherText);
    return RepairUtf8(ByteView(plain).substr(plain.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

}  // namespace quoffles::FileCrypt
