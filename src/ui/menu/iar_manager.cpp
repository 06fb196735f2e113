/*
 * Runs the review flow as two chained coroutines: RequestReview obtains a ticket from the client
 * and then awaits LaunchReview with it. Callers enter through Instance and InAppReviews. The
 * client and the completion are members, so they outlast the call that set them and are still
 * there for the later step.
 */
#include "ui/menu/iar_manager.h"

#include <cstdio>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"

namespace game {

using namespace engine;

namespace {

Ref<IARManager> instance;

void LogError(sdk::ReviewErrorCode code) {
    std::fprintf(stderr, "[ERROR] - %s\n", sdk::ReviewErrorName(code));
}

}  // namespace

IARManager& IARManager::Instance() {
    if (!instance) {
        GameObject& go = SceneManager::GetActiveScene().CreateGameObject("IARManager");
        // The object is created in the active scene, so it must be exempted from that scene's
        // unloading to go on serving as the one instance.
        DontDestroyOnLoad(go);
        instance = go.AddComponent<IARManager>();
    }
    return *instance;
}

void IARManager::InAppReviews(std::function<void()> doAction) {
    // Replaces any earlier completion; an empty function is accepted, as LaunchReview tests it
    // before the call.
    m_onComplete = std::move(doAction);
    StartReview();
}

void IARManager::StartReview() { StartCoroutine(RequestReview()); }

Routine IARManager::RequestReview() {
    m_reviewManager = std::make_unique<sdk::ReviewClient>();
    // This local stays in the coroutine's frame across the wait, which keeps the bare pointer
    // below valid.
    std::shared_ptr<const sdk::ReviewRequest> request = m_reviewManager->RequestReviewFlow();
    // The conditions read the operation through the frame's own pointer: a capture that owns a copy would
    // be a temporary with a destructor inside the co_await, which this compiler's coroutines mishandle.
    const sdk::ReviewRequest* asked = request.get();
    co_await WaitUntil([asked] { return asked->isDone; });
    if (request->error != sdk::ReviewErrorCode::NoError)
        LogError(request->error);
    else
        co_await LaunchReview(*request->result);
}

Routine IARManager::LaunchReview(sdk::ReviewInfo info) {
    m_playReviewInfo = std::make_shared<const sdk::ReviewInfo>(info);
    std::shared_ptr<const sdk::ReviewOperation> launch = m_reviewManager->LaunchReviewFlow(info);
    const sdk::ReviewOperation* running = launch.get();
    co_await WaitUntil([running] { return running->isDone; });
    // The ticket is dropped whether the launch succeeded or failed.
    m_playReviewInfo = nullptr;
    if (launch->error != sdk::ReviewErrorCode::NoError)
        LogError(launch->error);
    else if (m_onComplete)
        m_onComplete();
}

}  // namespace game
