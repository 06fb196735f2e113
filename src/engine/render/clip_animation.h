#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/render/animation_clip.h"

namespace engine {

// Plays simple clips (AnimationClip) on its object: a star's spin, a boss's blood splash, a banner's pop.
// One clip plays at a time. Playing a clip poses the object at the clip's start at once; each Update then
// advances it by the frame time (scaled, or unscaled with `useUnscaledTime`) and poses it again. A Once
// clip ends on its last pose; a Loop clip wraps until stopped.
class ClipAnimation : public Component {
public:
    // The clip Play() and playAutomatically use; the first clip added when empty.
    std::string clip;
    // Plays `clip` whenever the component is switched on (its object activated).
    bool playAutomatically = true;
    bool useUnscaledTime = false;

    // Adds a clip, replacing one of the same name.
    void AddClip(AnimationClip value);
    // The clip of that name, or null.
    const AnimationClip* GetClip(const std::string& name) const;
    int clipCount() const { return static_cast<int>(clips.size()); }

    // Starts the default clip / the named one from its beginning, replacing (without stoppedEvent) whatever
    // was playing. False, with one stderr line, when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    // Stops the playing clip where it stands (the pose is kept) and raises stoppedEvent; ignored when idle.
    void Stop();

    bool isPlaying() const { return current != nullptr; }
    bool IsPlaying(const std::string& name) const { return current && current->name() == name; }
    // Seconds into the playing clip (wrapped for a loop); 0 when idle.
    float time() const { return current ? playhead : 0; }

    // Raised with the clip's name when a clip stops playing: at the end of a Once clip or by Stop.
    Event<const std::string&> stoppedEvent;

protected:
    void OnEnable() override;
    // Switching the animation off stops it silently where it stands.
    void OnDisable() override;
    void Update() override;

private:
    void Advance(float dt);
    void End();

    std::vector<AnimationClip> clips;
    const AnimationClip* current = nullptr;  // points into `clips`, reset whenever the list changes
    float playhead = 0;
};

}  // namespace engine
