#pragma once

#include <string>
#include <string_view>

namespace quoffles {

/// What every byte that is no part of a well-formed character decodes to.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off `text`. An empty text gives 0.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

/// `text` with whatever is ill-formed replaced.
std::string RepairUtf8(std::string_view text);

}  // namespace quoffles
