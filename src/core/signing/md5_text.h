#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quoffles::Utils {

/// The MD5 digest of the text's bytes, as 32 lower-case hexadecimal digits.
std::string CreateMD5UTF8(std::string_view text);
/// The same after every character beyond ASCII has become "?".
std::string CreateMD5(std::string_view text);

/// Stores under `name` the CreateMD5 of every key and value, and then `secretKey`. The keys go in
/// alphabetical order: a, A, b, B.
void MD5SignData(std::map<std::string, std::string>& data, std::string_view secretKey,
                 const std::string& name);

}  // namespace quoffles::Utils
