#pragma once

#include <memory>
#include <set>
#include <string>

namespace sdk {

// Why a review step failed; `ReviewErrorName` gives the name the game logs.
enum class ReviewErrorCode { NoError, NetworkError, InvalidRequest, FlowAlreadyRunning };

const char* ReviewErrorName(ReviewErrorCode code);

// One asynchronous step of the review flow. Done on a later frame of the main thread, never inside the call
// that started it.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

// The ticket a successful request hands out; it launches one flow.
struct ReviewInfo {
    int id = 0;
};

struct ReviewRequest : ReviewOperation {
    std::shared_ptr<const ReviewInfo> result;  // set when done without error
};

// The in-app review of the platform, played by a small card on the overlay canvas: five stars the player
// may tap, and a close button. Like the platform's own, it tells the game only that the flow ended (or why
// it could not run), never what the player chose. Without a network the request fails.
class ReviewClient {
public:
    // Asks for a ticket: done on the next frame, with NetworkError when the device is offline.
    std::shared_ptr<const ReviewRequest> RequestReviewFlow();
    // Shows the review card for `info`; done when the player closes it. A ticket launches once
    // (InvalidRequest after), and one card at a time (FlowAlreadyRunning, the ticket kept).
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

private:
    std::set<int> pending;  // tickets handed out and not launched yet
    int nextTicket = 1;
};

}  // namespace sdk
