#!/usr/bin/env bash
# Runs the programs' headless end-to-end tests (each program driven by a script in the headless
# window, through the same drawing, text and input code as the real window; pattern files, formulas
# and pictures from the command line) under valgrind
# memcheck: any memory error or definitely lost block fails the run.
# Usage: tools/valgrind.sh [build dir]
set -uo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."

# executable and the gtest filter of its tests that run a whole program; the long recorded runs
# (RecordedRun.*, hundreds of frames each) run under AddressSanitizer only, where they take
# seconds instead of the minute memcheck would take
runs=(
  "lifegame_tests LifeGameScreen.*:LifeGameCommandLine.*"
  "trigstudy_tests TrigStudyScreen.*:TrigStudyPicture.*"
  "funcplot_tests FuncPlotScreen.*:FormulaSlide.*:FuncPlotPictures.*"
)

logs=$(mktemp -d)
failed=0
for run in "${runs[@]}"; do
  read -r executable filter <<<"$run"
  log="$logs/$executable.log"
  start=$SECONDS
  valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
    --errors-for-leak-kinds=definite --show-leak-kinds=definite --log-file="$log" \
    "$build/bin/$executable" --gtest_filter="$filter" --gtest_brief=1 >"$logs/$executable.out" 2>&1
  status=$?
  errors=$(grep -o 'ERROR SUMMARY: [0-9]*' "$log" | tail -1)
  lost=$(grep -o 'definitely lost: [0-9,]* bytes in [0-9,]* blocks' "$log" | tail -1)
  printf '%-16s %-14s %3d s  %s, %s, status %d\n' "$executable" "$filter" $((SECONDS - start)) \
    "${errors:-no error summary}" "${lost:-definitely lost: 0 bytes}" "$status"
  if ((status != 0)); then
    failed=1
    cat "$logs/$executable.out"
    cat "$log"
  fi
done
rm -rf "$logs"
((failed == 0)) && echo "valgrind: no memory errors, nothing definitely lost" || echo "valgrind: FAILED" >&2
exit $failed
