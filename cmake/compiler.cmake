if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Quoffles needs Clang 19 or later: GCC 12 destroys temporaries inside co_await twice. "
                        "Run ./play or ./check, or configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers)
# Amounts and times come from saves and servers, so overflow must be defined and indices checked.
add_compile_options(-fwrapv)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    # These two let ccache serve files that use a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

set(QUOFFLES_SANITIZERS "" CACHE STRING "Value for -fsanitize=, such as address,undefined or thread")
add_library(quoffles_sanitizers INTERFACE)
if(QUOFFLES_SANITIZERS)
    target_compile_options(quoffles_sanitizers INTERFACE
        -fsanitize=${QUOFFLES_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(quoffles_sanitizers INTERFACE -fsanitize=${QUOFFLES_SANITIZERS})
endif()
