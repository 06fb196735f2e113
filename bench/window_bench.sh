#!/bin/sh
# The window's figures: start-up to the first frame shown (the median of several launches, each timed by the
# game from its main function to the first frame it presents) and the frame times and pixels drawn of a
# fixed-step run. Runs under a virtual display when there is none.
# usage: bench/window_bench.sh GAME PROFILE_DIR
set -eu
game=$1
profile=$2
launches=5

if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1 && [ -z "${WINDOW_BENCH_DISPLAY:-}" ]; then
    exec env WINDOW_BENCH_DISPLAY=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

times=""
i=0
while [ "$i" -lt "$launches" ]; do
    ms=$("$game" --bench-frames 1 --seed 3 --data-dir "$profile" 2>/dev/null |
        sed -n 's/^first frame presented \([0-9.]*\) ms.*/\1/p')
    times="$times $ms"
    i=$((i + 1))
done
median=$(printf '%s\n' $times | sort -n | sed -n "$(((launches + 1) / 2))p")
echo "start-up to the first frame, $launches launches: median $median ms (each:$times)"
"$game" --bench-frames 600 --seed 3 --data-dir "$profile" 2>/dev/null
