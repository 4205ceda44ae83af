#pragma once

#include <string>

#include "engine/data/guid.h"

namespace quoffles::GuidExt {

/// The SDK's text form, for file names and logs. It shows the bytes as they are stored, so its first
/// three groups read backwards beside Guid::ToString.
std::string Stringify(const Guid& id);

}  // namespace quoffles::GuidExt
