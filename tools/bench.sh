#!/usr/bin/env bash
# Runs the frame benchmarks with repetitions, keeps the JSON results in <build>/bench-results.json,
# and prints each median as time per frame and as a multiple of PageMemset, the memory floor.
# Figures only: nothing here passes or fails on speed.
set -euo pipefail

build=${1:-build}
results=$build/bench-results.json
"$build/bin/frame_bench" --benchmark_repetitions="${BENCH_REPETITIONS:-5}" \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=json "${@:2}"

python3 - "$results" <<'PY'
import json, sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
medians = {r["run_name"]: r["real_time"] * scale[r["time_unit"]]
           for r in runs if r.get("aggregate_name") == "median"}
floor = medians.get("PageMemset")
print(f"\nmedians of {runs[0].get('repetitions', 1)} runs, {sys.argv[1]}")
print(f"{'benchmark':<28}{'time per frame':>16}{'x PageMemset':>14}")
for name, ns in medians.items():
    ratio = f"{ns / floor:.1f}" if floor else "-"
    shown = f"{ns / 1e3:.1f} us" if ns >= 1e3 else f"{ns:.0f} ns"
    print(f"{name:<28}{shown:>16}{ratio:>14}")
PY
