#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"

namespace engine {
class ClipWorker;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class AudioHelper;

// Plays the game's music and sound effects by clip name, keeps one music track at a time, throttles the
// most frequent pickup sound and keeps the two player switches (music on, sound on) in the settings store.
// One shared instance survives scene changes; every static operation acts on it and does nothing (or
// answers false / null) while none has registered.
//
// Clips may arrive after the manager starts: a clip worker hands over each clip it finishes at the start of
// the next frame. An effect asked for before its clip is there plays silently (its object is made as for any
// missing clip): heard late, it would no longer match the moment it marks. A music track asked for before
// its clip is there is asked of the worker, if the worker knows it, and starts as soon as the clip arrives,
// since a track plays for a whole scene. Music clips made on such a request are held only while their track
// plays, so only the music of the moment takes memory; the next request makes the clip again.
class SoundManager : public engine::Component {
public:
    // The shared instance: the first manager to wake; a later one never replaces it.
    static inline engine::Ref<SoundManager> s_api;

    // Builds one playable object (an AudioSource and an AudioHelper); every sound is a new copy. When
    // empty, AudioTemplate() is used.
    engine::Prefab m_audioPrefab;
    // Every clip kept for the whole run (given at creation or handed over by the worker unasked); a clip is
    // found by its name.
    std::vector<engine::AudioClipPtr> m_clips;
    // Makes the clips still missing; may be null (then the clips given are all there is).
    std::shared_ptr<engine::ClipWorker> m_clipWorker;
    // The current music track; null once it has ended.
    engine::Ref<engine::AudioSource> m_music;
    // Effect sources created so far, pruned when the sound switch is applied again.
    std::vector<engine::Ref<engine::AudioSource>> m_sounds;
    bool m_musicOn = true;
    bool m_soundOn = true;
    // Minimum game time between two starts of a one-shot effect, by clip name.
    std::map<std::string, float> m_durationConfig;
    // Game time at which each effect was last started, by clip name.
    std::map<std::string, double> m_duration;

    // Music: starts `clipName` when no track is playing, else leaves the current track alone; returns the
    // track's object either way. Effect: a new copy playing the clip, or null when a one-shot comes within
    // its throttle interval. A name with no clip still gives a (silent) object. Volume is 1 when the
    // matching switch is on, else 0. Copies belong to the active scene and end with it.
    static engine::GameObject* PlaySound(const std::string& clipName, bool loop = false, bool music = false);
    // Ends the current music track now; the next music request starts its own.
    static void StopMusic();
    // Silences (volume 0) every sound object present whose clip has this name; the objects stay.
    static void StopSound(const std::string& clipName);
    // Switches effects off or on. With `save` the new state is stored and flushed; without it, muting
    // holds until the next call and unmuting restores both switches from the store. Every live effect
    // then gets the switch's volume.
    static void MuteSound(bool mute, bool save);
    // The same for music; the live track gets the switch's volume.
    static void MuteMusic(bool mute, bool save);
    static bool IsMusicOn();
    static bool IsSoundOn();
    // The first clip of `m_clips` with that name, else the music clip of that name while it plays, or null.
    static engine::AudioClipPtr GetClip(const std::string& clipName);

    // Reads both switches from the store ("music", "sound"; absent means on).
    void LoadCache();
    // Stores both switches as 1 or 0 and flushes the store.
    void SaveCache();

    // The default sound object: "Audio" with an AudioSource and an AudioHelper wired to it.
    static engine::Prefab AudioTemplate();
    // Builds the manager in `scene` with these clips and the default template; it moves itself to the
    // scene kept across loads when it wakes; `worker`, when given, makes the clips that are not there yet.
    // When a manager is already registered, that one is returned unchanged and nothing is built.
    static SoundManager& CreateIn(engine::Scene& scene, std::vector<engine::AudioClipPtr> clips,
                                  std::shared_ptr<engine::ClipWorker> worker = nullptr);

protected:
    void Awake() override;
    // Takes the clips the worker has finished.
    void Update() override;

private:
    engine::GameObject* PlayMusic(const std::string& clipName, bool loop);
    engine::GameObject* PlayEffect(const std::string& clipName, bool loop);
    bool Throttled(const std::string& clipName, double now) const;
    // A new copy of the template playing the clip at volume 1 or 0; null (copy removed, one stderr line)
    // when the template gives no AudioHelper.
    AudioHelper* Spawn(const std::string& clipName, bool loop, bool on);
    engine::AudioClipPtr FindClip(const std::string& clipName) const;
    // Asks the worker for a music clip that is not there; true when it will come.
    bool RequestMusic(const std::string& clipName);
    void TakeClip(engine::AudioClipPtr clip);
    // Sets one switch as both mute operations do: stored, muted for now, or restored from the store.
    void ApplySwitch(bool& on, bool mute, bool save);

    // Music clips made on request, by name; each lives while its track holds it.
    std::map<std::string, std::weak_ptr<const engine::AudioClip>> playingMusicClips;
    std::set<std::string> requestedMusic;  // asked of the worker and not yet arrived
    // The track waiting for its clip (empty: none) and whether it loops.
    std::string awaitedMusic;
    bool awaitedMusicLoops = false;
};

}  // namespace game
