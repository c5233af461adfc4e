#!/usr/bin/env bash
# One print through a real spooler: CUPS with the cups-pdf printer as the default printer. The program's
# print paths print on it (quelvarium-printcheck), and the PDF files that arrive must hold the pages that
# were sent, the first one not blank. In CI (as root) CUPS is installed and started here; on a machine
# without CUPS the check says it skipped. What this script starts or adds, it stops and removes again.
# Usage: scripts/check-print.sh [build folder, default build/dev] [content tree]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
content="${2:-}"

skip() { echo "print check: skipped ($*)"; exit 0; }
fail() { echo "print check: FAILED: $*" >&2; exit 1; }

is_root=false
[ "$(id -u)" -eq 0 ] && is_root=true
if [ "${CI:-}" = true ] && $is_root; then
  missing=()
  for p in cups printer-driver-cups-pdf poppler-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi
for tool in lpstat lpadmin pdfinfo pdftoppm; do
  command -v "$tool" >/dev/null || skip "no $tool; CUPS, cups-pdf and poppler-utils are not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "no cups-pdf printer driver"

scratch="$(mktemp -d)"
started_cupsd=""
added_printer=false
old_default=""
teardown() {
  if $added_printer; then lpadmin -x PDF || true; fi
  if [ -n "$old_default" ]; then lpadmin -d "$old_default" || true; fi
  if [ -n "$started_cupsd" ]; then kill "$started_cupsd" 2>/dev/null || true; wait "$started_cupsd" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap teardown EXIT

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  $is_root || skip "the CUPS scheduler is not running, and only root may start it"
  /usr/sbin/cupsd -f &
  started_cupsd=$!
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
  lpstat -r 2>/dev/null | grep -q "is running" || fail "cupsd did not start"
fi

if ! lpstat -p PDF >/dev/null 2>&1; then
  $is_root || skip "no printer PDF, and only root may add one"
  lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
  added_printer=true
fi
current_default="$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')"
if [ "$current_default" != PDF ]; then
  $is_root || skip "PDF is not the default printer, and only root may make it so"
  old_default="$current_default"
  lpadmin -d PDF
fi

if [ -z "$content" ]; then
  content="$scratch/content"
  QT_QPA_PLATFORM=offscreen "$build/tools/quelvarium-sample" "$content" --no-videos >/dev/null
fi

# cups-pdf writes each job as a PDF file into the submitting user's ~/PDF.
outdir="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
mkdir -p "$outdir"
touch "$scratch/stamp"
sleep 1 # file times have a resolution of a second on some file systems

sent="$(QT_QPA_PLATFORM=offscreen "$build/tools/quelvarium-printcheck" "$content")" || fail "printing failed"
echo "$sent"
jobs_sent="$(sed -n 's/^total: \([0-9]*\) jobs, \([0-9]*\) pages$/\1/p' <<<"$sent")"
expected="$(sed -n 's/^total: \([0-9]*\) jobs, \([0-9]*\) pages$/\2/p' <<<"$sent")"
[ -n "$jobs_sent" ] && [ -n "$expected" ] || fail "the print tool did not say what it sent"

# Wait until the queue is empty and every job's file has arrived.
arrived=()
for _ in $(seq 120); do
  mapfile -t arrived < <(find "$outdir" -maxdepth 1 -name '*.pdf' -newer "$scratch/stamp" -printf '%T@ %p\n' |
    sort -n | cut -d' ' -f2-)
  if [ "${#arrived[@]}" -ge "$jobs_sent" ] && [ -z "$(lpstat -o PDF 2>/dev/null)" ]; then break; fi
  sleep 0.5
done
[ "${#arrived[@]}" -ge "$jobs_sent" ] || fail "${#arrived[@]} of $jobs_sent jobs arrived in $outdir"

pages=0
for f in "${arrived[@]}"; do
  n="$(pdfinfo "$f" 2>/dev/null | sed -n 's/^Pages: *//p')"
  echo "arrived: $(basename "$f"): $n pages"
  pages=$((pages + n))
done
[ "$pages" -eq "$expected" ] || fail "$pages pages arrived, $expected were sent"

# The first page of each job, rendered small in grey: some of it must be ink, not all paper.
for f in "${arrived[@]}"; do
  pdftoppm -gray -r 20 -f 1 -l 1 -singlefile "$f" "$scratch/page" 2>/dev/null
  header="$(head -n 3 "$scratch/page.pgm" | wc -c)"
  inked="$(tail -c +$((header + 1)) "$scratch/page.pgm" | od -An -v -tu1 |
    awk '{ for (i = 1; i <= NF; i++) if ($i < 200) n++ } END { print n + 0 }')"
  [ "$inked" -ge 20 ] || fail "the first page of $(basename "$f") is blank ($inked inked pixels)"
  echo "rendered: $(basename "$f"): first page $inked inked pixels of $(($(wc -c <"$scratch/page.pgm") - header))"
done
if [ -n "${QUELVARIUM_PRINT_KEEP:-}" ]; then
  mkdir -p "$QUELVARIUM_PRINT_KEEP"
  cp "${arrived[@]}" "$QUELVARIUM_PRINT_KEEP"/
fi
rm -f "${arrived[@]}"
echo "print check: passed ($pages pages in ${#arrived[@]} jobs)"
