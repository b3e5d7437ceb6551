#!/usr/bin/env bash
# Builds the design settings dialog benchmark in Release and runs it.
#   bench/settings/run-bench.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/settings-bench
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
nice cmake --build "$build" --target design_dialog_bench -j2
"$build/bin/design_dialog_bench" "$@"
