# The web build (Emscripten): the third-party libraries come from tools/web/deps.sh, built as static
# wasm libraries under SUGARPLUM_WEB_DEPS, and are found there by the usual find_package calls; the
# resources come from a native build of the art generator (SUGARPLUM_WEB_RESOURCES).
set(SUGARPLUM_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "Static wasm libraries (tools/web/deps.sh)")
set(SUGARPLUM_WEB_RESOURCES "${CMAKE_BINARY_DIR}/native/resources" CACHE PATH
    "The art generator's output, made natively first")
if(NOT EXISTS "${SUGARPLUM_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No wasm libraries in ${SUGARPLUM_WEB_DEPS}: run bash tools/web.sh, which builds them first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${SUGARPLUM_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${SUGARPLUM_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${SUGARPLUM_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "${SUGARPLUM_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# The page has no threads; std::thread is not used on the web (see engine/render/web_png_write_queue.cpp).
set(THREADS_PREFER_PTHREAD_FLAG OFF)
# Emscripten's sysroot carries a CMake package for its SDL2 port (which downloads): ours come first.
foreach(pkg SDL2 SDL2_mixer pugixml)
  set(${pkg}_DIR "${SUGARPLUM_WEB_DEPS}/lib/cmake/${pkg}" CACHE PATH "" FORCE)
endforeach()
# SDL2_mixer's own CMake package names only its static target when no shared library was built.
find_package(SDL2_mixer REQUIRED)
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)
endif()
