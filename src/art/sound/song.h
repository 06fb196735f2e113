#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/sound/instrument.h"
#include "art/sound/note_pattern.h"

namespace game {

// A sound written as text: one line of steps per part, each part played by its own instrument, arranged
// into a NotePattern. Tokens of a line, separated by blanks:
//   "C4", "F#3", "Bb2"  a note (octave 4 holds middle C); several joined by '+' sound together ("A3+C4+E4")
//   "x" / "o"           a hit at the part's `hitPitch`, full or half velocity (drums, single effects)
//   "-"                 the notes before are held one more step
//   "."                 a rest
//   "|"                 a bar line, for the reader only (it need not stand apart)
// An unknown token is reported on stderr and played as a rest.
struct Song {
    struct Part {
        Instrument instrument{};
        std::string line{};
        float stepsPerBeat = 2;
        float velocity = 1;
        float hitPitch = 60;
        // Beat where the line begins.
        float startBeat = 0;
    };

    float bpm = 120;
    // Beats of a loop; each line repeats from its start to fill it. 0 makes a one-shot: each line plays once.
    float loopBeats = 0;
    float echoBeats = 0.75f;
    float echoFeedback = 0.35f;
    std::vector<Part> parts{};

    // The notes of every part, instrument i being part i's.
    NotePattern Arrange() const;
    // The MIDI note number of a name such as "C4" (60), "F#3" or "Bb2"; nullopt when it names no note.
    static std::optional<float> ParsePitch(std::string_view name);
};

}  // namespace game
