#!/usr/bin/env bash
# Builds the libFuzzer targets and fuzzes one of them, or each in turn, for a while.
# Usage: scripts/fuzz.sh [TARGET|all] [SECONDS] [EXTRA-SEED-FOLDER...]
#   TARGET is rtfreader, manifest or photonames. New inputs go to build/fuzz/corpus/TARGET (kept between
#   runs); a crash is written to build/fuzz/crash-TARGET-* and ends the run with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-all}"
seconds="${2:-60}"
shift $(( $# > 2 ? 2 : $# ))
scripts/setup.sh fuzz
scripts/build.sh fuzz
if [ "$target" = all ]; then
  targets=(rtfreader manifest photonames)
else
  targets=("$target")
fi
for t in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds=("fuzz/corpus/$t")
  [ -d "fuzz/regressions/$t" ] && seeds+=("fuzz/regressions/$t")
  echo "Fuzzing $t for $seconds s"
  "build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/crash-$t-" "$corpus" "${seeds[@]}" "$@"
done
