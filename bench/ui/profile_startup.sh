#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program's start-up pays beyond the reference window: runs each
# under callgrind in Xvfb from the exec to its first frame (startup_bench
# --once sees the frame through X Damage, then ends the process with SIGTERM,
# on which callgrind writes its profile), then lists by instructions (Ir)
#   - the totals of both,
#   - the functions whose inclusive count grows most from reference to program,
#   - the functions whose own (exclusive) count grows most,
#   - the functions only the program calls, by inclusive count.
#
#   bench/ui/profile_startup.sh [build dir] [lines per list] [output dir]
#
# Build dir: the bench preset's (default build/bench). The callgrind files
# stay in the output dir (default: a new temporary folder) for
# callgrind_annotate or kcachegrind.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$repo/build/bench}
top=${2:-25}
out=${3:-$(mktemp -d /tmp/zelvo-profile.XXXXXX)}
case $build in /*) ;; *) build=$PWD/$build ;; esac
mkdir -p "$out"

bench=$build/bench/ui/startup_bench
program=$build/zelvocube
reference=$build/bench/ui/reference_window
for exe in "$bench" "$program" "$reference"; do
  [[ -x $exe ]] || { echo "profile_startup.sh: $exe not built (cmake --build --preset bench)" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "profile_startup.sh: valgrind is not installed" >&2; exit 1; }

profile() {  # profile <name> <exe>
  "$bench" --once --term --timeout 600 -- \
    valgrind --tool=callgrind --callgrind-out-file="$out/$1.callgrind" "$2" >"$out/$1.frame" 2>"$out/$1.log" ||
    { cat "$out/$1.log" >&2; exit 1; }
  callgrind_annotate --threshold=100 --inclusive=yes "$out/$1.callgrind" >"$out/$1.inclusive" 2>/dev/null
  callgrind_annotate --threshold=100 --inclusive=no "$out/$1.callgrind" >"$out/$1.exclusive" 2>/dev/null
}
profile program "$program"
profile reference "$reference"
# Resident memory at the first frame, by mapping, outside valgrind.
"$bench" --once --smaps "$out/program.smaps" -- "$program" >"$out/program.native" 2>&1 || { cat "$out/program.native" >&2; exit 1; }
"$bench" --once --smaps "$out/reference.smaps" -- "$reference" >"$out/reference.native" 2>&1 || { cat "$out/reference.native" >&2; exit 1; }
set +o pipefail  # head ends the sorted lists early

# "12,345 (1.2%)  file:function [object]" -> "function<TAB>12345". The file
# goes; the object stays only for unnamed addresses.
table() {
  awk '
    /^ *[0-9][0-9,]* / && !/PROGRAM TOTALS/ {
      ir = $1; gsub(",", "", ir)
      line = $0
      sub(/^ *[0-9,]+ +(\([ 0-9.]+%\) +)?/, "", line)
      obj = ""
      if (match(line, / \[[^]]*\]$/)) { obj = substr(line, RSTART); line = substr(line, 1, RSTART - 1) }
      # the file part ends at the first single colon
      if (match(line, /^[^:]*:[^:]/)) line = substr(line, RLENGTH)
      else if (match(line, /^[^:]*:$/)) line = ""
      if (line ~ /^0x[0-9a-f]+$/) { n = split(obj, p, "/"); line = line " [" p[n] }
      if (line != "") s[line] += ir
    }
    END { for (f in s) printf "%s\t%d\n", f, s[f] }' "$1"
}
total() { sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' "$1" | tr -d ,; }

# Joins the two tables: function, program, reference, program - reference.
compare() {  # compare <inclusive|exclusive>
  awk -F'\t' 'NR == FNR { r[$1] = $2; next } { p[$1] = $2 }
    END {
      for (f in p) printf "%s\t%d\t%d\t%d\n", f, p[f], r[f], p[f] - r[f]
      for (f in r) if (!(f in p)) printf "%s\t0\t%d\t%d\n", f, r[f], -r[f]
    }' <(table "$out/reference.$1") <(table "$out/program.$1")
}
mi() { awk -v n="$1" 'BEGIN { printf "%.2f", n / 1e6 }'; }
show() {  # rows: function, program, reference, difference
  awk -F'\t' '{ printf "  %+9.2f  %9.2f  %9.2f  %s\n", $4 / 1e6, $2 / 1e6, $3 / 1e6, substr($1, 1, 110) }'
}

pt=$(total "$out/program.inclusive")
rt=$(total "$out/reference.inclusive")
echo "== instructions (Ir) from exec to the first frame, under callgrind"
echo "  program   $(mi "$pt") M   ($(cat "$out/program.frame"))"
echo "  reference $(mi "$rt") M   ($(cat "$out/reference.frame"))"
awk -v p="$pt" -v r="$rt" 'BEGIN { printf "  program - reference %+.2f M, ratio %.3f\n", (p - r) / 1e6, p / r }'
# Inclusive Ir of the first function whose name starts with $2 in profile $1.
inc() { table "$out/$1.inclusive" | awk -F'\t' -v f="$2" 'index($1, f) == 1 { print $2; exit }'; }
step() {  # step <label> <program Ir> <reference Ir>
  awk -v l="$1" -v p="${2:-0}" -v r="${3:-0}" \
    'BEGIN { printf "  %-44s %9.2f  %9.2f  %+9.2f\n", l, p / 1e6, r / 1e6, (p - r) / 1e6 }'
}
pm=$(inc program "main"); rm_=$(inc reference "main")
pa=$(inc program "QApplication::QApplication("); ra=$(inc reference "QApplication::QApplication(")
ps=$(inc program "zelvo::ui::setupApplication("); rs=$(inc reference "setupApplication(")
pw=$(inc program "zelvo::ui::MainWindow::MainWindow("); rw=$(inc reference "buildWindow(")
echo
echo "== steps (M Ir)                                   program  reference     growth"
step "exec to main (loading, relocations)" $((pt - pm)) $((rt - rm_))
step "QApplication object" "$pa" "$ra"
step "setupApplication (names, fonts)" "$ps" "$rs"
step "building the window (MainWindow / buildWindow)" "$pw" "$rw"
step "show() and the event loop to the first frame" $((pm - pa - ps - pw)) $((rm_ - ra - rs - rw))
step "total" "$pt" "$rt"
echo
echo "== inclusive Ir, largest growth from reference to program (M Ir)"
echo "     growth    program  reference  function"
# Without the program's symbols for every address, an unnamed address's
# inclusive count is unreliable, and a recursive function (the paint
# recursion) counts its inner calls again: both are left out here.
inclusive() { compare inclusive | awk -F'\t' -v p="$pt" -v r="$rt" '$1 !~ /^0x/ && $2 <= p && $3 <= r'; }
inclusive | sort -t$'\t' -k4,4nr | head -n "$top" | show
echo
echo "== exclusive Ir (the function's own instructions), largest growth (M Ir)"
echo "     growth    program  reference  function"
compare exclusive | sort -t$'\t' -k4,4nr | head -n "$top" | show
echo
echo "== exclusive Ir, largest saving (the reference pays more) (M Ir)"
echo "     growth    program  reference  function"
compare exclusive | sort -t$'\t' -k4,4n | head -n 8 | show
echo
echo "== called only by the program, inclusive Ir (M Ir)"
echo "     growth    program  reference  function"
inclusive | awk -F'\t' '$3 == 0' | sort -t$'\t' -k2,2nr | head -n "$top" | show
# smaps -> "mapping<TAB>Rss KB": files by name, the executable as
# [executable], anonymous memory as [anon], the heap as [heap].
rss() {  # rss <smaps> <executable>
  awk -v exe="$2" '/^[0-9a-f]+-[0-9a-f]+ / {
         name = ($6 == "") ? "[anon]" : $6; if (name == exe) name = "[executable]"
         n = split(name, p, "/"); name = p[n]; next }
       /^Rss:/ { s[name] += $2 }
       END { for (m in s) printf "%s\t%d\n", m, s[m] }' "$1"
}
echo
echo "== resident memory at the first frame (KB), largest growth ($(sed 's/.*vmhwm_kb=\([0-9]*\).*/VmHWM program \1/' "$out/program.native"), $(sed 's/.*vmhwm_kb=\([0-9]*\).*/reference \1/' "$out/reference.native"))"
echo "     growth    program  reference  mapping"
awk -F'\t' 'NR == FNR { r[$1] = $2; next } { p[$1] = $2 }
  END {
    for (m in p) printf "%s\t%d\t%d\t%d\n", m, p[m], r[m], p[m] - r[m]
    for (m in r) if (!(m in p)) printf "%s\t0\t%d\t%d\n", m, r[m], -r[m]
  }' <(rss "$out/reference.smaps" "$(readlink -f "$reference")") <(rss "$out/program.smaps" "$(readlink -f "$program")") |
  sort -t$'\t' -k4,4nr | head -n 10 | awk -F'\t' '{ printf "  %+9d  %9d  %9d  %s\n", $4, $2, $3, $1 }'
echo
echo "(callgrind files: $out)"
