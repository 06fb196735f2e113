/*
 * Turns a clip name into a fresh copy of the audio template, whose AudioHelper plays the clip and
 * removes a finished one-shot. Effects are throttled and their sources remembered for the sound
 * switch, while music is limited to the single source in `m_music`. A track whose clip is missing
 * starts silent, with its name in `awaitedMusic`, until Update takes the finished clip from the
 * worker and TakeClip starts it. The static calls reach this state through `s_api`.
 */
#include "services/sound_manager.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/clip_worker.h"
#include "engine/engine.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/time.h"
#include "model/game_constant.h"
#include "services/audio_helper.h"

using namespace engine;

namespace game {

namespace {
float VolumeFor(bool on) { return on ? 1.0f : 0.0f; }
}  // namespace

void SoundManager::Awake() {
    DontDestroyOnLoad(gameObject());
    if (!s_api) s_api = this;
    LoadCache();
    // Only clips listed here are throttled; other effects may start any number of times in a
    // frame.
    m_durationConfig = {{GameConstant::AUDIO_INGAME_COLLECT_ITEM, 0.1f}};
    m_duration.clear();
}

void SoundManager::Update() {
    if (!m_clipWorker) return;
    for (AudioClipPtr& clip : m_clipWorker->TakeFinished()) TakeClip(std::move(clip));
}

void SoundManager::TakeClip(AudioClipPtr clip) {
    const std::string name = clip->name();
    // The name is in this set only if music playback asked for the clip. Such a clip is stored as
    // a weak pointer, so it is freed once no source holds it; any other clip joins `m_clips` for
    // good.
    if (requestedMusic.erase(name) > 0)
        playingMusicClips[name] = clip;  // held by its track alone
    else
        m_clips.push_back(clip);
    if (awaitedMusic != name) return;  // a music clip whose track ended meanwhile goes again here
    awaitedMusic.clear();
    if (!m_music) return;
    // Only the clip and looping are set here. The volume was set when the track was created and
    // follows MuteMusic since, so a mute made during the wait still holds.
    if (AudioHelper* helper = m_music->gameObject().GetComponent<AudioHelper>())
        helper->Play(std::move(clip), awaitedMusicLoops);
}

bool SoundManager::RequestMusic(const std::string& clipName) {
    if (!m_clipWorker) return false;
    // A pending clip is not added to `requestedMusic`: either it is there from an earlier request,
    // or the worker is making it unasked and it belongs in `m_clips`.
    if (m_clipWorker->Pending(clipName)) return true;  // on its way already
    if (!m_clipWorker->Request(clipName)) return false;
    requestedMusic.insert(clipName);
    return true;
}

void SoundManager::LoadCache() {
    // Only a stored 1 means on; any other stored value reads as off.
    m_musicOn = PlayerPrefs::GetInt(GameConstant::PLAYER_PREF_MUSIC, 1) == 1;
    m_soundOn = PlayerPrefs::GetInt(GameConstant::PLAYER_PREF_SOUND, 1) == 1;
}

void SoundManager::SaveCache() {
    PlayerPrefs::SetInt(GameConstant::PLAYER_PREF_MUSIC, m_musicOn ? 1 : 0);
    PlayerPrefs::SetInt(GameConstant::PLAYER_PREF_SOUND, m_soundOn ? 1 : 0);
    PlayerPrefs::Save();
}

GameObject* SoundManager::PlaySound(const std::string& clipName, bool loop, bool music) {
    SoundManager* api = s_api.get();
    if (!api) return nullptr;
    return music ? api->PlayMusic(clipName, loop) : api->PlayEffect(clipName, loop);
}

GameObject* SoundManager::PlayMusic(const std::string& clipName, bool loop) {
    // A current track wins even over a different name, so changing the music takes StopMusic
    // first.
    if (!m_music) {
        // When the clip is missing it is requested before the object is made. Spawn then finds no
        // clip and gives a silent track for TakeClip to fill.
        const bool awaited = !FindClip(clipName) && RequestMusic(clipName);
        AudioHelper* helper = Spawn(clipName, loop, m_musicOn);
        if (helper) m_music = helper->m_source;
        // A wait is recorded only when there is both a clip on its way and a source to play it on;
        // otherwise any earlier wait is cleared.
        awaitedMusic = awaited && m_music ? clipName : std::string();
        awaitedMusicLoops = loop;
    }
    return m_music ? &m_music->gameObject() : nullptr;
}

GameObject* SoundManager::PlayEffect(const std::string& clipName, bool loop) {
    const double now = Time::time();
    if (!loop && Throttled(clipName, now)) return nullptr;
    // Only accepted starts are recorded, so refused calls do not prolong the interval. With 0.1 s
    // and a start at 2.00, a call at 2.05 is refused and one at 2.15 plays. Loops are never
    // refused, but their start counts against a later one-shot.
    m_duration[clipName] = now;
    AudioHelper* helper = Spawn(clipName, loop, m_soundOn);
    if (!helper) return nullptr;
    if (helper->m_source) m_sounds.push_back(helper->m_source);
    return &helper->gameObject();
}

bool SoundManager::Throttled(const std::string& clipName, double now) const {
    auto interval = m_durationConfig.find(clipName);
    auto last = m_duration.find(clipName);
    // A clip without a configured interval, or one not started yet, is let through.
    return interval != m_durationConfig.end() && last != m_duration.end() &&
           now - last->second < interval->second;
}

AudioHelper* SoundManager::Spawn(const std::string& clipName, bool loop, bool on) {
    GameObject& copy = Instantiate(m_audioPrefab ? m_audioPrefab : AudioTemplate());
    AudioHelper* helper = copy.GetComponent<AudioHelper>();
    if (!helper) {
        std::fprintf(stderr, "sound: the audio template gives no AudioHelper; '%s' is not played\n",
                     clipName.c_str());
        Destroy(copy);
        return nullptr;
    }
    // The volume is set before playback starts so a muted sound never reaches the device.
    if (helper->m_source) helper->m_source->SetVolume(VolumeFor(on));
    // A name with no clip passes null here, which still yields an object but no sound.
    helper->Play(FindClip(clipName), loop);
    return helper;
}

void SoundManager::StopMusic() {
    SoundManager* api = s_api.get();
    if (!api || !api->m_music) return;
    api->m_music->Stop();
    Destroy(api->m_music->gameObject());
    // Dropping the reference at once lets a music request made right after this call start a new
    // track instead of finding the old one.
    api->m_music.reset();
    // Without this, a clip arriving late for the stopped track could be started on the next one.
    api->awaitedMusic.clear();
}

void SoundManager::StopSound(const std::string& clipName) {
    if (!s_api) return;
    Engine::Current().sceneManager.ForEachScene([&](Scene& scene) {
        for (AudioHelper* helper : scene.FindObjectsOfType<AudioHelper>()) {
            // Sources without a clip are skipped, since they have no name to compare. Music is
            // matched as well as effects, because both are played through an AudioHelper.
            AudioSource* source = helper->m_source.get();
            if (source && source->clip() && source->clip()->name() == clipName) source->SetVolume(0);
        }
    });
}

// `on` refers to the caller's own member, `m_soundOn` or `m_musicOn`. A mute without saving leaves
// the store alone, so the matching unmute reads back the player's choice: stored 1 comes back on,
// stored 0 stays off.
void SoundManager::ApplySwitch(bool& on, bool mute, bool save) {
    if (save) {
        on = !mute;
        SaveCache();
    } else if (mute) {
        on = false;
    } else {
        LoadCache();
    }
}

void SoundManager::MuteSound(bool mute, bool save) {
    SoundManager* api = s_api.get();
    if (!api) return;
    api->ApplySwitch(api->m_soundOn, mute, save);
    // Sources of finished effects have become null and must be removed before the loop below
    // dereferences each entry.
    std::erase_if(api->m_sounds, [](const Ref<AudioSource>& s) { return !s; });
    for (const Ref<AudioSource>& s : api->m_sounds) s->SetVolume(VolumeFor(api->m_soundOn));
}

void SoundManager::MuteMusic(bool mute, bool save) {
    SoundManager* api = s_api.get();
    if (!api) return;
    api->ApplySwitch(api->m_musicOn, mute, save);
    if (api->m_music) api->m_music->SetVolume(VolumeFor(api->m_musicOn));
}

bool SoundManager::IsMusicOn() { return s_api && s_api->m_musicOn; }

bool SoundManager::IsSoundOn() { return s_api && s_api->m_soundOn; }

AudioClipPtr SoundManager::GetClip(const std::string& clipName) {
    return s_api ? s_api->FindClip(clipName) : nullptr;
}

AudioClipPtr SoundManager::FindClip(const std::string& clipName) const {
    auto it = std::find_if(m_clips.begin(), m_clips.end(),
                           [&](const AudioClipPtr& c) { return c && c->name() == clipName; });
    // Permanent clips take precedence. A music clip made on request is found only while something
    // still holds it; after that lock() gives null, and PlayMusic asks the worker again.
    if (it != m_clips.end()) return *it;
    auto playing = playingMusicClips.find(clipName);
    return playing == playingMusicClips.end() ? nullptr : playing->second.lock();
}

Prefab SoundManager::AudioTemplate() {
    // The lambda captures nothing, so the prefab does not depend on any manager and can be copied
    // and kept freely.
    return [](Scene& scene) -> GameObject& {
        GameObject& object = scene.CreateGameObject("Audio");
        AudioSource& source = object.AddComponent<AudioSource>();
        object.AddComponent<AudioHelper>().m_source = source;
        return object;
    };
}

SoundManager& SoundManager::CreateIn(Scene& scene, std::vector<AudioClipPtr> clips,
                                     std::shared_ptr<ClipWorker> worker) {
    if (s_api) return *s_api;
    ConstructionScope scope(scene);  // the fields are set before the manager wakes
    SoundManager& manager = scene.CreateGameObject("SoundManager").AddComponent<SoundManager>();
    manager.m_audioPrefab = AudioTemplate();
    manager.m_clips = std::move(clips);
    manager.m_clipWorker = std::move(worker);
    return manager;
}

}  // namespace game
