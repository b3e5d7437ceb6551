#!/usr/bin/env bash
# Builds the colour field benchmark in Release and runs it.
#   bench/widgets/run-bench.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/widgets-bench
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
cmake --build "$build" --target color_field_bench
"$build/bin/color_field_bench" "$@"
