#!/usr/bin/env bash
# Builds the imaging benchmark in Release and runs it on photographs of 12 to 24 MP.
#   bench/imaging/run-bench.sh [PHOTO.jpg...]
# Without arguments it uses the large photographs of the shared benchmark corpus, building the corpus
# first (../shared/bench/make-corpus.sh, which installs its Debian packages) when it is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/imaging-bench
cmake -S "$root/bench/imaging" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target imaging_bench
photos=("$@")
if [ ${#photos[@]} -eq 0 ]; then
  corpus=$root/build/bench-corpus
  [ -d "$corpus/large" ] || "$root/../shared/bench/make-corpus.sh" "$corpus"
  # The 12 to 24 MP ones: at least 12 million pixels by the JPEG header.
  while IFS= read -r f; do photos+=("$f"); done < <(
    for f in "$corpus"/large/*.jpg; do
      size=$(python3 -c "import struct,sys
d=open(sys.argv[1],'rb').read()
i=2
while i < len(d):
    m=d[i+1]; n=struct.unpack('>H',d[i+2:i+4])[0]
    if m in (0xC0,0xC1,0xC2):
        h,w=struct.unpack('>HH',d[i+5:i+9]); print(w*h); break
    i+=2+n" "$f")
      [ "${size:-0}" -ge 12000000 ] && echo "$f"
    done)
fi
QT_QPA_PLATFORM=offscreen "$build/imaging_bench" "${photos[@]}"
