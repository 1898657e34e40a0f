#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/palvexo.sh run   - install what is missing, build, make the database, start Palvexo
#   scripts/palvexo.sh test  - install what is missing, build, run the whole test suite offscreen
#   scripts/palvexo.sh build - install what is missing and build only
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
mode=${1:-run}

packages=(
  build-essential cmake ninja-build pkg-config ccache mold
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev qt6-multimedia-dev libqt6sql6-ibase
  firebird3.0-server-core firebird3.0-utils libfbclient2 firebird-dev
  libzip-dev zlib1g-dev libbenchmark-dev fonts-liberation fonts-dejavu-core poppler-utils qt6-translations-l10n adwaita-icon-theme
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$root/build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# test builds with warnings as errors; run and build do not. A build folder that another command
# configured is switched over (its objects are then rebuilt, from the compiler cache when it has them).
werror=OFF
[ "$mode" = test ] && werror=ON
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALVEXO_WARNINGS_AS_ERRORS=$werror "${launcher[@]}"
elif ! grep -qx "PALVEXO_WARNINGS_AS_ERRORS:BOOL=$werror" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DPALVEXO_WARNINGS_AS_ERRORS=$werror
fi
cmake --build "$build" -j"$(nproc)"

case "$mode" in
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "No graphical display (DISPLAY and WAYLAND_DISPLAY are unset): Palvexo is a desktop program; start it from a desktop session. The build is ready in $build/bin." >&2
      exit 1
    fi
    exec "$build/bin/Palvexo" ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600 ;;
  build) ;;
  *) echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac
