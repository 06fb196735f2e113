#pragma once

#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine_subsystem.h"

namespace engine {

// Mixes every playing voice into the buffers an audio device asks for. Each enabled AudioSource holds one
// voice; the engine owns the mixer.
//
// Threads: the game thread owns the voices (Acquire/Release and the clip, loop, volume, play and stop
// calls); an audio backend calls Mix from its own callback thread. Both work on one voice list guarded by
// a mutex: a game call holds it for a few assignments, Mix for one buffer. Mix neither allocates nor frees
// (a voice lets go of its clip only on the game thread, outside the lock), so the callback is real-time
// safe once the voice list has reached its size.
//
// Playback clock: while a device is attached, voices advance by the frames Mix actually produced; without
// one (headless runs and tests) Update advances them by each frame's unscaled time, so a one-shot ends after
// its length of game time either way. What the game reads (IsPlaying, Position) is a snapshot that Update
// takes once per frame and the game's own calls amend, so it never changes in the middle of a frame.
class AudioMixer : public EngineSubsystem<AudioMixer> {
public:
    // What an owner keeps while it holds no voice.
    static constexpr int NO_VOICE = -1;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // --- Game thread. A call on a voice that is not held is ignored (reads give false / 0).
    // A stopped voice with no clip, volume 1, not looping; hold it until Release.
    int Acquire();
    // Stops the voice and frees it, and its hold on its clip, for reuse.
    void Release(int voice);
    // Sets the voice's clip; playback stops and rewinds. A null clip plays nothing.
    void SetClip(int voice, AudioClipPtr clip);
    void SetLoop(int voice, bool loop);
    // Gain in [0, 1]; out-of-range values are clamped and NaN is 0. A silent voice still advances.
    void SetVolume(int voice, float volume);
    // Starts the clip from its beginning; without a clip (or with an empty one) the voice stays stopped.
    void Play(int voice);
    // Stops and rewinds.
    void Stop(int voice);
    // Whether the voice is playing, as of this frame.
    bool IsPlaying(int voice) const;
    // The playback position in seconds into the clip, as of this frame (0 when stopped).
    float Position(int voice) const;
    // Voices currently held.
    int voiceCount() const;

    // Called by the engine at the start of each frame with its unscaled time: advances the voices when no
    // device is attached, then refreshes the snapshot the game reads.
    void Update(float unscaledDeltaTime);

    // --- Backend. From now on Mix drives playback at `sampleRate` output frames per second (clips at other
    // rates are resampled). Detach before the engine is destroyed; a non-positive rate is refused.
    void AttachDevice(int sampleRate);
    // Back to the headless clock.
    void DetachDevice();
    bool deviceAttached() const;

    // --- Audio thread. Overwrites `frames` interleaved frames of `channels` samples at `out` with the sum of
    // every playing voice times its volume: mono clips go to both sides, stereo clips are folded for a mono
    // output, channels past the second stay silent, and the sum is soft-clipped into [-1, 1].
    void Mix(float* out, int frames, int channels);

    // The limiter on the summed signal: unchanged within ±0.5, bending smoothly towards ±1 beyond.
    static float SoftClip(float x);

private:
    // What the mixing side knows of a voice; guarded by `lock`.
    struct Channel {
        AudioClipPtr clip;
        double cursor = 0;  // in clip frames; below clip->frames() while playing
        float volume = 1;
        bool loop = false;
        bool playing = false;
    };
    // What the game side reads; touched by the game thread only.
    struct View {
        bool held = false;
        bool playing = false;
        float seconds = 0;
    };

    bool Held(int voice) const;
    // Moves the cursor by `clipFrames`, wrapping a loop and stopping (rewound) a one-shot at its end.
    static void Advance(Channel& c, double clipFrames);
    void MixVoice(Channel& c, float* out, int frames, int channels) const;

    mutable std::mutex lock;
    std::vector<Channel> voices;
    std::vector<View> views;
    std::vector<int> freeVoices;  // game thread only
    int outputRate = AudioClip::DEFAULT_SAMPLE_RATE;
    bool device = false;
};

}  // namespace engine
