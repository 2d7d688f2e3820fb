#!/usr/bin/env bash
# Runs the frame benchmarks with repetitions, keeps the JSON results in <build>/bench-results.json,
# and prints each median as time per frame and as a multiple of PageMemset, the memory floor.
# BENCH_REPETITIONS sets the repetitions (5); further arguments go to the benchmark program.
# Figures only: nothing here passes or fails on speed.
set -euo pipefail

build=${1:-build}
results=$build/bench-results.json
"$build/bin/frame_bench" --benchmark_repetitions="${BENCH_REPETITIONS:-5}" \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=json "${@:2}"

python3 - "$results" <<'PY'
import json, sys

# Processor time is the figure compared: on a shared machine the wall time also counts the time
# the benchmark waited for a processor. Both are printed.
report = json.load(open(sys.argv[1]))
scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
runs = report["benchmarks"]
# With one repetition there are no aggregates: each run is its own median.
kind = "median" if any(r.get("aggregate_name") == "median" for r in runs) else None
medians = {r["run_name"]: (r["real_time"] * scale[r["time_unit"]],
                           r["cpu_time"] * scale[r["time_unit"]])
           for r in runs if r.get("aggregate_name") == kind}
floor = medians.get("PageMemset", (0, 0))[1]
shown = lambda ns: f"{ns / 1e3:.1f} us" if ns >= 1e3 else f"{ns:.0f} ns"
print(f"\nmedians, {sys.argv[1]}, load average {report['context'].get('load_avg', '?')}")
print(f"{'benchmark':<28}{'wall':>12}{'processor':>12}{'x PageMemset':>14}")
for name, (wall, cpu) in medians.items():
    ratio = f"{cpu / floor:.1f}" if floor else "-"
    print(f"{name:<28}{shown(wall):>12}{shown(cpu):>12}{ratio:>14}")
PY
