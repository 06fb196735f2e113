/*
 * Mixes the playing voices into one float buffer that an audio device can pull from another
 * thread. State is held twice: voices, guarded by the lock, is what Mix reads and advances, while
 * views is the control side's copy, which Held, IsPlaying and Position read without locking.
 * Control calls change the channel under the lock and then its view, and Update copies the mixer's
 * progress back into the views. With no device attached, Update moves the cursors itself, so
 * sounds still run and end.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float KNEE = 0.5f;
// Voices reserved up front so the list rarely grows (under the lock) while a device is mixing.
constexpr size_t RESERVED_VOICES = 64;

struct StereoFrame {
    float left;
    float right;
};

// The clip's frame at a fractional position, linearly interpolated; the frame after the last is the first
// for a loop, the last itself otherwise.
StereoFrame ReadFrame(const AudioClip& clip, double cursor, bool loop) {
    // At cursor 9.25 in a clip of 10 frames, a loop blends three quarters of frame 9 with one
    // quarter of frame 0; without looping both ends are frame 9.
    const int i0 = static_cast<int>(cursor);
    int i1 = i0 + 1;
    if (i1 >= clip.frames()) i1 = loop ? 0 : i0;
    const float t = static_cast<float>(cursor - i0);
    auto at = [&](int channel) {
        float a = clip.Sample(i0, channel);
        return a + (clip.Sample(i1, channel) - a) * t;
    };
    float left = at(0);
    return {left, clip.channels() == 2 ? at(1) : left};
}

float SafeVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

AudioMixer::AudioMixer() {
    voices.reserve(RESERVED_VOICES);
    views.reserve(RESERVED_VOICES);
}

// A released index is refused here until Acquire hands it out again, which turns calls on it into
// no-ops.
bool AudioMixer::Held(int voice) const {
    return voice >= 0 && voice < static_cast<int>(views.size()) && views[static_cast<size_t>(voice)].held;
}

// Reuses the last released index before growing. Only growth takes the lock, because it may move
// the channels Mix is reading; a reused channel was already reset by Release.
int AudioMixer::Acquire() {
    int voice;
    if (!freeVoices.empty()) {
        voice = freeVoices.back();
        freeVoices.pop_back();
    } else {
        std::lock_guard guard(lock);
        voices.emplace_back();
        views.emplace_back();
        voice = static_cast<int>(voices.size()) - 1;
    }
    views[static_cast<size_t>(voice)] = View{true, false, 0};
    return voice;
}

void AudioMixer::Release(int voice) {
    if (!Held(voice)) return;
    AudioClipPtr dropped;  // freed after the lock is let go
    {
        std::lock_guard guard(lock);
        Channel& c = voices[static_cast<size_t>(voice)];
        dropped = std::move(c.clip);
        c = Channel{};
    }
    views[static_cast<size_t>(voice)] = View{};
    freeVoices.push_back(voice);
}

void AudioMixer::SetClip(int voice, AudioClipPtr clip) {
    if (!Held(voice)) return;
    {
        std::lock_guard guard(lock);
        Channel& c = voices[static_cast<size_t>(voice)];
        std::swap(c.clip, clip);  // the old clip leaves with `clip`, outside the lock
        c.playing = false;
        c.cursor = 0;
    }
    View& v = views[static_cast<size_t>(voice)];
    v.playing = false;
    v.seconds = 0;
}

void AudioMixer::SetLoop(int voice, bool loop) {
    if (!Held(voice)) return;
    std::lock_guard guard(lock);
    voices[static_cast<size_t>(voice)].loop = loop;
}

void AudioMixer::SetVolume(int voice, float volume) {
    if (!Held(voice)) return;
    std::lock_guard guard(lock);
    voices[static_cast<size_t>(voice)].volume = SafeVolume(volume);
}

void AudioMixer::Play(int voice) {
    if (!Held(voice)) return;
    bool playing;
    {
        std::lock_guard guard(lock);
        Channel& c = voices[static_cast<size_t>(voice)];
        c.cursor = 0;
        // An empty clip never starts, so Advance is not asked to wrap by a length of zero and
        // ReadFrame has a frame to read.
        c.playing = c.clip && c.clip->frames() > 0;
        playing = c.playing;
    }
    View& v = views[static_cast<size_t>(voice)];
    v.playing = playing;
    v.seconds = 0;
}

void AudioMixer::Stop(int voice) {
    if (!Held(voice)) return;
    {
        std::lock_guard guard(lock);
        Channel& c = voices[static_cast<size_t>(voice)];
        c.playing = false;
        c.cursor = 0;
    }
    View& v = views[static_cast<size_t>(voice)];
    v.playing = false;
    v.seconds = 0;
}

bool AudioMixer::IsPlaying(int voice) const {
    return Held(voice) && views[static_cast<size_t>(voice)].playing;
}

float AudioMixer::Position(int voice) const {
    return Held(voice) ? views[static_cast<size_t>(voice)].seconds : 0;
}

// Each index is either held or on the free list, so the difference is the number held.
int AudioMixer::voiceCount() const { return static_cast<int>(views.size() - freeVoices.size()); }

void AudioMixer::Update(float unscaledDeltaTime) {
    // A negative, NaN or infinite step counts as no time, so cursors cannot run backwards or
    // become invalid.
    const double dt = std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0 ? unscaledDeltaTime : 0.0;
    std::lock_guard guard(lock);
    for (size_t i = 0; i < voices.size(); ++i) {
        Channel& c = voices[i];
        // With a device attached, Mix moves the cursors, and advancing here too would count the
        // time twice. Cursors are in clip frames: 0.5 seconds at 44100 Hz adds 22050.
        if (!device && c.playing) Advance(c, dt * c.clip->sampleRate());
        views[i].playing = c.playing;
        views[i].seconds = c.clip ? static_cast<float>(c.cursor / c.clip->sampleRate()) : 0.0f;
    }
}

void AudioMixer::AttachDevice(int sampleRate) {
    if (sampleRate <= 0) return;
    std::lock_guard guard(lock);
    outputRate = sampleRate;
    device = true;
}

void AudioMixer::DetachDevice() {
    std::lock_guard guard(lock);
    device = false;
}

bool AudioMixer::deviceAttached() const {
    std::lock_guard guard(lock);
    return device;
}

void AudioMixer::Advance(Channel& c, double clipFrames) {
    if (!c.playing) return;
    const double length = c.clip->frames();
    c.cursor += clipFrames;
    if (c.cursor < length) return;
    if (c.loop) {
        // Keeps the overshoot so the loop stays in time: with a length of 100, a cursor of 98
        // moved by 5 goes to 103 and wraps to 3.
        c.cursor = std::fmod(c.cursor, length);
    } else {
        c.playing = false;
        c.cursor = 0;
    }
}

void AudioMixer::MixVoice(Channel& c, float* out, int frames, int channels) const {
    // Clip frames per output frame, which keeps the pitch when the rates differ: a 22050 Hz clip
    // on a 44100 Hz device steps by 0.5.
    const double step = static_cast<double>(c.clip->sampleRate()) / outputRate;
    if (c.volume <= 0) {  // silent, but time goes on
        Advance(c, step * frames);
        return;
    }
    // A one-shot clip may end partway through the buffer; the rest of the buffer then keeps what
    // the other voices added.
    for (int i = 0; i < frames && c.playing; ++i) {
        StereoFrame f = ReadFrame(*c.clip, c.cursor, c.loop);
        float* o = out + static_cast<ptrdiff_t>(i) * channels;
        if (channels == 1) {
            o[0] += 0.5f * (f.left + f.right) * c.volume;
        } else {
            // Outputs beyond the first two channels get nothing from any voice and stay at the
            // zero Mix filled in.
            o[0] += f.left * c.volume;
            o[1] += f.right * c.volume;
        }
        Advance(c, step);
    }
}

void AudioMixer::Mix(float* out, int frames, int channels) {
    if (!out || frames <= 0 || channels <= 0) return;
    float* end = out + static_cast<ptrdiff_t>(frames) * channels;
    std::fill(out, end, 0.0f);
    {
        std::lock_guard guard(lock);
        for (Channel& c : voices)
            if (c.playing) MixVoice(c, out, frames, channels);
    }
    // Clipping has to run on the finished sum, as voices within range can exceed it together. It
    // touches only the caller's buffer, so the lock is already released.
    std::transform(out, end, out, SoftClip);
}

float AudioMixer::SoftClip(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= KNEE) return x;
    // The curve meets the straight part at KNEE with the same slope and levels off at 1: an input
    // of 1 gives 0.5 + 0.5 * tanh(1), about 0.88.
    const float bent = KNEE + (1 - KNEE) * std::tanh((magnitude - KNEE) / (1 - KNEE));
    return std::copysign(bent, x);
}

}  // namespace engine
