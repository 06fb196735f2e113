#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "art/sound/note_pattern.h"

namespace game {

// A note pattern's mix, worked out one window of frames at a time: every note by its instrument on the beat
// grid, plus its echoes, a loop's carried round past its end to its start. Any stretch of the mix can be
// made on its own into a buffer of that stretch's size, so a long loop never has to be held whole as floats.
// Each frame of a window receives the same contributions, added in the same order, as it does in the whole
// mix, so windows laid end to end give exactly the samples of one window covering everything.
class PatternMix {
public:
    // Reads `pattern` (which must outlive the mix). Notes naming no instrument are skipped (one stderr
    // line); a non-positive tempo mixes to nothing.
    explicit PatternMix(const NotePattern& pattern);

    // Frames of the whole mix: a loop's exact length; a one-shot lasts until its last note and that note's
    // echoes have died away.
    size_t frames() const;
    // Adds frames [from, from + window.size()) of the mix, not yet levelled (peaks may pass 1), to `window`;
    // the stretch must lie within frames(). Only the sounds that play in the stretch are rendered.
    void MixInto(size_t from, std::span<float> window);

private:
    // The notes grouped by their sound: music repeats the same notes over and over, and a note's velocity
    // only scales it, so each distinct sound is rendered once per window and mixed in wherever it plays.
    // Each sound keeps the noise seed of its first appearance in the pattern, whatever order the groups are
    // mixed in.
    using Key = std::tuple<int, float, float>;  // instrument, pitch, held seconds
    struct Group {
        std::uint32_t seed = 0;
        std::vector<const NotePattern::Note*> notes;
    };

    bool Playable(const NotePattern::Note& note) const;
    const Instrument& InstrumentOf(const NotePattern::Note& note) const;
    float HeldSeconds(const NotePattern::Note& note) const;
    long long StartFrame(const NotePattern::Note& note) const;
    // Calls place(start frame, gain) for every place the group's sound plays: each note dry, then its echoes
    // (each `feedback` times the one before, the first at the instrument's echo share), in mixing order.
    template <class Place>
    void ForEachPlacement(const Group& group, Place place) const;
    // Calls add(sound offset, window offset, count) for each stretch of a sound `length` frames long
    // placed at `start` that falls in the window [from, from + count), in the order of the sound's frames.
    template <class Add>
    void ForEachPiece(long long start, long long length, long long from, long long count, Add add) const;

    const NotePattern& pattern;
    double secondsPerBeat;
    bool loop;
    float feedback;
    long long echoDelay;
    int echoes = 0;
    long long size = 0;
    std::map<Key, Group> groups;
    std::vector<float> sound;  // the sound being mixed in, reused from one group to the next
};

}  // namespace game
