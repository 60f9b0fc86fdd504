#!/usr/bin/env bash
# The refresh's latency under a virtual X server: from a Ctrl+A key press (XTest) to the
# first pixels of the new chart frame on the server (DAMAGE), at the three smoothing
# levels. Not part of the tests (timings depend on the machine); run it by hand:
#
#   bench/refresh.sh                     build (release) and measure
#   BUILD_DIR=build/x bench/refresh.sh   use another build folder
#
# RefreshLatencyBench starts one velmora on a bare Xvfb, chooses each level from the
# chart's popup menu and presses Ctrl+A 15 times per repetition, 3 repetitions.
# Target: under 15 ms with the highest level ("Hoch").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/release}
case $build in /*) ;; *) build=$root/$build ;; esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target velmora RefreshLatencyBench >/dev/null

# The program runs from a folder of its own: it writes Velmora.ini beside itself.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/src/app/velmora" "$work/velmora"

VELMORA_BIN=$work/velmora "$build/bench/RefreshLatencyBench" --benchmark_repetitions=3 \
  --benchmark_out="$work/refresh.json" --benchmark_out_format=json | grep -E 'BM_|Benchmark|----'
python3 - "$work/refresh.json" <<'PY'
import json, sys
names = {"2": "Hoch (aaHi)", "1": "Mittel (aaLo)", "0": "Niedrig (aaNone)"}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        level = b["run_name"].split("aa:")[1].split("/")[0]
        print(f"Result: Ctrl+A to the new frame, {names[level]}: median {b['real_time']:.2f} ms (target 15 ms)")
PY
