/*
 * Turns a compiler's mangled type name into a readable one.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace quoffles {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"quoffles::", "(anonymous namespace)::"}) {
        // Erasing pulls the rest of the name to `at`, so the search resumes there. Scopes inside
        // template arguments go too.
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope, at)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

}  // namespace quoffles
