#!/usr/bin/env bash
# Builds the crop dialog benchmark in Release and runs it.
#   bench/widgets/run-crop-bench.sh [PHOTO.jpg...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/widgets-bench
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
cmake --build "$build" --target crop_dialog_bench
QT_QPA_PLATFORM=offscreen "$build/bin/crop_dialog_bench" "$@"
