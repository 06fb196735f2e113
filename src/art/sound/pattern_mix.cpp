/*
 * Lays a pattern's notes on a frame grid once, then adds stretches of the resulting mix into
 * caller buffers on demand. The constructor fixes tempo, echo count, sound groups and total size;
 * MixInto later walks the groups, visits the dry notes and their echoes through ForEachPlacement,
 * and lets ForEachPiece cut those placements to the window. The groups hold pointers into the
 * pattern's notes, so the pattern must stay unchanged as well as alive. MixInto reuses one member
 * buffer, so calls on the same mix must not overlap.
 */
#include "art/sound/pattern_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/sound/sequencer.h"
#include "engine/audio/audio_clip.h"

namespace game {

using namespace engine;

namespace {
constexpr double RATE = AudioClip::DEFAULT_SAMPLE_RATE;
// Echo repeats quieter than this share of the first are left out; a feedback near 1 still stops.
constexpr float ECHO_FLOOR = 0.02f;
constexpr int MAX_ECHOES = 12;

long long FrameAt(double beats, double secondsPerBeat) { return std::llround(beats * secondsPerBeat * RATE); }

int EchoCount(float feedback) {
    int count = 1;
    // The first repeat is counted whatever the feedback. Feedback 0.35 gives levels 0.35, 0.1225
    // and 0.043 above the floor and 0.015 below it, so four echoes; 0.95 stops at twelve.
    for (float level = feedback; level >= ECHO_FLOOR && count < MAX_ECHOES; level *= feedback) ++count;
    return count;
}
}  // namespace

PatternMix::PatternMix(const NotePattern& pattern)
    : pattern(pattern),
      secondsPerBeat(pattern.bpm > 0 ? 60.0 / pattern.bpm : 0),
      loop(pattern.loopBeats > 0),
      feedback(std::clamp(pattern.echoFeedback, 0.0f, 0.95f)),
      echoDelay(std::max(0LL, FrameAt(pattern.echoBeats, secondsPerBeat))) {
    // Written as a negated test so a NaN tempo is turned away too; size stays 0 and MixInto then
    // does nothing.
    if (!(pattern.bpm > 0)) return;
    const bool sends = std::any_of(pattern.instruments.begin(), pattern.instruments.end(),
                                   [](const Instrument& i) { return i.echo > 0; });
    echoes = sends && echoDelay > 0 ? EchoCount(feedback) : 0;
    std::map<Key, std::uint32_t> seeds;
    long long skipped = 0;
    for (const NotePattern::Note& note : pattern.notes) {
        if (!Playable(note)) {
            ++skipped;
            continue;
        }
        const Key key{note.instrument, note.pitch, HeldSeconds(note)};
        // The map's size is read before the insertion, so distinct sounds get seeds 1, 2, 3 in
        // note order, and a repeated sound finds its earlier seed.
        auto [seed, added] = seeds.try_emplace(key, static_cast<std::uint32_t>(seeds.size() + 1));
        groups[key].seed = seed->second;
        groups[key].notes.push_back(&note);
    }
    if (skipped > 0) std::fprintf(stderr, "sound: %lld notes name no instrument and stay silent\n", skipped);
    // Needs echoes to be set already, because a one-shot's length includes the echo tail.
    size = static_cast<long long>(frames());
}

bool PatternMix::Playable(const NotePattern::Note& note) const {
    return note.instrument >= 0 && note.instrument < static_cast<int>(pattern.instruments.size());
}

// Does no range check, so call it only for notes that passed Playable.
const Instrument& PatternMix::InstrumentOf(const NotePattern::Note& note) const {
    return pattern.instruments[static_cast<size_t>(note.instrument)];
}

float PatternMix::HeldSeconds(const NotePattern::Note& note) const {
    return static_cast<float>(note.length * secondsPerBeat);
}

long long PatternMix::StartFrame(const NotePattern::Note& note) const {
    const long long frame = FrameAt(note.start, secondsPerBeat);
    return loop ? frame : std::max(0LL, frame);  // a one-shot cannot start before its beginning
}

size_t PatternMix::frames() const {
    if (!(pattern.bpm > 0)) return 0;
    if (loop) return static_cast<size_t>(std::max(0LL, FrameAt(pattern.loopBeats, secondsPerBeat)));
    long long end = 0;
    for (const NotePattern::Note& note : pattern.notes)
        if (Playable(note))
            end =
                std::max(end, StartFrame(note) +
                                  std::llround(InstrumentOf(note).RenderedSeconds(HeldSeconds(note)) * RATE));
    return static_cast<size_t>(end > 0 ? end + echoes * echoDelay : 0);
}

template <class Place>
void PatternMix::ForEachPlacement(const Group& group, Place place) const {
    for (const NotePattern::Note* note : group.notes) {
        const float velocity = std::clamp(note->velocity, 0.0f, 1.0f);
        const long long start = StartFrame(*note);
        place(start, velocity);
        float level = velocity * InstrumentOf(*note).echo;
        for (int k = 1; k <= echoes && level != 0; ++k, level *= feedback)
            place(start + k * echoDelay, level);
    }
}

template <class Add>
void PatternMix::ForEachPiece(long long start, long long length, long long from, long long count,
                              Add add) const {
    if (!loop) {
        const long long lo = std::max(start, from), hi = std::min({start + length, from + count, size});
        if (lo < hi) add(lo - start, lo - from, hi - lo);
        return;
    }
    // A loop's sound runs on from `at` and wraps round its end, as often as it is longer than the loop, so
    // frame f of the window meets the sound once per lap: at f, f + size, f + 2 size... of the unwrapped run.
    const long long at = ((start % size) + size) % size;
    // With size 100, a 30-frame sound at 90 and the window 0 to 50, lap 0 finds nothing; lap 1
    // compares frames 100 to 150 with the run 90 to 120 and adds 20 frames from sound offset 10 at
    // window offset 0.
    for (long long lap = 0; from + lap * size < at + length; ++lap) {
        const long long lo = std::max(at, from + lap * size),
                        hi = std::min(at + length, from + count + lap * size);
        if (lo < hi) add(lo - at, lo - from - lap * size, hi - lo);
    }
}

void PatternMix::MixInto(size_t from, std::span<float> window) {
    // An empty mix must stop here, since ForEachPiece takes a remainder by size for loops.
    if (window.empty() || size == 0) return;
    const long long first = static_cast<long long>(from), count = static_cast<long long>(window.size());
    for (const auto& [key, group] : groups) {
        const auto& [instrument, pitch, held] = key;
        const Instrument& voice = InstrumentOf(*group.notes.front());
        const long long length = static_cast<long long>(voice.RenderedFrames(held));
        long long needed = 0;  // the sound's frames up to the last one this window uses
        ForEachPlacement(group, [&](long long start, float gain) {
            if (gain == 0) return;
            ForEachPiece(start, length, first, count,
                         [&](long long in, long long, long long n) { needed = std::max(needed, in + n); });
        });
        if (needed == 0) continue;
        // Rendered at full velocity with the gain applied while adding, so one rendering serves
        // loud notes, soft notes and echoes alike. It starts at the sound's first frame even when
        // the window needs only a later part.
        voice.Render(Sequencer::Frequency(pitch), held, 1, group.seed, sound, static_cast<size_t>(needed));
        ForEachPlacement(group, [&](long long start, float gain) {
            if (gain == 0) return;
            ForEachPiece(start, length, first, count, [&](long long in, long long out, long long n) {
                const float* s = sound.data() + in;
                float* w = window.data() + out;
                for (long long i = 0; i < n; ++i) w[i] += gain * s[i];
            });
        });
    }
}

}  // namespace game
