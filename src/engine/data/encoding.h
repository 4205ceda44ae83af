#pragma once

#include <optional>

#include "engine/base/bytes.h"

// The decoders give nothing for a text that is not of their form.

namespace quoffles {

/// In lower case.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

/// The standard alphabet, padded.
std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);

/// Percent-encodes every byte but the unreserved characters of RFC 3986.
std::string EscapeUrl(std::string_view text);
/// Encodes as a web form does: a blank becomes "+", and punctuation that means something in a URL,
/// control codes and non-ASCII bytes become "%" with two lower-case digits.
std::string EscapeQueryValue(std::string_view text);

}  // namespace quoffles
