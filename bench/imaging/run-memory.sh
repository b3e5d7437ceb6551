#!/bin/bash
# Peak memory (resident set, /usr/bin/time -f %M) of `zelgallery build` on pictures made to be hard
# on memory: four flat PNGs of 16383 x 16383 (the pixel limit, 32 KB each), one of 15000 x 15000,
# and the four again at --size 4000x4000; each with 1, 2 and 8 workers. Goal: the worker counts of
# a set differ by less than 64 MB and every run stays within 512 MB.
#
# Usage: bench/imaging/run-memory.sh ZELGALLERY [BASELINE_ZELGALLERY]
# With a baseline (an older build) its peaks are measured beside ours, run for run.
set -euo pipefail

zelgallery=$(realpath "$1")
baseline=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A flat grey PNG: every row the same, so the file stays small however large the picture.
flat_png() {
  python3 - "$1" "$2" "$3" <<'PY'
import struct, sys, zlib
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
row = b'\0' + bytes([128]) * (3 * w)
z = zlib.compressobj(9)
data = b''.join(z.compress(row) for _ in range(h)) + z.flush()
with open(path, 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', data) + chunk(b'IEND', b''))
PY
}

mkdir -p "$work/limit" "$work/large"
flat_png "$work/limit/a.png" 16383 16383
for name in b c d; do cp "$work/limit/a.png" "$work/limit/$name.png"; done
flat_png "$work/large/a.png" 15000 15000

# Peak resident megabytes of one build.
peak_mb() {
  local program=$1 input=$2 threads=$3
  shift 3
  rm -rf "$work/out"
  /usr/bin/time -f %M -o "$work/kb" "$program" build "$input" -o "$work/out" --threads "$threads" --quiet "$@" \
    >/dev/null 2>&1 || echo "  ($program failed on $input)" >&2
  echo $(($(cat "$work/kb") / 1024))
}

printf '%-34s %7s %10s %10s\n' "set" threads "ours MB" "before MB"
run_set() {
  local what=$1 input=$2
  shift 2
  for threads in 1 2 8; do
    local ours before=-
    ours=$(peak_mb "$zelgallery" "$input" "$threads" "$@")
    [ -n "$baseline" ] && before=$(peak_mb "$baseline" "$input" "$threads" "$@")
    printf '%-34s %7s %10s %10s\n' "$what" "$threads" "$ours" "$before"
  done
}
run_set "4 PNGs 16383x16383" "$work/limit"
run_set "1 PNG 15000x15000" "$work/large"
run_set "4 PNGs 16383x16383, 4000x4000" "$work/limit" --size 4000x4000
