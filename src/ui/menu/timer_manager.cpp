/*
 * Stamps the current time into the player prefs on every frame once the offline-check event has
 * fired, so the value left behind marks when the run ended. The event starts one recording
 * coroutine; pausing, losing focus and being destroyed share a flush that stamps again and saves.
 */
#include "ui/menu/timer_manager.h"

#include <chrono>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/scene.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "model/offline_time.h"
#include "model/player_pref_controller.h"

namespace game {

using namespace engine;

namespace {

Ref<TimerManager> instance;

void WriteNow() {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(Platform::Now().time_since_epoch());
    PlayerPrefController::SetLastOfflineTime(OfflineTime::Format(now.count()));
}

}  // namespace

TimerManager& TimerManager::CreateIn(Scene& persistent) {
    // While the recorder exists, a later call ignores its scene argument.
    if (!instance) instance = persistent.CreateGameObject("TimerManager").AddComponent<TimerManager>();
    return *instance;
}

void TimerManager::Awake() {
    subscriptions.Add(MainController::startCheckOfflineEvent, [this] { OnStartCheckOffline(); });
}

void TimerManager::OnStartCheckOffline() {
    if (started) return;
    started = true;
    subscriptions.Clear();  // the recorder starts at most once a run
    StartCoroutine(Record());
}

Routine TimerManager::Record() {
    while (true) {
        WriteNow();
        co_await NextFrame();
    }
}

void TimerManager::Flush() {
    // Until the event arrives the earlier run's moment must stay untouched, so an early pause or
    // destruction writes nothing.
    if (!started) return;
    WriteNow();
    PlayerPrefs::Save();
}

void TimerManager::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

void TimerManager::OnApplicationFocus(bool focused) {
    if (!focused) Flush();
}

// The end of the run (quit, or the kept scene torn down) keeps the last moment too.
void TimerManager::OnDestroy() { Flush(); }

}  // namespace game
