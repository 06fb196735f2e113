/*
 * Keeps a list of clips and a playhead, and poses its object from the clip `current` points to.
 * Play selects a clip and applies its first pose, Update moves the playhead through Advance, and
 * End clears the state before reporting the stop. A null `current` means idle.
 */
#include "engine/render/clip_animation.h"

#include <cmath>
#include <cstdio>

#include "engine/time/time.h"

namespace engine {

void ClipAnimation::AddClip(AnimationClip value) {
    // The name is copied because erasing and appending can move clips and leave `current`
    // dangling. Looking it up again lets a replaced clip carry on from the same playhead.
    std::string playing = current ? current->name() : std::string();
    std::erase_if(clips, [&](const AnimationClip& c) { return c.name() == value.name(); });
    clips.push_back(std::move(value));
    current = playing.empty() ? nullptr : GetClip(playing);
}

const AnimationClip* ClipAnimation::GetClip(const std::string& name) const {
    for (const AnimationClip& c : clips)
        if (c.name() == name) return &c;
    return nullptr;
}

bool ClipAnimation::Play() {
    if (clip.empty() && !clips.empty()) return Play(clips.front().name());
    return Play(clip);
}

bool ClipAnimation::Play(const std::string& name) {
    const AnimationClip* found = GetClip(name);
    if (!found) {
        std::fprintf(stderr, "animation: '%s' has no clip '%s'\n", gameObject().name().c_str(), name.c_str());
        return false;
    }
    current = found;
    playhead = 0;
    current->Sample(gameObject(), 0);
    return true;
}

void ClipAnimation::Stop() {
    if (current) End();
}

void ClipAnimation::OnEnable() {
    if (playAutomatically && !clips.empty()) Play();
}

void ClipAnimation::OnDisable() { current = nullptr; }

void ClipAnimation::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ClipAnimation::Advance(float dt) {
    if (!current) return;
    playhead += dt;
    float length = current->duration();
    bool ended = current->wrapMode() == AnimationClip::WrapMode::Once && playhead >= length;
    // With length 2, a playhead of 5.5 wraps to 1.5, so overshoot is kept; length 0 is held at 0
    // because fmod by zero gives NaN.
    if (current->wrapMode() == AnimationClip::WrapMode::Loop)
        playhead = length > 0 ? std::fmod(playhead, length) : 0;
    current->Sample(gameObject(), ended ? length : playhead);
    if (ended) End();
}

void ClipAnimation::End() {
    // State is cleared before the event, so a handler may call Play without its new clip being
    // wiped afterwards.
    std::string name = current->name();
    current = nullptr;
    playhead = 0;
    stoppedEvent.Raise(name);
}

}  // namespace engine
