#!/usr/bin/env bash
# `gnolvane export` as a whole process, as a script or a web server runs it:
# from the start of the program to its exit, for the heaviest drawing (a
# 600 x 450 mm face, a figure-eight for every hour of the day in zone time
# with summer-time numbers, the zodiac lines and a date of the user's), to
# PDF, to SVG, to DXF and to all three at once; beside it `gnolvane
# --version`, the program's start and exit without any work, and the
# coordinates of the same drawing as CSV, which need the drawing but no
# painting (no application, no fonts). Each is run
# RUNS times, alternately, with no display and no platform named; the
# script prints the median wall time, the median peak memory (max RSS, from
# /usr/bin/time) and the size of the file written.
#   bench/cli_bench.sh [program] [runs]
set -euo pipefail
program=${1:-build/release/bin/gnolvane}
runs=${2:-20}
[ -x "$program" ] || { echo "missing $program (build the program first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat > "$scratch/wall.dial" <<'EOF'
{"format": "gnolvane-dial", "version": 1, "parts": {
  "hourLines": {"dialType": "vertical", "latitude": 47.25, "declination": -26, "longitude": -9.59,
                "zoneMeridian": -15, "longitudeCorrection": false, "firstHour": 1, "lastHour": 23,
                "intervalMinutes": 60},
  "drawing": {"faceWidth": 600, "faceHeight": 450, "footCentred": true, "gnomonLength": 100,
              "time": "zone", "figureEights": "whole", "summerTime": true, "dateLines": "zodiac",
              "ownDateOn": true, "ownDateMonth": 8, "ownDateDay": 15, "oldHours": "none", "year": 2026}
}}
EOF

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

cases=(version csv pdf svg dxf all)
arguments() {
  case $1 in
    version) echo "--version" ;;
    csv) echo "export $scratch/wall.dial --coordinates $scratch/out.csv" ;;
    pdf | svg | dxf) echo "export $scratch/wall.dial --drawing $scratch/out.$1" ;;
    all) echo "export $scratch/wall.dial --drawing $scratch/out.pdf --drawing $scratch/out.svg --drawing $scratch/out.dxf" ;;
  esac
}
run() {
  # shellcheck disable=SC2046
  env -i PATH=/usr/bin:/bin HOME="$scratch" "$program" $(arguments "$1") > /dev/null
}

# Once each first: a warm file cache, and a run that fails stops here.
for c in "${cases[@]}"; do run "$c"; done
for ((i = 0; i < runs; ++i)); do
  for c in "${cases[@]}"; do
    sleep 0.05
    start=$EPOCHREALTIME
    run "$c"
    end=$EPOCHREALTIME
    echo $(( 10#${end//[.,]/} - 10#${start//[.,]/} )) >> "$scratch/$c.us"
    # shellcheck disable=SC2046
    env -i PATH=/usr/bin:/bin HOME="$scratch" /usr/bin/time -f %M -o "$scratch/rss" "$program" $(arguments "$c") > /dev/null
    cat "$scratch/rss" >> "$scratch/$c.kb"
  done
done

size() { [ -f "$scratch/out.$1" ] && stat -c %s "$scratch/out.$1" || echo 0; }
printf 'gnolvane export, 600 x 450 mm, figure-eights for every hour; median of %d runs each\n' "$runs"
printf '  %-22s %10s %14s %12s\n' "" "wall ms" "peak RSS MB" "file KB"
for c in "${cases[@]}"; do
  t=$(median < "$scratch/$c.us"); m=$(median < "$scratch/$c.kb")
  case $c in
    version) label="--version (no work)"; bytes=0 ;;
    csv) label="--coordinates .csv"; bytes=$(size csv) ;;
    all) label="PDF + SVG + DXF"; bytes=$(( $(size pdf) + $(size svg) + $(size dxf) )) ;;
    *) label="--drawing .$c"; bytes=$(size "$c") ;;
  esac
  awk -v l="$label" -v t="$t" -v m="$m" -v b="$bytes" 'BEGIN { printf "  %-22s %10.1f %14.1f %12.0f\n", l, t / 1000, m / 1024, b / 1024 }'
done
