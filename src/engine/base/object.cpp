/*
 * Builds the message for dereferencing an empty handle, ending in the given signature.
 */
#include "engine/base/object.h"

#include <string>

namespace quoffles {

EmptyHandleError::EmptyHandleError(const char* where)
    : logic_error(std::string("Use of an object that is missing or destroyed, in ") + where) {}

}  // namespace quoffles
