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

# add_include_root(NAME path...): gives the target NAME an include root of its own, which holds a link to each folder
# or file under its path below src/ or tools/. Its users get the root with it, so that "engine/scene/Node.h" is found
# only where engine_scene is used, and an upward include does not compile. A path elsewhere adds nothing.
function(add_include_root name)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    foreach(path IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        string(REGEX REPLACE "/$" "" path ${path})
        foreach(base IN ITEMS ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
            cmake_path(IS_PREFIX base ${path} below)
            if(NOT below)
                continue()
            endif()
            cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${base} OUTPUT_VARIABLE relative)
            set(link ${root}/${relative})
            set(old "")
            if(IS_SYMLINK ${link})
                file(READ_SYMLINK ${link} old)
            endif()
            if(NOT old STREQUAL path)
                file(REMOVE ${link})
                cmake_path(GET link PARENT_PATH parent)
                file(MAKE_DIRECTORY ${parent})
                file(CREATE_LINK ${path} ${link} SYMBOLIC)
            endif()
            target_include_directories(${name} PUBLIC ${root})
        endforeach()
    endforeach()
endfunction()

# add_module(NAME FOLDERS folder... [USES target...] [HIDES target...])
# A static library of every source below the folders but main.cpp. It sees its own folders and those of what it USES,
# and its users also get what it USES. What it HIDES it sees and links, and its users link it without seeing it.
function(add_module name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES;HIDES" ${ARGN})
    glob_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/pch.cpp)
    add_include_root(${name} ${arg_FOLDERS})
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
