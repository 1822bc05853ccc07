#!/usr/bin/env bash
# Builds the game's third-party libraries as static WebAssembly libraries from Debian's own sources:
#   bash tools/web/deps.sh BUILD_DIR     -> BUILD_DIR/deps/prefix/{include,lib}
# Sources come through `apt-get source` with a private apt configuration (the machine's own mirror as a
# deb-src line); the system's apt setup is left as it is. Each library is built once: a stamp file in
# BUILD_DIR/deps/stamps marks it done, so a second run only checks.
set -euo pipefail
build=$(realpath -m "$1")
deps=$build/deps
prefix=$deps/prefix
src=$deps/src
stamps=$deps/stamps
jobs=${SP_WEB_JOBS:-6}
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$src" "$stamps"
export NODE_PATH=/usr/share/nodejs

# --- sources: apt-get source with a private configuration ---
apt_dir=$deps/apt
apt_opts=()
private_apt() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
  # The machine's mirror, as configured in its own sources (deb822 or one-line format).
  local uris suites
  uris=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | head -1 | awk '{print $2}')
  suites=$(grep -hs '^Suites:' /etc/apt/sources.list.d/*.sources | head -1 | awk '{print $2}')
  if [ -z "$uris" ]; then
    read -r _ uris suites _ < <(grep -hs '^deb ' /etc/apt/sources.list | head -1)
  fi
  echo "deb-src $uris $suites main" > "$apt_dir/sources.list"
  apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
            -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
            -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=root")
  apt-get "${apt_opts[@]}" -qq update
}

# fetch PACKAGE: unpacks Debian's source of PACKAGE under $src; prints the source directory.
fetch() {
  local pkg=$1 dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -1)
  if [ -z "$dir" ]; then
    [ ${#apt_opts[@]} -gt 0 ] || private_apt >&2
    (cd "$src" && apt-get "${apt_opts[@]}" -qq source "$pkg" >&2)
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -1)
  fi
  echo "$dir"
}

done_already() { [ -f "$stamps/$1" ]; }
mark_done() { touch "$stamps/$1"; }
cflags="-O2"

# --- zlib and libpng: file by file ---
if ! done_already zlib; then
  d=$(fetch zlib)
  rm -rf "$deps/obj/zlib" && mkdir -p "$deps/obj/zlib"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc $cflags -DZ_HAVE_UNISTD_H -c "$d/$f.c" -o "$deps/obj/zlib/$f.o"
  done
  emar rcs "$prefix/lib/libz.a" "$deps/obj/zlib"/*.o
  cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"
  mark_done zlib
fi
if ! done_already libpng; then
  d=$(fetch libpng1.6)
  rm -rf "$deps/obj/png" && mkdir -p "$deps/obj/png"
  cp "$d/scripts/pnglibconf.h.prebuilt" "$prefix/include/pnglibconf.h"
  for f in png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio pngwrite pngwtran pngwutil; do
    emcc $cflags -I"$prefix/include" -c "$d/$f.c" -o "$deps/obj/png/$f.o"
  done
  emar rcs "$prefix/lib/libpng16.a" "$deps/obj/png"/*.o
  ln -sf libpng16.a "$prefix/lib/libpng.a"
  cp "$d/png.h" "$d/pngconf.h" "$prefix/include/"
  mark_done libpng
fi

# --- SQLite: the amalgamation from its own configure, compiled without threads or extensions ---
if ! done_already sqlite3; then
  d=$(fetch sqlite3)
  mkdir -p "$deps/obj/sqlite3"
  (cd "$deps/obj/sqlite3" && [ -f sqlite3.c ] || { "$d/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null; })
  emcc $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$deps/obj/sqlite3/sqlite3.c" -o "$deps/obj/sqlite3/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/obj/sqlite3/sqlite3.o"
  cp "$deps/obj/sqlite3/sqlite3.h" "$deps/obj/sqlite3/sqlite3ext.h" "$prefix/include/"
  mark_done sqlite3
fi

# --- pugixml: one source file; a pkg-config file and a CMake config like the system's ---
if ! done_already pugixml; then
  d=$(fetch pugixml)
  mkdir -p "$deps/obj/pugixml"
  em++ $cflags -c "$d/src/pugixml.cpp" -o "$deps/obj/pugixml/pugixml.o"
  emar rcs "$prefix/lib/libpugixml.a" "$deps/obj/pugixml/pugixml.o"
  cp "$d/src/pugixml.hpp" "$d/src/pugiconfig.hpp" "$prefix/include/"
  mkdir -p "$prefix/lib/cmake/pugixml"
  cat > "$prefix/lib/cmake/pugixml/pugixml-config.cmake" <<CFG
add_library(pugixml::pugixml STATIC IMPORTED)
set_target_properties(pugixml::pugixml PROPERTIES IMPORTED_LOCATION "$prefix/lib/libpugixml.a"
                      INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
CFG
  printf 'Name: pugixml\nDescription: XML\nVersion: 1.13\nLibs: -L%s/lib -lpugixml\nCflags: -I%s/include\n' \
    "$prefix" "$prefix" > "$prefix/lib/pkgconfig/pugixml.pc"
  mark_done pugixml
fi

# --- SDL2 and SDL2_mixer: their own CMake builds through emcmake ---
# Their configure steps are most of the time: each check is a run of emcc, and linking a check's
# program runs Emscripten's whole JS link. The checks here are all of headers and declarations, so
# they are compiled as static libraries, not linked (the same SDL_config.h, a third of the time).
try_compile_only=-DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY
if ! done_already sdl2; then
  d=$(fetch libsdl2)
  # Only what the game uses: video with GLES2 (WebGL), events, audio, timers. No SDL renderer,
  # joysticks, haptics, sensors, power, locale, URL or path services, nor the disk and dummy audio;
  # SDL's own iconv, where a compile-only check would wrongly find a library of that name.
  emcmake cmake -S "$d" -B "$deps/obj/sdl2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    $try_compile_only -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF \
    -DSDL_OPENGL=OFF -DSDL_SYSTEM_ICONV=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON >/dev/null
  cmake --build "$deps/obj/sdl2" -j "$jobs" >/dev/null
  cmake --install "$deps/obj/sdl2" >/dev/null
  mark_done sdl2
fi
if ! done_already sdl2_mixer; then
  d=$(fetch libsdl2-mixer)
  emcmake cmake -S "$d" -B "$deps/obj/sdl2_mixer" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" $try_compile_only \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_OGG=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    >/dev/null
  cmake --build "$deps/obj/sdl2_mixer" -j "$jobs" >/dev/null
  cmake --install "$deps/obj/sdl2_mixer" >/dev/null
  mark_done sdl2_mixer
fi
# stb is header-only: Debian's libstb-dev headers (installed for the desktop build) serve the web too.
mkdir -p "$prefix/include/stb"
cp /usr/include/stb/stb_easy_font.h /usr/include/stb/stb_image.h "$prefix/include/stb/"

# WebGL comes with Emscripten's own libraries: the GLES2 package is a name with nothing to link.
printf 'Name: glesv2\nDescription: WebGL through Emscripten\nVersion: 2.0\nLibs:\nCflags:\n' \
  > "$prefix/lib/pkgconfig/glesv2.pc"
echo "web libraries in $prefix"
