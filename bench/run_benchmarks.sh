#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of an already built bench tree and prints the medians,
# the ratios and whether each target is met.
#
#   bench/run_benchmarks.sh [build dir] [runs] [start-up runs]
#
# The build dir is the bench preset's (default: build/bench of this repo);
# runs is how many times each figure is measured (default 15); start-up
# runs program and reference that many times each (default 61, at least 31:
# on a loaded machine the CPU times spread by ±15%). The window's benchmarks run on the
# offscreen platform; start-up runs the real program and the reference
# window (bench/ui/reference_window.cpp) in an Xvfb of its own. Exits
# non-zero only when a benchmark fails to run; a missed target is reported,
# not an error. The start-up target is the instruction count to the first
# frame under callgrind (bench/ui/profile_startup.sh, which also shows where
# the start-up goes): it repeats, where CPU times do not.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build/bench}
runs=${2:-15}
startup_runs=${3:-61}
(( startup_runs >= 31 )) || startup_runs=31
case $build in /*) ;; *) build=$PWD/$build ;; esac
export QT_QPA_PLATFORM=offscreen

core=$build/bench/core/bench_core
window=$build/bench/ui/bench_window
picture=$build/bench/picture/bench_picture
startup=$build/bench/ui/startup_bench
program=$build/zelvocube
reference=$build/bench/ui/reference_window
keypress_reference=$build/bench/ui/keypress_reference
solver=$build/bench/solver/bench_solver
sampler=$build/bench/solver/bench_sampler
allsolutions=$build/bench/solver/bench_allsolutions
for exe in "$core" "$picture" "$window" "$startup" "$program" "$reference" "$keypress_reference"; do
  [[ -x $exe ]] || { echo "run_benchmarks.sh: $exe not built (cmake --build --preset bench)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $runs runs per figure"

echo
echo "== core (Google Benchmark, median of $runs repetitions)"
"$core" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/core.csv" --benchmark_out_format=csv >"$work/core.txt" 2>&1 ||
  { cat "$work/core.txt"; exit 1; }
# name,iterations,real_time,cpu_time,time_unit,...; aggregates end in _median.
core_median() {
  awk -F, -v n="\"$1_median\"" '$1 == n { printf "%s %s", $3, $5 }' "$work/core.csv"
}
for b in BM_ScrambleNineGroupsThenUndoAll BM_LoadFortyNineMoveFileWithReplay BM_OpenFortyNineMoveFileWithReplay \
         BM_ShiftCommand BM_CoachUpdateAfterMove; do
  printf '  %-40s %s\n' "$b" "$(core_median "$b")"
done

echo
echo "== picture's flood fill (QBENCHMARK, median of $runs runs)"
"$picture" -median "$runs" -o "$work/picture.csv,csv" -o "$work/picture.txt,txt" >/dev/null 2>&1 ||
  { cat "$work/picture.txt"; exit 1; }
for b in stickerFill backgroundFill; do
  printf '  %-40s %s ms\n' "$b" "$(awk -F, -v n="\"$b\"" '$1 == n { print $4 }' "$work/picture.csv")"
done

echo
echo "== window (QBENCHMARK, offscreen, median of $runs runs)"
"$window" -median "$runs" -o "$work/window.csv,csv" -o "$work/window.txt,txt" >/dev/null 2>&1 ||
  { cat "$work/window.txt"; exit 1; }
# "name","tag","WalltimeMilliseconds",value,total,iterations
window_ms() { awk -F, -v n="\"$1\"" '$1 == n { print $4 }' "$work/window.csv"; }
for b in shiftWithNetRepaint shiftWithWindowRepaint openFortyNineMovesWithNetRepaint \
         openFortyNineMovesWithWindowRepaint; do
  printf '  %-40s %s ms\n' "$b" "$(window_ms "$b")"
done

echo
echo "== start-up under Xvfb, exec to the first frame with content (X Damage), program against the"
echo "   reference window, $startup_runs interleaved runs of each: CPU time of all threads"
echo "   (/proc/PID/task/*/schedstat), wall time, peak memory (VmHWM)"
"$startup" --runs "$startup_runs" "$program" "$reference" >"$work/startup.txt" 2>&1 ||
  { cat "$work/startup.txt"; exit 1; }
sed 's/^/  /' "$work/startup.txt"

echo
echo "== start-up instructions (callgrind, exec to the first frame), program against the reference"
if command -v valgrind >/dev/null; then
  "$repo/bench/ui/profile_startup.sh" "$build" 10 "$work/profile" >"$work/profile.txt" 2>&1 ||
    { cat "$work/profile.txt"; exit 1; }
  sed -n '2,4p' "$work/profile.txt"
