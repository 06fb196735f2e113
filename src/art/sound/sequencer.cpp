#include "art/sound/sequencer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <tuple>

#include "engine/audio/audio_clip.h"

namespace game {

using namespace engine;

namespace {
constexpr double RATE = AudioClip::DEFAULT_SAMPLE_RATE;
// Echo repeats quieter than this share of the first are left out; a feedback near 1 still stops.
constexpr float ECHO_FLOOR = 0.02f;
constexpr int MAX_ECHOES = 12;

long long FrameAt(double beats, double secondsPerBeat) { return std::llround(beats * secondsPerBeat * RATE); }

// Adds `gain` times `sound` into `bus` from frame `start`; a loop (`wrap`) carries what passes its end on
// at its start, a one-shot's bus is long enough already.
void AddInto(std::vector<float>& bus, const std::vector<float>& sound, long long start, float gain,
             bool wrap) {
    if (bus.empty() || gain == 0) return;
    const long long size = static_cast<long long>(bus.size());
    if (wrap) {
        size_t at = static_cast<size_t>(((start % size) + size) % size);
        for (float s : sound) {
            bus[at] += gain * s;
            if (++at == bus.size()) at = 0;
        }
        return;
    }
    for (size_t i = 0; i < sound.size() && start + static_cast<long long>(i) < size; ++i)
        bus[static_cast<size_t>(start) + i] += gain * sound[i];
}

int EchoCount(float feedback) {
    int count = 1;
    for (float level = feedback; level >= ECHO_FLOOR && count < MAX_ECHOES; level *= feedback) ++count;
    return count;
}

// The pattern's timing in frames and what it needs to know about its notes.
struct Layout {
    explicit Layout(const NotePattern& pattern)
        : pattern(pattern),
          secondsPerBeat(60.0 / pattern.bpm),
          loop(pattern.loopBeats > 0),
          feedback(std::clamp(pattern.echoFeedback, 0.0f, 0.95f)),
          echoDelay(std::max(0LL, FrameAt(pattern.echoBeats, secondsPerBeat))) {
        const bool sends = std::any_of(pattern.instruments.begin(), pattern.instruments.end(),
                                       [](const Instrument& i) { return i.echo > 0; });
        echoes = sends && echoDelay > 0 ? EchoCount(feedback) : 0;
    }

    bool Playable(const NotePattern::Note& note) const {
        return note.instrument >= 0 && note.instrument < static_cast<int>(pattern.instruments.size());
    }
    const Instrument& InstrumentOf(const NotePattern::Note& note) const {
        return pattern.instruments[static_cast<size_t>(note.instrument)];
    }
    float HeldSeconds(const NotePattern::Note& note) const {
        return static_cast<float>(note.length * secondsPerBeat);
    }
    long long StartFrame(const NotePattern::Note& note) const {
        const long long frame = FrameAt(note.start, secondsPerBeat);
        return loop ? frame : std::max(0LL, frame);  // a one-shot cannot start before its beginning
    }
    // A loop's exact length; a one-shot lasts until its last note and that note's echoes have died away.
    size_t Frames() const {
        if (loop) return static_cast<size_t>(std::max(0LL, FrameAt(pattern.loopBeats, secondsPerBeat)));
        long long end = 0;
        for (const NotePattern::Note& note : pattern.notes)
            if (Playable(note))
                end = std::max(
                    end, StartFrame(note) +
                             std::llround(InstrumentOf(note).RenderedSeconds(HeldSeconds(note)) * RATE));
        return static_cast<size_t>(end > 0 ? end + echoes * echoDelay : 0);
    }

    const NotePattern& pattern;
    double secondsPerBeat;
    bool loop;
    float feedback;
    long long echoDelay;
    int echoes = 0;
};

// Renders each distinct note once: music repeats the same notes over and over, and a note's velocity only
// scales it, so it is applied when mixing.
class NoteCache {
public:
    explicit NoteCache(const Layout& layout) : layout(layout) {}

    const std::vector<float>& Get(const NotePattern::Note& note) {
        const float held = layout.HeldSeconds(note);
        auto [it, added] = notes.try_emplace({note.instrument, note.pitch, held});
        if (added) {
            const auto seed = static_cast<std::uint32_t>(notes.size());
            layout.InstrumentOf(note).Render(Sequencer::Frequency(note.pitch), held, 1, seed, it->second);
        }
        return it->second;
    }

private:
    const Layout& layout;
    std::map<std::tuple<int, float, float>, std::vector<float>> notes;
};
}  // namespace

float Sequencer::Frequency(float pitch) { return 440.0f * std::exp2((pitch - 69.0f) / 12.0f); }

std::vector<float> Sequencer::Render(const NotePattern& pattern) {
    if (!(pattern.bpm > 0)) return {};
    const Layout layout(pattern);
    std::vector<float> dry(layout.Frames());
    std::vector<float> send(layout.echoes > 0 ? dry.size() : 0);
    NoteCache cache(layout);
    int skipped = 0;
    for (const NotePattern::Note& note : pattern.notes) {
        if (!layout.Playable(note)) {
            ++skipped;
            continue;
        }
        const std::vector<float>& sound = cache.Get(note);
        const float velocity = std::clamp(note.velocity, 0.0f, 1.0f);
        AddInto(dry, sound, layout.StartFrame(note), velocity, layout.loop);
        AddInto(send, sound, layout.StartFrame(note), velocity * layout.InstrumentOf(note).echo, layout.loop);
    }
    if (skipped > 0) std::fprintf(stderr, "sound: %d notes name no instrument and stay silent\n", skipped);

    float level = 1;
    for (int k = 1; k <= layout.echoes; ++k, level *= layout.feedback)
        AddInto(dry, send, k * layout.echoDelay, level, layout.loop);
    return dry;
}

}  // namespace game
