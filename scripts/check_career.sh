#!/usr/bin/env bash
# Checks that a career loses nothing across a stop: plays MATCHES matches in one run of the simulator, and
# the same career in two runs of MATCHES/2 on one data directory (the second continues from the profile
# and the report the first kept there), and fails unless both print the same career (the machine's time
# apart). Usage: check_career.sh [SIM] [MATCHES] [SEED] (defaults: build/release/reefblade-sim, 200, 1).
# It takes about a minute for 200 matches on the optimised build.
set -euo pipefail
sim="${1:-$(dirname "$0")/../build/release/reefblade-sim}"
matches="${2:-200}"
seed="${3:-1}"
half=$((matches / 2))
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

without_wall_time() { sed -E 's/,"wallMs":[-0-9.eE+]+//'; }

"$sim" --career "$matches" --seed "$seed" --json --data-dir "$work/whole" | without_wall_time >"$work/whole.json"
{
    "$sim" --career "$half" --seed "$seed" --json --data-dir "$work/halves" | without_wall_time | sed '$d'
    "$sim" --career "$((matches - half))" --seed "$seed" --json --data-dir "$work/halves" | without_wall_time
} >"$work/halves.json"

if ! cmp -s "$work/whole.json" "$work/halves.json"; then
    echo "check_career: $half + $((matches - half)) matches differ from one career of $matches:" >&2
    diff "$work/whole.json" "$work/halves.json" | head -5 >&2
    exit 1
fi
echo "check_career: $half + $((matches - half)) matches on one profile report what one career of $matches does"
