#!/usr/bin/env bash
# Installs, with apt-get, every Debian package the build, the program and the tests
# need, when any is missing, and brings the system's font cache up to date when it is
# not. Safe to run again: it does nothing when all is there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  espeak-ng xvfb xauth xdotool poppler-utils
  fontconfig fonts-liberation2 fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Without a current system font cache every process that draws text scans the fonts
# itself and writes a cache of its own (into the home folder, or the system's when it
# runs as root), so how a run goes would depend on what earlier runs left behind.
# fontconfig counts a folder's cache stale once the folder is newer than it.
font_cache_stale() {
  local newest
  newest=$(ls -t /var/cache/fontconfig/*.cache-* 2>/dev/null | head -n 1)
  [ -z "$newest" ] ||
    [ -n "$(find /usr/share/fonts /usr/local/share/fonts -type d -newer "$newest" -print -quit 2>/dev/null)" ]
}
if font_cache_stale; then
  echo "Updating the system's font cache"
  "${sudo_cmd[@]}" fc-cache -s
fi
