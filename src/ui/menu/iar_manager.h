#pragma once

#include <functional>
#include <memory>

#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "sdk/review_client.h"

namespace game {

// Runs the platform's in-app review flow: asks for a ticket, launches the flow with it, and calls the
// completion when the flow ends without error. Errors are only logged ("[ERROR] - " and the error's name).
// One instance serves the whole run.
class IARManager : public engine::Component {
public:
    std::unique_ptr<sdk::ReviewClient> m_reviewManager;
    std::shared_ptr<const sdk::ReviewInfo> m_playReviewInfo;
    std::function<void()> m_onComplete;

    // The running instance; made (kept across scenes) on first use when the scene holds none.
    static IARManager& Instance();

    void InAppReviews(std::function<void()> doAction);
    // Starts the review routine with the completion as it is now.
    void StartReview();

private:
    engine::Routine RequestReview();
    engine::Routine LaunchReview(sdk::ReviewInfo info);
};

}  // namespace game
