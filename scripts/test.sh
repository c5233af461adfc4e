#!/usr/bin/env bash
# Installs what is missing, builds and runs the test suite. Usage: scripts/test.sh [dev|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
scripts/setup.sh
scripts/build.sh "$preset"
# Sound and speech play into a PulseAudio null sink, so that their tests run where there is no audio device.
export "$(scripts/start-audio.sh | tail -1)"
ctest --preset "$preset" -j "$(nproc)"
