#pragma once

#include <vector>

#include "art/sound/instrument.h"

namespace game {

// Notes on a beat grid and the instruments that play them: the table the Sequencer renders.
struct NotePattern {
    struct Note {
        // MIDI note number: 60 is middle C, 69 is A at 440 Hz; fractions bend between semitones.
        float pitch = 60;
        // Where the note starts and how long it is held, in beats.
        float start = 0;
        float length = 1;
        // Index into `instruments`.
        int instrument = 0;
        float velocity = 1;
    };

    float bpm = 120;
    // A loop's length in beats: the clip is exactly this long and whatever rings past its end carries on at
    // its start, so it repeats without a seam. 0 makes a one-shot, as long as its last sound.
    float loopBeats = 0;
    // The echo every instrument sends its `echo` share to: the delay between repeats in beats, and the gain
    // of each repeat relative to the one before.
    float echoBeats = 0.75f;
    float echoFeedback = 0.35f;
    std::vector<Instrument> instruments{};
    std::vector<Note> notes{};
};

}  // namespace game
