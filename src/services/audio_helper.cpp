/*
 * Plays a clip on the object's source and ties a one-shot object's lifetime to that playback
 * through a coroutine.
 */
#include "services/audio_helper.h"

#include "engine/object/scene.h"

using namespace engine;

namespace game {

void AudioHelper::Awake() {
    if (!m_source) m_source = GetComponent<AudioSource>();
}

void AudioHelper::Play(AudioClipPtr clip, bool loop) {
    if (AudioSource* source = m_source.get()) {
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        source->Play();
    }
    // Any earlier wait is cancelled first; otherwise a one-shot restarted as a loop would still be
    // destroyed by the old routine.
    StopCoroutine(lifetime);
    if (!loop) lifetime = StartCoroutine(DestroyWhenDone());
}

Routine AudioHelper::DestroyWhenDone() {
    // A source that has gone away counts as finished, so the object is still removed.
    auto playing = [this] { return m_source && m_source->isPlaying(); };
    if (playing()) co_await WaitWhile(playing);
    Destroy(gameObject());
}

}  // namespace game
