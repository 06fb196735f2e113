#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/object/component.h"

namespace engine {

// Plays one clip, non-positional (the same on both sides wherever the object is). While the source is
// enabled and its object active it holds a voice of the engine's mixer; switched off it stops and lets the
// voice go, and switched on again it waits, stopped, for the next Play. Settings may be changed at any time
// and are kept while the source is off.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return currentClip; }
    // Replaces the clip; playback stops and rewinds. Null makes the source silent.
    void SetClip(AudioClipPtr value);
    bool loop() const { return looping; }
    // A looping source starts over at the clip's end; any other stops there. Takes effect at once.
    void SetLoop(bool value);
    float volume() const { return gain; }
    // Gain in [0, 1]; out-of-range values are clamped and NaN is 0. Playback goes on at volume 0.
    void SetVolume(float value);

    // Plays the clip from its beginning. With no clip nothing plays and isPlaying() stays false; a source
    // that is off refuses (one stderr line).
    void Play();
    // Stops and rewinds.
    void Stop();
    // True from Play until Stop, the end of a one-shot clip, or the source being switched off. It changes
    // between frames (and on the game's own calls), never in the middle of one.
    bool isPlaying() const;
    // Seconds into the clip of the playback position; 0 when stopped.
    float time() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    AudioMixer* mixer = nullptr;  // set while a voice is held
    int voice = AudioMixer::NO_VOICE;
    AudioClipPtr currentClip;
    bool looping = false;
    float gain = 1;
};

}  // namespace engine
