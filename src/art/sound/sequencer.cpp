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

// The notes of a pattern grouped by their sound: music repeats the same notes over and over, and a note's
// velocity only scales it, so each distinct sound is rendered once, mixed in wherever it plays, and let go
// before the next one is rendered (only one note's samples are held beside the bus). Each sound keeps the
// noise seed of its first appearance in the pattern, whatever order the groups are mixed in.
class NoteGroups {
public:
    using Key = std::tuple<int, float, float>;  // instrument, pitch, held seconds

    explicit NoteGroups(const Layout& layout) {
        std::map<Key, std::uint32_t> seeds;
        for (const NotePattern::Note& note : layout.pattern.notes) {
            if (!layout.Playable(note)) continue;
            const Key key{note.instrument, note.pitch, layout.HeldSeconds(note)};
            auto [seed, added] = seeds.try_emplace(key, static_cast<std::uint32_t>(seeds.size() + 1));
            groups[key].seed = seed->second;
            groups[key].notes.push_back(&note);
        }
    }

    struct Group {
        std::uint32_t seed = 0;
        std::vector<const NotePattern::Note*> notes;
    };
    const std::map<Key, Group>& all() const { return groups; }

private:
    std::map<Key, Group> groups;
};

// Mixes every place a sound plays into the bus: the dry note, then its echoes (each `feedback` times the
// one before, the first at the instrument's echo share), a loop's carried round past its end.
void MixGroup(const Layout& layout, const NoteGroups::Group& group, const std::vector<float>& sound,
              std::vector<float>& bus) {
    for (const NotePattern::Note* note : group.notes) {
        const float velocity = std::clamp(note->velocity, 0.0f, 1.0f);
        const long long start = layout.StartFrame(*note);
        AddInto(bus, sound, start, velocity, layout.loop);
        float level = velocity * layout.InstrumentOf(*note).echo;
        for (int k = 1; k <= layout.echoes && level != 0; ++k, level *= layout.feedback)
            AddInto(bus, sound, start + k * layout.echoDelay, level, layout.loop);
    }
}
}  // namespace

float Sequencer::Frequency(float pitch) { return 440.0f * std::exp2((pitch - 69.0f) / 12.0f); }

std::vector<float> Sequencer::Render(const NotePattern& pattern) {
    if (!(pattern.bpm > 0)) return {};
    const Layout layout(pattern);
    const auto skipped =
        std::count_if(pattern.notes.begin(), pattern.notes.end(),
                      [&layout](const NotePattern::Note& note) { return !layout.Playable(note); });
    if (skipped > 0)
        std::fprintf(stderr, "sound: %lld notes name no instrument and stay silent\n",
                     static_cast<long long>(skipped));
    std::vector<float> bus(layout.Frames());
    std::vector<float> sound;
    const NoteGroups groups(layout);
    for (const auto& [key, group] : groups.all()) {
        const auto& [instrument, pitch, held] = key;
        layout.InstrumentOf(*group.notes.front()).Render(Frequency(pitch), held, 1, group.seed, sound);
        MixGroup(layout, group, sound, bus);
    }
    return bus;
}

}  // namespace game
