#!/usr/bin/env bash
# Builds the thumbnail grid benchmark in Release and runs it on folders of 500 and 2000 photographs
# (symbolic links into the shared photo corpus, built by ../shared/bench/make-corpus.sh when missing).
#   bench/thumbnails/run-bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ ! -d "$root/../shared/bench" ]; then
  echo "grid benchmark skipped: ../shared (the photo corpus script) is absent"
  exit 0
fi
build=$root/build/grid-bench
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
nice cmake --build "$build" -j2 --target grid_bench
corpus=$root/build/bench-corpus
[ -d "$corpus/large" ] || "$root/../shared/bench/make-corpus.sh" "$corpus"
QT_QPA_PLATFORM=offscreen "$build/bin/grid_bench" "$corpus" "$build/grid-folders"
