#!/usr/bin/env bash
# Makes the announcer's kill-streak lines once, as small WAV files in content/audio/ (mono, 16-bit,
# 22050 Hz). The game only reads the files; run this again after changing a line or the voice.
# Needs espeak-ng and sox; installs them (through sudo when not root) only when they are missing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/content/audio"

# Clip name and the words spoken. "triplekilll" keeps the game's three l's.
lines=(
    "announcer_doublekill|Double kill!"
    "announcer_triplekilll|Triple kill!"
    "announcer_quadrakill|Quadra kill!"
    "announcer_pentakill|Penta kill!"
    "announcer_godlike|Godlike!"
)

install_missing() {
    local missing=()
    command -v espeak-ng >/dev/null 2>&1 || missing+=(espeak-ng)
    command -v sox >/dev/null 2>&1 || missing+=(sox)
    ((${#missing[@]} == 0)) && return
    local sudo=()
    [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
    echo "installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# A deep, punchy voice: a low male variant, pitched down a little more, compressed so the line stays
# loud in a busy arena, a touch of room, silence trimmed at both ends and the peak at -3 dBFS.
speak() {
    local name="$1" words="$2" raw
    raw="$(mktemp --suffix=.wav)"
    espeak-ng -v en-us+m3 -s 150 -p 30 -w "$raw" "$words"
    sox "$raw" -r 22050 -c 1 -b 16 "$out/$name.wav" \
        highpass 80 pitch -120 \
        compand 0.005,0.15 6:-60,-60,-30,-14,-8,-6,0,-4 -4 -30 0.02 \
        reverb 20 50 35 100 8 \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% \
        fade q 0.08 reverse fade q 0.005 rate 22050 channels 1 norm -3
    rm -f "$raw"
    printf '%s  %s bytes\n' "$name.wav" "$(stat -c %s "$out/$name.wav")"
}

install_missing
mkdir -p "$out"
for line in "${lines[@]}"; do
    speak "${line%%|*}" "${line#*|}"
done
