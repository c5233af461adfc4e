#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; skips what is already there.
# Usage: scripts/setup.sh [fuzz]   (fuzz: also clang and its libFuzzer runtime, for the fuzz preset)
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache clang-format universal-ctags
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins libgl-dev libxapian-dev libjpeg-dev libfontconfig-dev
  gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav
  qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin qt6-speech-speechd-plugin
  xvfb xauth openbox ffmpeg pulseaudio
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
