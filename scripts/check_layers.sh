#!/usr/bin/env bash
# Fails on any #include of src/ that goes against the layer order, printing each offending line as
# file:line: text. Usage: check_layers.sh [SRC_DIR] (default: the src/ beside this script).
#
# Bottom up: engine, sdk, model, services, core, ui, modes, art, scenes, sim; a layer includes its own
# folder and those below it. backends/ sits on the engine alone, app/ may include anything, and no SDL
# header is included outside backends/ and app/. Inside the engine, engine.h (the whole engine) is included
# by engine.cpp alone, and the render system knows nothing of the UI widgets drawn through it.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"

order=(engine sdk model services core ui modes art scenes sim)
declare -A allowed
below=""
for layer in "${order[@]}"; do
    below="$below $layer"
    allowed[$layer]="$below"
done
allowed[backends]="engine backends"

failures=0
report() {
    echo "$1: $2"
    failures=$((failures + 1))
}

for layer in "${!allowed[@]}"; do
    [ -d "$layer" ] || continue
    while IFS= read -r hit; do
        target=$(sed -E 's/^[^:]+:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$hit")
        [[ " ${allowed[$layer]} " == *" $target "* ]] && continue
        [ -d "$target" ] || continue  # not a layer folder (a system or third-party header)
        report "$hit" "$layer/ may not include $target/"
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$layer" || true)
done

while IFS= read -r hit; do
    report "$hit" "only backends/ and app/ include SDL"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' . | grep -vE '^\./(backends|app)/' || true)

engine_rule() {  # engine_rule FOLDER PATTERN MESSAGE [EXCEPT_FILE]
    while IFS= read -r hit; do
        [ -n "${4:-}" ] && [[ "$hit" == "$4:"* ]] && continue
        report "$hit" "$3"
    done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$2" "$1" 2>/dev/null || true)
}
engine_rule engine 'engine/engine\.h"' "only engine/engine.cpp includes the whole engine" engine/engine.cpp
engine_rule engine/render 'engine/ui/' "the render system may not include the UI widgets"

if [ "$failures" -gt 0 ]; then
    echo "layer check: $failures include(s) against the layer order" >&2
    exit 1
fi
echo "layer check: every include follows the layer order"
