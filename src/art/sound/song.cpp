/*
 * Parses lines of text steps into timed notes. Arrange goes through the parts in order, ParseLine
 * splits a line into rests, holds and plays, and ParseChord and ParsePitch turn note names into
 * MIDI numbers. A part's index doubles as its instrument index in the result, and note times are
 * worked out in beats from step numbers, so the tempo is passed on untouched.
 */
#include "art/sound/song.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace game {

namespace {
constexpr float SOFT_HIT = 0.5f;

// One step of a line, parsed.
struct Step {
    enum class Kind { Rest, Hold, Play };
    Kind kind = Kind::Rest;
    std::vector<float> pitches;
    float velocity = 1;
};

std::optional<std::vector<float>> ParseChord(const std::string& token) {
    std::vector<float> pitches;
    size_t from = 0;
    // Runs once more when from equals the size, so a trailing plus as in "C4+" yields an empty
    // name and the whole chord is refused.
    while (from <= token.size()) {
        const size_t plus = std::min(token.find('+', from), token.size());
        std::optional<float> pitch = Song::ParsePitch(std::string_view(token).substr(from, plus - from));
        if (!pitch) return std::nullopt;
        pitches.push_back(*pitch);
        from = plus + 1;
    }
    return pitches;
}

std::vector<Step> ParseLine(const Song::Part& part) {
    std::vector<Step> steps;
    std::string text = part.line;
    std::replace(text.begin(), text.end(), '|', ' ');  // bar lines only guide the reader
    std::istringstream words(text);
    for (std::string token; words >> token;) {
        Step step;
        if (token == "-") {
            step.kind = Step::Kind::Hold;
        } else if (token == "x" || token == "o") {
            step = {Step::Kind::Play, {part.hitPitch}, token == "x" ? 1 : SOFT_HIT};
        } else if (token != ".") {
            if (std::optional<std::vector<float>> chord = ParseChord(token))
                step = {Step::Kind::Play, *chord, 1};
            else
                std::fprintf(stderr, "sound: '%s' is no note; played as a rest\n", token.c_str());
        }
        steps.push_back(step);
    }
    return steps;
}
}  // namespace

std::optional<float> Song::ParsePitch(std::string_view name) {
    static constexpr int LETTER_SEMITONE[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = LETTER_SEMITONE[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
    const bool below = at < name.size() && name[at] == '-';
    if (below) ++at;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
    const int octave = (below ? -1 : 1) * (name[at] - '0');
    // F#3 gives 12 * (3 + 1) + 6 = 54, and Cb4 gives 59, just below middle C.
    return static_cast<float>(12 * (octave + 1) + semitone);
}

NotePattern Song::Arrange() const {
    NotePattern pattern{bpm, loopBeats, echoBeats, echoFeedback, {}, {}};
    for (size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        // Added even when the line is empty or the step rate unusable, so later parts keep their
        // instrument index.
        pattern.instruments.push_back(part.instrument);
        const std::vector<Step> steps = ParseLine(part);
        if (steps.empty() || !(part.stepsPerBeat > 0)) continue;
        const float stepBeats = 1 / part.stepsPerBeat;
        const size_t count =
            loopBeats > 0 ? static_cast<size_t>(std::lround(loopBeats * part.stepsPerBeat)) : steps.size();
        std::vector<size_t> held;  // notes that a "-" lengthens
        for (size_t s = 0; s < count; ++s) {
            // In a loop a short line starts over: 16 steps at 4 per beat fill 32 beats in 8
            // passes, and a pass opening with a hold extends the notes that ended the previous
            // one.
            const Step& step = steps[s % steps.size()];
            if (step.kind == Step::Kind::Hold) {
                for (size_t n : held) pattern.notes[n].length += stepBeats;
                continue;
            }
            // A rest has no pitches, so it leaves nothing held and a hold after it does nothing.
            held.clear();
            for (float pitch : step.pitches) {
                held.push_back(pattern.notes.size());
                pattern.notes.push_back({pitch, part.startBeat + static_cast<float>(s) * stepBeats, stepBeats,
                                         static_cast<int>(p), step.velocity * part.velocity});
            }
        }
    }
    return pattern;
}

}  // namespace game
