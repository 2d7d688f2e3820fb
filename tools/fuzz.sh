#!/usr/bin/env bash
# Builds the fuzz harnesses with clang-14, libFuzzer, AddressSanitizer and UBSan, and runs each
# for the given seconds (default 60; the text readers half of it), one after another, on a
# scratch corpus seeded with the repository's corpus. Prints the executions of each fuzzer;
# exits non-zero when one finds a crash, leak or hang, naming the file that reproduces it
# (replay it with the harness's program, or copy it into fuzz/corpus/<fuzzer>/ as a regression
# input).
#   tools/fuzz.sh [seconds]      FUZZ_BUILD=<dir> to build elsewhere than build-fuzz
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
fuzzers=(platform_fuzzer plotter_fuzzer life_loop_fuzzer trig_loop_fuzzer key_input_fuzzer
         pattern_reader_fuzzer formula_fuzzer formula_muparser_fuzzer page_address_fuzzer)

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTG_FUZZ=ON >/dev/null
mkdir -p "$build/fuzz-runs"
if ! cmake --build "$build" -j "${JOBS:-2}" --target "${fuzzers[@]}" >"$build/fuzz-runs/build.log" 2>&1; then
  grep -E 'error|warning' "$build/fuzz-runs/build.log" || tail -20 "$build/fuzz-runs/build.log"
  exit 2
fi
grep -E 'warning:' "$build/fuzz-runs/build.log" || true

# The program loops take hundreds of frames from a few kilobytes, each frame a whole picture, so
# they get longer inputs and more time per input than the others.
max_len() {
  case $1 in
    life_loop_fuzzer | trig_loop_fuzzer) echo 6000 ;;
    *) echo 4096 ;;
  esac
}
# The text readers take 10,000 to 30,000 inputs a second, half a million or more in half the
# time, so they get half of it; so does the comparison of our formula reader with muparser.
seconds_of() {
  case $1 in
    pattern_reader_fuzzer | formula_fuzzer | formula_muparser_fuzzer | page_address_fuzzer)
      echo $(((seconds + 1) / 2)) ;;
    *) echo "$seconds" ;;
  esac
}
timeout_of() {
  case $1 in
    life_loop_fuzzer | trig_loop_fuzzer) echo 120 ;;
    *) echo 30 ;;
  esac
}

status=0
for name in "${fuzzers[@]}"; do
  run=$build/fuzz-runs/$name
  rm -rf "$run" && mkdir -p "$run/corpus"
  # A text format's words, so that the fuzzer need not find them letter by letter.
  dict=()
  [ -f "$root/fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")
  if "$build/bin/$name" -max_total_time="$(seconds_of "$name")" -max_len="$(max_len "$name")" -timeout="$(timeout_of "$name")" \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$run/" "${dict[@]}" \
    "$run/corpus" "$root/fuzz/corpus/$name" >"$run/log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log")
  printf '%-21s %-6s %12s executions in %ss\n' "$name" "$result" "${executions:-?}" "$(seconds_of "$name")"
  if [ "$result" = FAILED ]; then
    grep -E 'ERROR|property broken|SUMMARY|Test unit written' "$run/log" | sed 's/^/    /' || true
    echo "    log: $run/log"
  fi
done
exit $status
