#!/usr/bin/env bash
# Builds the libFuzzer targets, replays each one's past findings, then fuzzes it for a while.
# Usage: scripts/fuzz.sh [TARGET|all] [SECONDS] [EXTRA-LIBFUZZER-OPTION...]
#   TARGET is one of the names in `targets` below. New inputs go to build/fuzz/corpus/TARGET (kept between
#   runs). A finding is kept in build/fuzz/findings/TARGET, where the next run replays it first, and is
#   printed in full (target, libFuzzer's report, the input base64-encoded), since CI's clone is thrown away:
#   decode it into fuzz/regressions/TARGET and the test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-all}"
seconds="${2:-60}"
shift $(($# > 2 ? 2 : $#))
scripts/setup.sh fuzz
scripts/build.sh fuzz

all_targets=(rtfreader manifest photonames searchquery)
if [ "$target" = all ]; then
  targets=("${all_targets[@]}")
else
  targets=("$target")
fi

# What libFuzzer's exit codes mean; a run's own options set none of them otherwise.
describe_exit() {
  case "$1" in
    1) echo "AddressSanitizer or UndefinedBehaviorSanitizer reported an error" ;;
    70) echo "a single input ran longer than the time limit" ;;
    71) echo "out of memory: the process, or one allocation, passed the memory limit" ;;
    77) echo "the target aborted (one of its own checks, an uncaught exception) or libFuzzer found a leak" ;;
    *) echo "the fuzzer itself failed or was killed" ;;
  esac
}

# Runs a fuzz program with its output in $log; sets code to its exit status and fails when it did.
run_logged() {
  set +e
  "$@" >"$log" 2>&1
  code=$?
  set -e
  return "$code"
}

# Prints what a failed run found: the report from its log, then every input it kept, base64-encoded
# together with the command that turns it into a regression input.
report_failure() {
  local t="$1" code="$2" log="$3" findings="$4"
  echo
  echo "======== fuzz target '$t' FAILED with exit code $code: $(describe_exit "$code")"
  echo "-------- libFuzzer's report ($log, status lines left out):"
  # The report starts at the first sanitizer or libFuzzer error; before it stand only progress lines.
  local first
  first=$(grep -n -m1 -E '^==[0-9]+==|ERROR: libFuzzer|runtime error:|^INFO: a leak|^ALARM:|^SUMMARY:' "$log" |
    cut -d: -f1 || true)
  if [ -n "$first" ]; then
    tail -n "+$first" "$log" | grep -v -E '^#[0-9]+[[:space:]]' | head -n 400
  else
    grep -v -E '^#[0-9]+[[:space:]]' "$log" | tail -n 80
  fi
  local found=0
  for input in "$findings"/crash-* "$findings"/leak-* "$findings"/oom-* "$findings"/timeout-*; do
    [ -f "$input" ] || continue
    found=1
    local name
    name=$(basename "$input")
    echo "-------- input $name: $(stat -c %s "$input") bytes (kept in $findings)"
    echo "To keep it as a regression input:"
    echo "  mkdir -p fuzz/regressions/$t && base64 -d > fuzz/regressions/$t/$name <<'END'"
    base64 -w 76 "$input"
    echo "END"
  done
  [ "$found" = 1 ] || echo "-------- no input was kept (the failure came outside a single input)"
  echo "======== end of the report for '$t'"
}

# AddressSanitizer holds back 256 MB of freed blocks by default to catch use after free; it counts the bytes
# asked for, so with the targets' many tiny strings the red zones make that 1 GB and more of resident memory
# after a few minutes. 64 MB still covers everything one input frees.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64}"

status=0
for t in "${targets[@]}"; do
  program="build/fuzz/fuzz/fuzz_$t"
  corpus="build/fuzz/corpus/$t"
  findings="build/fuzz/findings/$t"
  log="build/fuzz/logs/$t.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  options=(-timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/")
  # A target's tokens (JSON keys, RTF control words) reach deep paths in seconds instead of hours.
  [ -f "fuzz/dictionaries/$t.dict" ] && options+=(-dict="fuzz/dictionaries/$t.dict")

  # Past findings first, each input once: what broke before must not break again.
  mapfile -t past < <(find "fuzz/regressions/$t" "$findings" -type f ! -name 'slow-unit-*' 2>/dev/null | sort)
  if [ ${#past[@]} -gt 0 ]; then
    echo "Replaying ${#past[@]} past finding(s) of $t"
    if ! run_logged "$program" "${options[@]}" "${past[@]}"; then
      report_failure "$t" "$code" "$log" "$findings"
      status=1
      continue
    fi
  fi

  echo "Fuzzing $t for $seconds s"
  seeds=("fuzz/corpus/$t")
  [ -d "fuzz/regressions/$t" ] && seeds+=("fuzz/regressions/$t")
  if ! run_logged "$program" "${options[@]}" -max_total_time="$seconds" "$@" "$corpus" "${seeds[@]}"; then
    report_failure "$t" "$code" "$log" "$findings"
    status=1
  else
    grep -E '^INFO: Seed:|^stat::|^Done ' "$log" || true
  fi
done
exit "$status"
