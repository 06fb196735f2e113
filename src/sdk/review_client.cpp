/*
 * Hands out numbered review tickets and trades each for one showing of the review card. Both calls
 * return a shared operation for the caller to poll: `error` and `result` are filled in before
 * `isDone` is set, so read them after it.
 */
#include "sdk/review_client.h"

#include "engine/platform/platform.h"
#include "engine/time/main_thread_queue.h"
#include "sdk/review_card.h"

namespace sdk {

using namespace engine;

namespace {

// The posted lambda shares ownership, so the operation survives a caller that drops it. If the
// queue does not take the post, the operation is finished at once and no poller waits forever.
template <class Operation>
void FinishLater(const std::shared_ptr<Operation>& op) {
    if (!MainThreadQueue::Post([op] { op->isDone = true; })) op->isDone = true;
}

}  // namespace

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::FlowAlreadyRunning:
            return "FlowAlreadyRunning";
    }
    // Reached only by a value outside the four enumerators.
    return "Unknown";
}

std::shared_ptr<const ReviewRequest> ReviewClient::RequestReviewFlow() {
    auto request = std::make_shared<ReviewRequest>();
    if (!Platform::online()) {
        request->error = ReviewErrorCode::NetworkError;
    } else {
        auto info = std::make_shared<ReviewInfo>();
        info->id = nextTicket++;
        pending.insert(info->id);
        request->result = std::move(info);
    }
    FinishLater(request);
    return request;
}

std::shared_ptr<const ReviewOperation> ReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
    auto launch = std::make_shared<ReviewOperation>();
    // Tested before the erase, so a refused launch does not use up the ticket.
    if (ReviewCard::IsOpen()) {
        launch->error = ReviewErrorCode::FlowAlreadyRunning;
    } else if (pending.erase(info.id) == 0) {
        launch->error = ReviewErrorCode::InvalidRequest;
    } else {
        // Here the card's closing finishes the operation, hence the return that bypasses
        // FinishLater.
        ReviewCard::Open([launch] { launch->isDone = true; });
        return launch;
    }
    FinishLater(launch);
    return launch;
}

}  // namespace sdk
