#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Quorlen.
# Idempotent: apt runs only for missing packages, and the cross-built libjpeg-turbo
# (one for 64-bit and one for 32-bit Windows) is kept in a cache under the build folder.
#
#   scripts/install-deps.sh [build-folder]     (default: <repo>/build)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build_root=${1:-$repo/build}
mingw_targets=(x86_64-w64-mingw32 i686-w64-mingw32)

# wine32 runs the 32-bit exe; unzip, 7-Zip and bsdtar are the unzippers the
# release package is checked with.
packages=(
  cmake g++ make pkg-config
  mingw-w64 libz-mingw-w64-dev
  zlib1g-dev libjpeg62-turbo-dev libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  wine wine64 wine32:i386 xvfb xauth fonts-wqy-microhei locales
  dpkg-dev qrencode libjpeg-turbo-progs python3 python3-pytest
  unzip p7zip-full libarchive-tools
)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
# Other programs may hold apt's lock for a while (unattended upgrades): wait for it.
apt_get() { as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's source packages, from the archive this machine already installs from:
# deb-src twins of the apt sources that carry libjpeg-turbo.
add_deb_src() {
  apt-cache showsrc libjpeg-turbo 2>/dev/null | grep -q '^Package: libjpeg-turbo$' && return 0
  local uris entries
  uris=$(apt-cache madison libjpeg62-turbo-dev | awk -F' [|] ' '{ split($3, site, " "); print site[1] }' | sort -u)
  # shellcheck disable=SC2086
  entries=$(python3 "$repo/scripts/deb_src_entries.py" $uris) || {
    echo "install-deps: no apt source of libjpeg-turbo to take a deb-src entry from" >&2
    exit 1
  }
  echo "install-deps: adding deb-src entries for Debian's source packages"
  as_root tee /etc/apt/sources.list.d/quorlen-deb-src.sources >/dev/null <<<"$entries"
  apt_get update -qq
}

# libjpeg-turbo for MinGW, built from Debian's own source package.
build_jpeg() {
  local target=$1
  local prefix=$build_root/deps/$target src_root=$build_root/deps/src-$target src_dir
  [ -f "$prefix/lib/libjpeg.a" ] && return 0
  add_deb_src
  rm -rf "$src_root" && mkdir -p "$src_root"
  (cd "$src_root" && apt-get source -qq libjpeg-turbo >/dev/null)
  src_dir=$(find "$src_root" -maxdepth 1 -mindepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
  cmake -S "$src_dir" -B "$src_root/build" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/$target.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
    -DWITH_JPEG8=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF >/dev/null
  cmake --build "$src_root/build" --target jpeg-static -j "$(nproc)" >/dev/null
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$src_root/build/libjpeg.a" "$prefix/lib/libjpeg.a"
  cp "$src_dir/jpeglib.h" "$src_dir/jmorecfg.h" "$src_dir/jerror.h" "$src_root/build/jconfig.h" "$prefix/include/"
  rm -rf "$src_root"
  echo "install-deps: libjpeg-turbo for $target is in $prefix"
}
for target in "${mingw_targets[@]}"; do
  build_jpeg "$target"
done
