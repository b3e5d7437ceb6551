#!/usr/bin/env bash
# Builds the recent-projects history benchmark in Release and runs it offscreen.
#   bench/widgets/run-history-bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/widgets-bench
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
cmake --build "$build" --target project_history_bench
QT_QPA_PLATFORM=offscreen "$build/bin/project_history_bench"
