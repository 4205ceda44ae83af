#pragma once

#include "engine/data/json.h"

namespace quoffles {

/// An object as a BSON document. The C++ type chooses the element: a 64-bit integer is an int64 and a
/// narrower one an int32 (or a JsonError, if it does not fit), a Blob is binary of subtype 0, a Guid
/// binary of subtype 4 and a Timestamp a UTC datetime. For a record: `ToBson(ToJson(record))`.
Bytes ToBson(const Json& object);

/// Throws JsonError for a malformed document. An element of a type that Json lacks reads as null.
Json FromBson(ByteView document);

}  // namespace quoffles
