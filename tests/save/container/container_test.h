/*
 * Turns plain maps from path to bytes into save containers, and reads containers back in two ways.
 * LoadContents goes through FS::Transaction and so sees staged changes, while OnDisk decodes a
 * file directly and sees what was really written. Tests compare the two, and check the logged
 * errors and recorded fatal dialogs beside them.
 */
#pragma once

#include <map>

#include "save/container/container_image.h"
#include "tests/support/save_test.h"

namespace quoffles {

using Contents = std::map<std::string, Bytes>;

inline Bytes ImageOf(const Contents& contents) {
    FS::Entries entries;
    for (const auto& [path, data] : contents) entries.try_emplace(path, path, data);
    return FS::EncodeImage(entries);
}

inline Bytes WithWrongChecksum(Bytes image) {
    // The checksum ends the image, so its length and payload stay intact. The image must not be
    // empty.
    image.back() ^= 1;
    return image;
}

/// Reads the container. These tests use no paths but "a", "b" and "c".
inline Contents LoadContents() {
    Contents contents;
    for (const char* path : {"a", "b", "c"}) {
        if (const Handle<FS::File> file = FS::Transaction::Load(path)) contents[path] = file->Data().value();
    }
    return contents;
}

// Needs an open transaction. Where Create returns null the entry is skipped silently, so misuse
// shows up elsewhere.
inline void Stage(const Contents& contents) {
    for (const auto& [path, data] : contents) {
        if (const Handle<FS::File> file = FS::Transaction::Create(path)) file->Write(data);
    }
}

/// The container is untouched when the test begins.
class ContainerTest : public SdkTest {
protected:
    using SdkTest::SdkTest;

    Contents OnDisk(std::string_view name = "save.data") const {
        Contents contents;
        for (const auto& [path, file] : FS::DecodeImage(m_Files.Peek(name).value()).entries) {
            contents[path] = file.Data().value();
        }
        return contents;
    }

    /// What the container has logged.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors;
        for (const std::string& line : TakeLog(LogType::Error)) {
            if (line.starts_with(">>> ")) errors.push_back(line.substr(4));
        }
        return errors;
    }

    FatalDialogRecorder m_FatalDialogs;
};

}  // namespace quoffles
