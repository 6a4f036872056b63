#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Idempotent: asks apt only when something on the list is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format
  clang libclang-rt-dev   # the fuzz build: clang, and libFuzzer in clang's runtime
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libpixman-1-dev
  libsdl2-dev
  libsdl2-ttf-dev  # only the text benchmark's comparison
  libfreetype-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho
  libfluidsynth-dev timgm6mb-soundfont
  xvfb xdotool libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
