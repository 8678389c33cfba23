# The browser build: headers-only libraries come from the same Debian
# packages as on the desktop, staged under the build folder so that no other
# host header reaches the compiler; SDL2 is the one built from Debian's
# source package (scripts/build-web-sdl2).

set(ROLLER_WEB_SDL2 "${CMAKE_BINARY_DIR}/sdl2/install" CACHE PATH "SDL2 built for WebAssembly")
set(staged "${CMAKE_BINARY_DIR}/debian")

foreach(dir nlohmann CLI stb rapidjson)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps")
  endif()
  file(MAKE_DIRECTORY ${staged}/include)
  file(CREATE_LINK /usr/include/${dir} ${staged}/include/${dir} SYMBOLIC)
endforeach()

# The packages' own config files, copied so they name the staged headers.
foreach(package nlohmann_json CLI11)
  file(COPY /usr/share/cmake/${package} DESTINATION ${staged}/share/cmake)
  set(${package}_DIR ${staged}/share/cmake/${package} CACHE PATH "" FORCE)
endforeach()
# RapidJSON's config names /usr/include itself: a one-line one names the staged folder.
file(WRITE ${staged}/share/cmake/RapidJSON/RapidJSONConfig.cmake "set(RAPIDJSON_INCLUDE_DIRS ${staged}/include)\n")
set(RapidJSON_DIR ${staged}/share/cmake/RapidJSON CACHE PATH "" FORCE)

if(NOT EXISTS ${ROLLER_WEB_SDL2}/lib/libSDL2.a)
  message(FATAL_ERROR "no SDL2 for WebAssembly at ${ROLLER_WEB_SDL2}: run scripts/build-web-sdl2")
endif()
add_library(roller_web_sdl2 INTERFACE)
target_include_directories(roller_web_sdl2 SYSTEM INTERFACE ${ROLLER_WEB_SDL2}/include/SDL2)
target_link_libraries(roller_web_sdl2 INTERFACE ${ROLLER_WEB_SDL2}/lib/libSDL2.a)

add_library(roller_web_stb INTERFACE)
target_include_directories(roller_web_stb SYSTEM INTERFACE ${staged}/include/stb)

# Content loading and command lines report bad input by exception.
target_compile_options(roller_warnings INTERFACE -fexceptions)
target_link_options(roller_warnings INTERFACE -fexceptions)

# Coroutines: the compiler has them, its library may only under std::experimental.
include(CheckIncludeFileCXX)
set(CMAKE_REQUIRED_FLAGS -std=c++20)
check_include_file_cxx(coroutine ROLLER_HAS_STD_COROUTINE)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT ROLLER_HAS_STD_COROUTINE)
  target_include_directories(roller_warnings SYSTEM INTERFACE ${PROJECT_SOURCE_DIR}/cmake/web-compat)
  target_compile_options(roller_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
endif()

# A page is a download: the program is built for size, across its whole
# (link-time optimised).
target_compile_options(roller_warnings INTERFACE -Oz -flto)
target_link_options(roller_warnings INTERFACE -Oz -flto)
