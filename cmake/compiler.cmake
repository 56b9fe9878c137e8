# Warnings, sanitizers and the precompiled header: the same for every target.

set(ORVELLA_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
option(ORVELLA_FUZZ "Measure coverage, which guides the programs of fuzz/" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers -pthread)
# The standard library's own stable_sort trips this warning.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread -fuse-ld=lld)

if(ORVELLA_SANITIZE)
  add_compile_options(-fsanitize=${ORVELLA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ORVELLA_SANITIZE})
endif()

if(ORVELLA_SANITIZE MATCHES "address")
  add_library(orvella_leak_checking INTERFACE)
  add_library(orvella_leak_checking_code OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_checking.cpp)
  target_link_libraries(orvella_leak_checking INTERFACE $<TARGET_OBJECTS:orvella_leak_checking_code>)
  add_dependencies(orvella_leak_checking orvella_leak_checking_code)
  link_libraries(orvella_leak_checking)
endif()

if(ORVELLA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

set(ORVELLA_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <fstream> <functional>
    <map> <memory> <mutex> <optional> <ranges> <set> <span> <string> <string_view> <thread>
    <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# Makes a target that only holds a precompiled header, for other targets to share.
function(orvella_precompiled_header name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Gives a target every source below the current folder, less those that match EXCEPT.
function(orvella_folder_sources target)
  cmake_parse_arguments(ARG "" "EXCEPT;HEADER" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  if(NOT ARG_HEADER)
    set(ARG_HEADER orvella_pch)
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_precompile_headers(${target} REUSE_FROM ${ARG_HEADER})
endfunction()
