#pragma once

#include <string>
#include <typeinfo>

namespace quoffles {

/// The type's name as written in the source, without the project's namespace. For messages.
std::string TypeName(const std::type_info& type);

}  // namespace quoffles
