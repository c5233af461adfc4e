#!/usr/bin/env bash
# Installs what is missing, builds, makes the sample content once and starts the program on it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh dev
content="${QUELVARIUM_HOME:-$PWD/build/sample-content}"
if [ ! -f "$content/manifest.json" ]; then
  echo "Generating the sample content in $content"
  build/dev/tools/quelvarium-sample "$content"
fi
# The sample tree also stands in for the disc, so the Videos button finds its films there.
QUELVARIUM_HOME="$content" QUELVARIUM_DRIVES="${QUELVARIUM_DRIVES:-$content}" exec build/dev/src/app/quelvarium "$@"
