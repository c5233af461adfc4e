#!/usr/bin/env bash
# Checks that every C++ file follows the tree's .clang-format, and that no two functions differ only in
# the case of their names. Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Formatting differs from .clang-format: run scripts/check-format.sh --fix" >&2
  exit 1
fi
# One name per meaning: no two functions in src/ whose names differ only in letter case. A class and the
# accessor that returns it (MainWindow, mainWindow()) are allowed: the constructor is no function of its own.
if command -v ctags >/dev/null; then
  functions=$(ctags -R -x --languages=C++ --c++-kinds=fp src | awk '{print $1}' | sort -u)
  classes=$(ctags -R -x --languages=C++ --c++-kinds=cs src | awk '{print $1}' | sort -u)
  clashes=$(comm -23 <(echo "$functions") <(echo "$classes") |
    awk '{ key = tolower($0); names[key] = names[key] " " $0; count[key]++ }
         END { for (key in count) if (count[key] > 1) print names[key] }' | sort)
  if [ -n "$clashes" ]; then
    echo "Functions whose names differ only in case (give each its own name):" >&2
    echo "$clashes" >&2
    exit 1
  fi
else
  echo "ctags (Debian: universal-ctags) not found: function names not checked for case clashes" >&2
fi
