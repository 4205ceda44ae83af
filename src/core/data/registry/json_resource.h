#pragma once

#include <string>
#include <string_view>

#include "engine/data/json_form.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"

namespace quoffles::Utils {

/// Reads content/<path>.json, for content that is no table. Throws FileError, or a FormatError that
/// names the file.
template <class T>
T LoadJsonContents(std::string_view path, JsonMode mode = JsonMode::Strict) {
    const std::string file = "content/" + std::string(path) + ".json";
    try {
        return FromJsonText<T>(Service<ShippedFiles>().Read(file), mode);
    } catch (const JsonError& error) {
        throw FormatError(file + ": " + error.what());
    }
}

}  // namespace quoffles::Utils
