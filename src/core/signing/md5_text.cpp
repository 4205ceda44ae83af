#include "core/signing/md5_text.h"

#include "engine/base/utf8.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"

namespace quoffles::Utils {

std::string CreateMD5UTF8(std::string_view text) {
    return ToHex(Md5(text));
}

std::string CreateMD5(std::string_view text) {
    std::string ascii;
    for (const char32_t character : DecodeUtf8(text))
        ascii += character > 127 ? '?' : static_cast<char>(character);
    return CreateMD5UTF8(ascii);
}

void MD5SignData(std::map<std::string, std::string>& data, std::string_view secretKey,
                 const std::string& name) {
    std::string text;
    for (const auto& [key, value] : data) text.append(key).append(value);
    data[name] = CreateMD5(text.append(secretKey));
}

}  // namespace quoffles::Utils
