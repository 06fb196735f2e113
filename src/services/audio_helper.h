#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace game {

// Sits on every playing sound object: starts the clip on the object's audio source and, for a one-shot
// clip, removes the object once the source has stopped playing. Looping copies live until their scene ends.
class AudioHelper : public engine::Component {
public:
    // The object's audio source; taken from the object when the template leaves it unset.
    engine::Ref<engine::AudioSource> m_source;

    // Plays `clip` non-positionally (the same on both sides), looping or once, from its beginning. A null
    // clip plays nothing, so a one-shot without a clip removes its object at the end of this frame.
    void Play(engine::AudioClipPtr clip, bool loop);

protected:
    void Awake() override;

private:
    engine::Routine DestroyWhenDone();

    engine::Coroutine lifetime;  // the one-shot's wait, replaced by the next Play
};

}  // namespace game
