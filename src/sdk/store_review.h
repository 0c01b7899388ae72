#pragma once

#include <memory>
#include <string>

namespace kb {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };
std::string ToText(ReviewError error);

// One step of the review flow. It ends on a later frame: `while (!step->isDone) co_await NextFrame();`.
struct ReviewStep {
    bool isDone = false;
    bool isSuccessful = false;
    ReviewError error = ReviewError::NoError;
    // What a successful request yields; good for one launch.
    std::string ticket;
};

// The store's in-app review.
class StoreReview {
public:
    std::shared_ptr<const ReviewStep> RequestReviewFlow();
    // Done when the player has closed the rating card.
    std::shared_ptr<const ReviewStep> LaunchReviewFlow(const std::string& ticket);
};

}  // namespace kb
