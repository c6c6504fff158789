# Makes the target NAME, whose only job is to precompile the given headers for others.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(common_headers
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <ranges> <set> <span> <string>
    <unordered_map> <vector> <fmt/format.h>
    <google/protobuf/generated_message_reflection.h> <google/protobuf/extension_set.h> <google/protobuf/message.h>)
add_precompiled_headers(pch ${common_headers})
add_precompiled_headers(test_pch ${common_headers} <gmock/gmock.h>)
target_link_libraries(test_pch PRIVATE GTest::gmock)

function(glob_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_module(NAME FOLDERS folder... [USES target...] [HIDES target...])
# A static library of every source below the folders but main.cpp. Its users also get what it USES.
function(add_module name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES;HIDES" ${ARGN})
    glob_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/pch.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_HIDES})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# add_program(NAME MAIN USES target...)
function(add_program name main)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

include(GoogleTest)

# add_suite(NAME FOLDERS folder... USES target...): a GoogleTest program whose cases are CTest tests.
function(add_suite name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    glob_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES} test_support GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM test_pch)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
