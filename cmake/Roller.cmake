# Shared build helpers: one library per layer folder, sources found by glob so
# adding a file never needs a CMake edit.

add_library(roller_warnings INTERFACE)
target_compile_options(roller_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
# Replays must print the same on every processor: no fused multiply-add
# where one compiler or target would fuse and another would not.
target_compile_options(roller_warnings INTERFACE -ffp-contract=off)
target_include_directories(roller_warnings INTERFACE ${PROJECT_SOURCE_DIR})
# GCC 12 at -O3 takes a string literal added to a temporary std::string for
# an overlapping copy (-Wrestrict, its bug 105329); GCC 13 fixed it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(roller_warnings INTERFACE $<$<CONFIG:Release,MinSizeRel>:-Wno-restrict>)
endif()

# A build with debug information keeps line tables only (-g1) unless it is
# the debug build: backtraces and profiles still name the file and line, for
# a quarter less compile time than full debug information.
target_compile_options(roller_warnings INTERFACE $<$<CONFIG:RelWithDebInfo>:-g1>)

if(ROLLER_SANITIZE)
  target_compile_options(roller_warnings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(roller_warnings INTERFACE -fsanitize=address,undefined)
endif()

# Most of a unit's compile time goes to parsing the standard headers: these,
# which most units include, are precompiled once and used by every library
# (and with the test framework's by every test program). The browser's and
# the cross builds do without, so they still prove each file includes what
# it uses.
set(ROLLER_STD_HEADERS <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <utility> <vector>)
# With the string code precompiled, GCC 12 forgets it is the standard
# library's and can take a literal added to a temporary string for an
# out-of-bounds copy (-Warray-bounds): give a log line in pieces
# (`Log::Warning({tag, name, " text"})`) or build the string piece by piece.
# At -O3 it goes further (-Wstringop-overflow on plain string sums), so an
# optimised GCC 12 build leaves the string headers out.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  list(REMOVE_ITEM ROLLER_STD_HEADERS <memory> <string> <string_view>)
endif()
if(EMSCRIPTEN OR CMAKE_CROSSCOMPILING)
  set(pch_default OFF)
else()
  set(pch_default ON)
endif()
option(ROLLER_PCH "Precompile the standard and test framework headers" ${pch_default})

# roller_library(NAME [DIR dir] [EXCLUDE regex ...] [DEPS ...] [INTERFACE]
#                [OWN_HEADERS])
# A static library of every .cpp below DIR (this folder when not given)
# except those whose path matches an EXCLUDE regex. Without sources, or with
# INTERFACE (a bundle of other libraries), an interface library of DEPS.
# OWN_HEADERS: its DEPS define what changes the standard headers (SDL's
# _REENTRANT), so it precompiles them for itself.
function(roller_library name)
  cmake_parse_arguments(ARG "INTERFACE;OWN_HEADERS" "DIR" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  if(NOT ARG_INTERFACE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    foreach(regex ${ARG_EXCLUDE})
      list(FILTER sources EXCLUDE REGEX "${regex}")
    endforeach()
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC roller_warnings ${ARG_DEPS})
    if(ARG_OWN_HEADERS)
      roller_precompile_headers(${name} ${ROLLER_STD_HEADERS})
    else()
      roller_shared_headers(${name} roller_std_headers HEADERS ${ROLLER_STD_HEADERS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE roller_warnings ${ARG_DEPS})
  endif()
endfunction()

# roller_precompile_headers(TARGET HEADER ... | REUSE_FROM OTHER): the headers
# parsed once for the target (or the other target's, with the same flags).
# The compiler cache takes a precompiled header only when told to ignore
# defines and time stamps, so clang's must hold no time stamps of the headers
# in it: a cached one handed back after a header was reinstalled (same
# content, newer time) would be refused by every unit using it.
function(roller_precompile_headers target)
  if(NOT ROLLER_PCH)
    return()
  endif()
  if(ARGV1 STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} ${ARGN})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  if(CCACHE_PROGRAM)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CCACHE_PROGRAM}")
  endif()
endfunction()

# roller_shared_headers(TARGET HOLDER [LINK lib ...] HEADERS header ...): the
# headers precompiled once, by the object library HOLDER (made on first use,
# with the flags every library has and those of the LINK libraries), and used
# by TARGET. A define TARGET has and HOLDER has not must not touch them.
function(roller_shared_headers target holder)
  cmake_parse_arguments(ARG "" "" "LINK;HEADERS" ${ARGN})
  if(NOT ROLLER_PCH)
    return()
  endif()
  if(NOT TARGET ${holder})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${holder}.cpp CONTENT "")
    add_library(${holder} OBJECT ${PROJECT_BINARY_DIR}/${holder}.cpp)
    target_link_libraries(${holder} PRIVATE roller_warnings ${ARG_LINK})
    roller_precompile_headers(${holder} ${ARG_HEADERS})
  endif()
  roller_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# Test code is compiled a step below the libraries it tests, which hold the
# code under test: -O1 where they are at -O2 (a fifth less compile time), and
# unoptimised in the sanitizers' debug build where they are at -O1 (less than
# half the time).
add_library(roller_test_flags INTERFACE)
target_compile_options(roller_test_flags INTERFACE $<$<CONFIG:RelWithDebInfo>:-O1> $<$<CONFIG:Debug>:-O0>)

# What a test may ask of the build: the source and build folders, and the
# emulator a cross build runs a program through, as ctest does.
function(roller_test_definitions target)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
  if(emulator)
    string(APPEND emulator " ")
  endif()
  target_compile_definitions(${target} PRIVATE
    ROLLER_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ROLLER_BINARY_DIR="${PROJECT_BINARY_DIR}"
    ROLLER_RUN_PREFIX="${emulator}")
endfunction()

# roller_tests(NAME DIR dir [EXCLUDE regex ...] DEPS ... [ENV VAR=value]
#              [OWN_HEADERS]): one gtest program for a test folder (less the
# paths an EXCLUDE regex matches), its tests run with the variable ENV set.
# OWN_HEADERS: its DEPS define what changes the test framework's headers
# (SDL's _REENTRANT), so it precompiles them for itself.
function(roller_tests name)
  cmake_parse_arguments(ARG "OWN_HEADERS" "DIR;ENV" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(regex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${regex}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # The test framework's headers are the heaviest part of most test files:
  # parsed once for every test program. (With them precompiled, GCC 12 can
  # take a literal added to a temporary string for an out-of-bounds copy:
  # build such a string piece by piece.)
  set(headers ${ROLLER_STD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  if(ARG_OWN_HEADERS)
    roller_precompile_headers(${name} ${headers})
  else()
    roller_shared_headers(${name} roller_test_headers LINK GTest::gtest GTest::gmock roller_test_flags
      HEADERS ${headers})
  endif()
  target_link_libraries(${name} PRIVATE roller_test_flags)
  roller_test_definitions(${name})
  # The discovered tests' properties reach them as one flat list, so the
  # extra variable goes in a property of its own, as "VAR=set:value".
  set(extra)
  if(ARG_ENV)
    # Split at the first '=' only: the value may hold more of them.
    string(FIND "${ARG_ENV}" "=" split)
    string(SUBSTRING "${ARG_ENV}" 0 ${split} variable)
    math(EXPR split "${split} + 1")
    string(SUBSTRING "${ARG_ENV}" ${split} -1 value)
    set(change "${variable}=set:${value}")
    set(extra ENVIRONMENT_MODIFICATION "${change}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ROLLER_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${extra})
endfunction()

# roller_bench(NAME SOURCES ... DEPS ...)
function(roller_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# roller_fuzz_target(NAME READERS sources... DEPS libs... [SEEDS files...])
# A libFuzzer program fuzz_NAME from tests/fuzz/NAME/fuzz.cpp. The READERS
# (paths from the top of the tree) are compiled into it with coverage so the
# fuzzer sees inside them; DEPS give the rest, uncovered. Its seed corpus is
# tests/fuzz/NAME/seeds/ plus SEEDS, its dictionary tests/fuzz/NAME/NAME.dict.
# `make fuzz` lets it search. `make test` runs every seed once through
# fuzz_seeds_NAME, the same program with the readers the libraries hold:
# a run without a search needs no coverage, so the build compiles no reader
# twice until a search is asked for.
function(roller_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "READERS;DEPS;SEEDS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/tests/fuzz/${name})
  list(TRANSFORM ARG_READERS PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM ARG_SEEDS PREPEND ${PROJECT_SOURCE_DIR}/)
  file(GLOB seeds CONFIGURE_DEPENDS ${dir}/seeds/*)
  list(APPEND seeds ${ARG_SEEDS})

  add_library(fuzz_main_${name} OBJECT ${dir}/fuzz.cpp)
  target_compile_options(fuzz_main_${name} PRIVATE -fsanitize=fuzzer -O2)
  target_link_libraries(fuzz_main_${name} PRIVATE ${ARG_DEPS})

  # Each reader is compiled once with coverage, however many targets use it,
  # and only for a search.
  set(readers)
  foreach(source ${ARG_READERS})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    string(MAKE_C_IDENTIFIER "fuzz_reader_${relative}" reader)
    if(NOT TARGET ${reader})
      add_library(${reader} OBJECT EXCLUDE_FROM_ALL ${source})
      # -O2: a faster search; the rest of the sanitizer build stays at -O1.
      target_compile_options(${reader} PRIVATE -fsanitize=fuzzer-no-link -O2)
      target_link_libraries(${reader} PRIVATE ${ARG_DEPS})
    endif()
    list(APPEND readers ${reader})
  endforeach()

  function(fuzz_program program)
    add_executable(${program} ${ARGN})
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${program} PRIVATE fuzz_main_${name} ${readers} ${ARG_DEPS})
  endfunction()
  if(readers)
    fuzz_program(fuzz_${name} EXCLUDE_FROM_ALL)
    set(readers)
    fuzz_program(fuzz_seeds_${name})
    set(seedProgram fuzz_seeds_${name})
  else()
    fuzz_program(fuzz_${name})
    set(seedProgram fuzz_${name})
  endif()
  # Every seed once, each on its own: no search, nothing written.
  add_test(NAME fuzz_seeds_${name} COMMAND ${seedProgram} -dict=${dir}/${name}.dict ${seeds})

  # One line per target for scripts/fuzz: name, program, dictionary, seeds.
  list(JOIN seeds " " seedList)
  set_property(GLOBAL APPEND_STRING PROPERTY ROLLER_FUZZ_TARGETS
    "${name} $<TARGET_FILE:fuzz_${name}> ${dir}/${name}.dict ${seedList}\n")
  set_property(GLOBAL APPEND PROPERTY ROLLER_FUZZ_PROGRAMS fuzz_${name})
endfunction()
