include(GoogleTest)

set(QUOFFLES_COMMON_HEADERS
    <algorithm> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/core.h> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# Every .cpp below a folder, except a program's main.cpp.
function(quoffles_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# quoffles_library(NAME FOLDER <target_link_libraries arguments>): the library quoffles_NAME.
function(quoffles_library name folder)
    quoffles_sources(sources ${folder})
    if(NOT sources)
        # A layer whose folder holds no source yet still links, so that the chain of layers stays whole.
        set(sources "${CMAKE_CURRENT_BINARY_DIR}/${name}_no_sources.cpp")
        file(WRITE "${sources}" "")
    endif()
    add_library(quoffles_${name} STATIC ${sources})
    target_link_libraries(quoffles_${name} ${ARGN})
    target_precompile_headers(quoffles_${name} PRIVATE ${QUOFFLES_COMMON_HEADERS})
endfunction()

# quoffles_tests(FOLDER <libraries>): the program FOLDER-tests. Each test runs in a process of its own.
function(quoffles_tests folder)
    quoffles_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}-tests ${sources})
    target_link_libraries(${folder}-tests PRIVATE quoffles_test_support GTest::gmock_main ${ARGN})
    target_precompile_headers(${folder}-tests PRIVATE ${QUOFFLES_COMMON_HEADERS} <gmock/gmock.h>)
    add_dependencies(${folder}-tests game-files)
    gtest_discover_tests(${folder}-tests TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
