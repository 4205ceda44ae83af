/*
 * Makes MD5 digests of texts and signs a set of keys and values with one.
 */
#include "core/signing/md5_text.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"

namespace quoffles::Utils {
namespace {

bool IsAlphabeticallyBefore(const std::string& a, const std::string& b) {
    // Of two keys that differ only in case, the one with the small letter has the greater byte.
    return std::pair(ToLower(a), b) < std::pair(ToLower(b), a);
}

}  // namespace

std::string CreateMD5UTF8(std::string_view text) {
    return ToHex(Md5(text));
}

std::string CreateMD5(std::string_view text) {
    std::string ascii;
    // Each character gives one "?", not each byte: a two-byte "é" becomes a single one.
    for (const char32_t character : DecodeUtf8(text))
        ascii += character > 127 ? '?' : static_cast<char>(character);
    return CreateMD5UTF8(ascii);
}

void MD5SignData(std::map<std::string, std::string>& data, std::string_view secretKey,
                 const std::string& name) {
    std::vector<std::pair<std::string, std::string>> entries(data.begin(), data.end());
    // The map's own order goes by bytes and would put "B" before "a".
    std::ranges::sort(entries, IsAlphabeticallyBefore, &std::pair<std::string, std::string>::first);

    std::string text;
    // Keys and values follow one another without a separator: a=1 and b=2 with the key k give
    // a1b2k.
    for (const auto& [key, value] : entries) text.append(key).append(value);
    data[name] = CreateMD5(text.append(secretKey));
}

}  // namespace quoffles::Utils