else
  echo "  (valgrind is not installed)"
fi

echo
echo "== key press to repaint under Xvfb: Ctrl+Left through XTest to the next X Damage event,"
echo "   program against a plain widget of the net's size that changes colour on the key"
"$startup" --keys 40 --runs 3 "$program" "$keypress_reference" >"$work/keys.txt" 2>&1 ||
  { cat "$work/keys.txt"; exit 1; }
sed 's/^/  /' "$work/keys.txt"

if [[ -x $solver ]]; then
  echo
  echo "== solver"
  "$solver" 2>&1 | sed 's/^/  /'
fi

if [[ -x $allsolutions ]]; then
  echo
  echo "== all shortest solutions (count and list, median of 15 calls per net)"
  "$allsolutions" 2>&1 | sed 's/^/  /'
fi

if [[ -x $sampler ]]; then
  echo
  echo "== practice positions (random nets; first use in fresh processes)"
  "$sampler" 2>&1 | tee "$work/sampler.txt" | sed 's/^/  /'
fi

echo
echo "== targets"
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v + 0 <= t + 0) ? "met" : "MISSED" }'; }
shift_ms=$(window_ms shiftWithNetRepaint)
open_ms=$(window_ms openFortyNineMovesWithNetRepaint)
figure() { sed -n "s/^FIGURE $1 .* ratio=\([0-9.]*\) .*/\1/p" "$work/startup.txt"; }
interval() { sed -n "s/^FIGURE $1 .* ratio95=\([0-9.]*-[0-9.]*\) .*/95% interval \1/p" "$work/startup.txt"; }
cpu_ratio=$(figure startup_cpu_ms)
wall_ratio=$(figure startup_wall_ms)
memory_ratio=$(figure peak_memory_kb)
printf '  %-52s %8s  (target < 1 ms)      %s\n' "shift with the net's repaint, median ms" "$shift_ms" "$(verdict "$shift_ms" 1)"
printf '  %-52s %8s  (target < 10 ms)     %s\n' "Open Zelvo Data, 49 moves, median ms" "$open_ms" "$(verdict "$open_ms" 10)"
coach_us=$(awk -F, '$1 == "\"BM_CoachUpdateAfterMove_median\"" { print $3 }' "$work/core.csv")
coach_ms=$(awk -v us="$coach_us" 'BEGIN { printf "%.4f", us / 1000 }')
printf '  %-52s %8s  (target < 0.2 ms)    %s\n' "shift and the coach's update, median ms" "$coach_ms" "$(verdict "$coach_ms" 0.2)"
instructions_ratio=$(sed -n 's/.*program - reference .*, ratio \([0-9.]*\)$/\1/p' "$work/profile.txt" 2>/dev/null)
if [[ -n $instructions_ratio ]]; then
  printf '  %-52s %8s  (target <= 1.08)     %s\n' "start-up instructions to first frame, program / ref." "$instructions_ratio" "$(verdict "$instructions_ratio" 1.08)"
fi
printf '  %-52s %8s  (target <= 1.03)     %-6s  %s\n' "peak memory (VmHWM), program / reference" "$memory_ratio" "$(verdict "$memory_ratio" 1.03)" "$(interval peak_memory_kb)"
key_ratio=$(sed -n "s/^FIGURE key_repaint_ms .* ratio=\([0-9.]*\) .*/\1/p" "$work/keys.txt")
printf '  %-52s %8s  (target <= 1.15)     %-6s  %s\n' "key press to repaint, program / plain widget" "$key_ratio" "$(verdict "$key_ratio" 1.15)" "$(sed -n "s/^FIGURE key_repaint_ms .* ratio95=\([0-9.]*-[0-9.]*\) .*/95% interval \1/p" "$work/keys.txt")"
# Reported, not a target: CPU times here spread by 5 to 10 % between runs.
printf '  %-52s %8s                       %-6s  %s\n' "start-up CPU time to first frame, program / reference" "$cpu_ratio" "" "$(interval startup_cpu_ms)"
printf '  %-52s %8s                       %-6s  %s\n' "start-up wall time to first frame, program / reference" "$wall_ratio" "" "$(interval startup_wall_ms)"
echo "  (load average now $(cut -d' ' -f1-3 /proc/loadavg); where start-up goes: bench/ui/profile_startup.sh)"
if [[ -s $work/sampler.txt ]]; then
  sampler_ms=$(sed -n 's/^FIGURE sampler_slowest_ms \([0-9.]*\).*/\1/p' "$work/sampler.txt")
  printf '  %-52s %8s  (target < 100 ms)    %s\n' "random position, slowest call of any kind, ms" "$sampler_ms" "$(verdict "$sampler_ms" 100)"
fi
