/*
 * Keeps a clip, a loop flag and a gain for one component and mirrors them into a mixer voice while
 * one is held. Setters store first and forward only if the mixer pointer is set, so OnEnable can
 * hand a fresh voice whatever changed while the source was off.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

AudioSource::~AudioSource() {
    // Normally OnDisable has let the voice go already; this only guards a source freed without hooks.
    if (mixer) mixer->Release(voice);
}

void AudioSource::SetClip(AudioClipPtr value) {
    currentClip = std::move(value);
    if (mixer) mixer->SetClip(voice, currentClip);
}

void AudioSource::SetLoop(bool value) {
    looping = value;
    if (mixer) mixer->SetLoop(voice, looping);
}

void AudioSource::SetVolume(float value) {
    // NaN is caught first because it fails both of clamp's comparisons and would pass through
    // unchanged.
    gain = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (mixer) mixer->SetVolume(voice, gain);
}

void AudioSource::Play() {
    if (!mixer) {
        std::fprintf(stderr, "audio: Play on '%s' refused, its source is switched off\n",
                     gameObject().name().c_str());
        return;
    }
    mixer->Play(voice);
}

void AudioSource::Stop() {
    if (mixer) mixer->Stop(voice);
}

bool AudioSource::isPlaying() const { return mixer && mixer->IsPlaying(voice); }

float AudioSource::time() const { return mixer ? mixer->Position(voice) : 0.0f; }

void AudioSource::OnEnable() {
    mixer = &AudioMixer::Current();
    voice = mixer->Acquire();
    mixer->SetClip(voice, currentClip);
    mixer->SetLoop(voice, looping);
    mixer->SetVolume(voice, gain);
}

void AudioSource::OnDisable() {
    // Nulling the pointer below makes a repeated call, or the destructor, skip a second Release.
    if (!mixer) return;
    mixer->Release(voice);
    mixer = nullptr;
    voice = AudioMixer::NO_VOICE;
}

}  // namespace engine
