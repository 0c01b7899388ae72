/*
 * Plays the review flow on the desktop in two steps, each returned at once as a shared object that
 * a later frame fills in. The request issues a ticket and keeps a copy in a service of the scene;
 * the launch spends that copy and opens a card with five stars. The launch step ends with NoError
 * when the card is closed and carries no word of the rating, which goes to the record alone.
 */
#include "sdk/store_review.h"

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "sdk/desktop/card.h"
#include "sdk/desktop/stand_in.h"
#include "sdk/wording.h"

namespace kb {
namespace {

using namespace CardLook;

// Holds one open ticket at a time, so a second request makes the ticket of the first worthless.
struct Tickets {
    int issued = 0;
    std::string unused;
};

void End(ReviewStep& step, ReviewError error) {
    step.isDone = true;
    step.isSuccessful = error == ReviewError::NoError;
    step.error = error;
}

// Five stars to choose from.
class StarRow : public RectComponent {
public:
    void Build(Button& submit) {
        submit.SetInteractable(false);
        for (int count = 1; count <= 5; ++count) {
            RectTransform& cell = rect.AddChild(fmt::format("Star{}", count));
            // Counting from the middle star, the centres run from -208 for the first to 208 for
            // the fifth.
            cell.Place(Anchor::kCenter, {static_cast<float>(count - 3) * 104, 0}, {100, 100});
            stars.push_back(Glyph(cell, {}, "star", 100, Color::Hex(0xd5dbf0)));
            // Each handler needs its own `count`, hence the copy; `submit` is held by reference
            // and must outlive the row's handlers.
            cell.object.Add<Button>().onClick.Subscribe(this, [this, count, &submit] {
                Choose(count);
                submit.SetInteractable(true);
            });
        }
        // `chosen` is read at the click, not here, and is 1 to 5 by then, since picking a star is
        // what enables the button.
        submit.onClick.Subscribe(this, [this] { StandIn::Record("store", "review", {{"stars", chosen}}); });
    }

private:
    void Choose(int count) {
        chosen = count;
        // Every star is coloured anew, so going from 4 down to 2 turns the third and fourth grey
        // again.
        for (int i = 0; i < std::ssize(stars); ++i) {
            stars[i]->color = i < count ? kGold : Color::Hex(0xd5dbf0);
            if (i < count) PopIn(stars[i]->transform);
        }
    }

    std::vector<Handle<Text>> stars;
    int chosen = 0;
};

void ShowRatingCard(Action onClosed) {
    Card& card = Card::Create("RatingCard", Wording::Of("Rate the game"), "favorite", kCoral, 540);
    Label(*card.body, {0, 64}, {520, 56}, Wording::Of("How many stars is it worth?"), 32, kInk);
    card.AddButton("Cancel", -140, 256, kFaintInk, "close", Wording::Of("Not now"));
    Button& submit = card.AddButton("Confirm", 140, 256, kGreen, "check", Wording::Of("Submit"));
    card.body->AddChild("Stars").SetAnchoredPosition({0, -44}).object.Add<StarRow>().Build(submit);
    card.onClosed = std::move(onClosed);
    card.Open();
}

}  // namespace

std::string ToText(ReviewError error) {
    // Indexed by the enum's value, so the names must keep the order of ReviewError and grow with
    // it.
    constexpr const char* kNames[] = {"NoError", "RequestFailed", "LaunchFailed"};
    return kNames[static_cast<int>(error)];
}

std::shared_ptr<const ReviewStep> StoreReview::RequestReviewFlow() {
    auto step = std::make_shared<ReviewStep>();
    StandIn::AnswerLater([step] {
        if (!Device::IsOnline() || StandIn::IsToldToFail("review")) return End(*step, ReviewError::RequestFailed);
        Tickets& tickets = Scene::Current().Service<Tickets>();
        step->ticket = tickets.unused = fmt::format("review-{}", ++tickets.issued);
        End(*step, ReviewError::NoError);
    });
    return step;
}

std::shared_ptr<const ReviewStep> StoreReview::LaunchReviewFlow(const std::string& ticket) {
    auto step = std::make_shared<ReviewStep>();
    // The ticket is spent at the call, not when the answer comes, so a launch that fails later has
    // used it up too. A wrong ticket also clears the stored one, while an empty one stops at the
    // first test; without that test it would match an already spent ticket.
    const bool valid = !ticket.empty() && ticket == std::exchange(Scene::Current().Service<Tickets>().unused, {});
    StandIn::AnswerLater([step, valid] {
        if (!valid || StandIn::IsToldToFail("reviewLaunch")) return End(*step, ReviewError::LaunchFailed);
        ShowRatingCard([step] { End(*step, ReviewError::NoError); });
    });
    return step;
}

}  // namespace kb
