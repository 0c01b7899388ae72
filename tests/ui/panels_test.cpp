/*
 * Exercises panels that animate in and out, the popups and message box built on them, the toast
 * and the tween helpers. The tests ask for shows and hides at awkward moments, let frames or
 * seconds run, and then compare status, visibility and the recorded callbacks. Note makes those
 * callbacks: each appends its word to notes, so the list gives the order in which they ran.
 * Waiting matters, since a request and the animation it leads to do not finish in the same call.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/random.h"
#include "ui/interface_test.h"
#include "ui/popup_base.h"
#include "ui/popup_mes.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using namespace look;
using enum UIAnimStatus;
using testing::ElementsAre;
using Type = UIAnimation::Type;

class PanelsTest : public InterfaceTest {
protected:
    // The word is copied into the action, which may run long after the call; the fixture's notes
    // must outlive it.
    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    std::vector<std::string> notes;
    // Filled inside a Build callback and used after it, when the references made there are out of
    // scope.
    Handle<UIAnimation> first, second, third;
};

// With the time scale at 0 the animations still finish, so panels do not depend on game time.
TEST_F(PanelsTest, OpensAndClosesInOrderWhileTimeStandsStill) {
    Build([&](const Interface& ui) { first = ScreenPanel(ui.screens, "Home").anim; });
    EXPECT_FALSE(first->object.IsActiveSelf());
    first->OnShowCompleted.Subscribe(scene.get(), Note("shown event"));
    first->OnHideCompleted.Subscribe(scene.get(), Note("hidden event"));
    Time::SetScale(0);

    // The third action is held back until the panel has hidden again, which is why "stored" ends
    // the list.
    first->Show(Note("start"), Note("shown"), Note("stored"));
    first->Hide(Note("hidden"));
    // The first Hide already answers the show, so this one has nothing to do and its action never
    // runs.
    first->Hide(Note("nothing left to hide"));
    // No frame has run since the requests, so the panel still reads as hidden; the full show and
    // hide play out in the time that follows.
    EXPECT_EQ(first->Status(), IsHide);
    RunSeconds(0.6f);
    EXPECT_THAT(notes, ElementsAre("start", "shown", "shown event", "hidden", "hidden event", "stored"));
    EXPECT_FALSE(first->object.IsActiveSelf());
}

TEST_F(PanelsTest, AScreenComingInDropsAnotherScreenButNotAPopup) {
    Build([&](const Interface& ui) {
        first = ScreenPanel(ui.screens, "Home").anim;
        second = ScreenPanel(ui.screens, "Hud").anim;
        third = PopupPanel(ui.popups, "Gift").anim;
    });
    // All three are asked for before a frame runs. Hud comes while Home is coming in and is
    // dropped, so its action never runs; Gift, being a popup, is let through.
    for (const auto& panel : {first, second, third}) panel->Show(nullptr, Note(panel->Name()));
    RunSeconds(1);
    // Unordered, because the rule does not say which of the two finishes first.
    EXPECT_THAT(notes, testing::UnorderedElementsAre("Home", "Gift"));
    EXPECT_EQ(UIManager::CurScreen(), first);
    EXPECT_EQ(UIManager::CurPopup(), third);
}

TEST_F(PanelsTest, SlidesFromJustOutsideTheCanvasAndWithPlaybackFromTheWayOut) {
    Build([&](const Interface& ui) {
        const Panel panel = SlidingPanel(ui.screens, "Sheet", Edge::BottomScreenEdge);
        panel.rect.Place(Anchor::kCenter, {}, {720, 400});
        panel.anim.endPos = Edge::RightScreenEdge;
        first = panel.anim;
    });
    // From the centre, a panel is just outside at half the canvas plus half its own size: 640 +
    // 200 = 840 below, or 360 + 360 = 720 to the right. Without playback it enters from its own
    // edge, and with playback from endPos, the edge it leaves by.
    for (const auto& [playback, start] : {std::pair{false, Vec2(0, -840)}, {true, Vec2(720, 0)}}) {
        first->Show(playback);
        RunFrames();
        EXPECT_LT(glm::distance(first->rectTransform->AnchoredPosition(), start), 0.01f);
        RunSeconds(0.3f);
        EXPECT_EQ(first->rectTransform->AnchoredPosition(), Vec2());
        first->Hide();
        RunSeconds(0.3f);
    }
}

// The parent completes with "Last", the last child that plays along. "Slow" takes 9 seconds and is
// not waited for, and "Apart" opts out, so it neither plays nor becomes active.
TEST_F(PanelsTest, AParentWaitsForItsLastChildOnceEvenWhenThatIsReplayed) {
    Build([&](const Interface& ui) {
        const Panel parent = ScreenPanel(ui.screens, "Parent");
        FadingPanel(parent.rect, "Slow").anim.timeAnimationIn = 9;
        first = parent.anim;
        third = SlidingPanel(parent.rect, "Last", Edge::TopScreenEdge).anim;
        second = FadingPanel(parent.rect, "Apart").anim;
        second->dontPlayWithParent = true;
    });
    first->Show(nullptr, Note("parent"));
    RunSeconds(0.4f);
    EXPECT_EQ(first->Status(), IsAnimationShow);
    // Replays the child the parent is waiting for. The parent must neither hang on it nor complete
    // twice, hence the single note.
    third->Show();
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("parent"));
    EXPECT_EQ(first->Status(), IsShow);
    EXPECT_FALSE(second->object.IsActiveSelf());
}

// With type None there is nothing to animate, yet the actions still run and the panel is still
// switched on and off. The message is logged twice, once for the show and once for the hide.
TEST_F(PanelsTest, APlayOfNoTypeCompletesAtOnce) {
    Build([&](const Interface& ui) { first = ScreenPanel(ui.screens, "Plain").anim; });
    first->animationIn = first->animationOut = Type::None;
    first->Show(Note("start"), Note("shown"));
    RunFrames();
    EXPECT_TRUE(first->object.IsActiveSelf());
    first->Hide(Note("hidden"));
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("start", "shown", "hidden"));
    EXPECT_EQ(Logged("None not implemented!"), 2);
}

// The fixed seed makes a failing run repeatable. Forty rounds of forty requests interrupt one
// another in a tree of sixteen panels, and after each round the tree must come to rest.
TEST_F(PanelsTest, NoOrderOfShowsAndHidesLeavesAPanelStuck) {
    RandomSource random(7);
    std::vector<Handle<UIAnimation>> panels;
    Build([&](const Interface& ui) {
        for (int i = 0; i < 16; ++i) {
            // Four panels stand at the top; the twelve after them hang under a randomly picked
            // earlier one. Pick is reached only from the fifth on, when the list is no longer
            // empty.
            RectTransform& parent = i < 4 ? ui.screens : *random.Pick(panels)->object.Get<RectTransform>();
            panels.emplace_back((i < 2 ? ScreenPanel : i < 4 ? PopupPanel : FadingPanel)(parent, "Panel").anim);
        }
    });
    const std::array ins = {Type::None, Type::SlideIn, Type::FadeIn},
                     outs = {Type::None, Type::SlideOut, Type::FadeOut};
    // Animation types change between rounds, when the panels are at rest, and not in the midst of
    // a play.
    for (int round = 0; round < 40; ++round) {
        for (const auto& panel : panels) {
            panel->animationIn = random.Pick(ins);
            panel->animationOut = random.Pick(outs);
        }
        for (int request = 0; request < 40; ++request) {
            random.Value() < 0.6f ? random.Pick(panels)->Show() : random.Pick(panels)->Hide();
            // The number of frames can be as low as 0, so that several requests also meet within
            // one frame.
            RunFrames(random.Range(0, 8));
        }
        RunSeconds(12);
        for (const auto& panel : panels) {
            // At rest means no animation left, and an object that is active exactly when its
            // status is IsShow. The round number tells which part of the sequence to replay.
            ASSERT_FALSE(panel->IsAnimation()) << "round " << round;
            ASSERT_EQ(panel->object.IsActiveSelf(), panel->Status() == IsShow) << "round " << round;
        }
    }
}

// A popup with a list of two. InitData only tops the list up, so calling it again adds nothing;
// after ResetData has emptied it, the same code builds it anew. The counter shows how often
// FillData ran.
struct Shop final : PopupBase<Shop> {
    void InitData() override {
        while (itemsLength() < 2) Add<Button>();
    }
    void FillData() override { ++fills; }
    void ResetData() override { RemoveAllChildren(); }
    int fills = 0;
};

TEST_F(PanelsTest, APopupBuildsItsListBeforeItShows) {
    Build([&](const Interface& ui) {
        const Dialog dialog = Popup(ui.popups, "Shop", "Shop");
        auto& shop = dialog.root.Add<Shop>();
        shop.contentRect = dialog.rect;
        shop.item = Template("Cell", [](SceneObject& cell) {
            Picture(cell.Add<Button>().rect.SetSize({120, 120}), Art::Gift, 120);
        });
    });
    Shop& shop = *Shop::instance;
    shop.AnimShow();
    // Checked before a frame has run: the data is filled within AnimShow itself, not when the
    // animation ends.
    EXPECT_EQ(shop.fills, 1);
    EXPECT_TRUE(RunUntil([] { return Shop::Status() == IsShow; }));
    Photograph("popup_list");

    // Inserting at 0 shifts the others, and the order of siblings has to follow that of the list.
    // IndexOf is given the picture inside the button and still finds the entry.
    const Button* inserted = shop.Add<Button>(0);
    EXPECT_EQ(shop.IndexOf(inserted->transform.Child(0).object), 0);
    EXPECT_LT(inserted->transform.SiblingIndex(), shop.Get<Button>(1)->transform.SiblingIndex());
    // The list now holds three entries, 0 to 2. Index 4 leaves a gap and 3 is past the end, so
    // both calls give null.
    EXPECT_EQ(shop.Add<Button>(4), nullptr);
    EXPECT_EQ(shop.Get<Button>(3), nullptr);
    // Empties the list of three and builds it again, which brings back the two that InitData
    // makes.
    Shop::ResetAndFill();
    EXPECT_EQ(shop.itemsLength(), 2);
}

TEST_F(PanelsTest, TheMessageBoxRunsTheLastPressOnceItHasGone) {
    Build([](const Interface& ui) { Backdrop(ui.screens); });
    // The false at the end makes the box ignore Escape: it is still up for the presses that
    // follow.
    PopupMes::Show("Leave the match?", "Your progress in this stage will be lost.", "Ok", Note("ok"), "Cancel",
                   Note("cancel"), false);
    RunSeconds(0.5f);
    Photograph("message_box");
    Input::Get().PostKey(Key::Escape);
    RunSeconds(0.5f);
    // Both buttons are pressed before the box has gone. Nothing runs until it has, and then only
    // the action of the later press.
    Press("Confirm");
    Press("Cancel");
    EXPECT_TRUE(notes.empty());
    RunSeconds(0.5f);

    // An empty cancel label leaves that button out. Without the false, Escape closes the box, and
    // the confirm action does not run.
    PopupMes::Show("Hello", "One button", "Ok", Note("never"), "");
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("Cancel"));
    Input::Get().PostKey(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_EQ(PopupMes::Status(), IsHide);
    EXPECT_THAT(notes, ElementsAre("cancel"));
}

TEST_F(PanelsTest, TheMessageBoxWaitsForAPopupThatIsComingInAndThenShows) {
    Build([&](const Interface& ui) { first = PopupPanel(ui.popups, "Gift").anim; });
    first->Show();
    PopupMes::Show("Connection Error", "Failed to connect to server.", "Okie", Note("okie"), "");
    RunSeconds(1);
    EXPECT_EQ(first->Status(), IsShow);
    ASSERT_EQ(PopupMes::Status(), IsShow);
    EXPECT_TRUE(Shows("Connection Error"));

    // A second box while the first is still coming in is dropped, as before.
    PopupMes::Hide();
    RunSeconds(0.5f);
    PopupMes::Show("First", "", "Ok", Note("first"), "");
    // These frames let the box begin to animate, which is what makes it refuse the second request;
    // in the same frame the later one would win.
    RunFrames(2);
    PopupMes::Show("Second", "", "Ok", Note("second"), "");
    RunSeconds(1);
    EXPECT_TRUE(Shows("First"));
    Press("Confirm");
    RunSeconds(0.5f);
    EXPECT_THAT(notes, ElementsAre("first"));
}

// The hidden box that has not begun to animate takes each show, so the later texts and actions win, also
// while the box waits for another popup to come in.
TEST_F(PanelsTest, ASecondMessageBoxInTheSameFrameWins) {
    Build([&](const Interface& ui) { first = PopupPanel(ui.popups, "Gift").anim; });
    // Alone, the box starts in the first frame, so "Third" comes too late and "Second" stays.
    // Behind the gift it is still waiting after four frames, so "Third" replaces "Second".
    for (const bool anotherComesIn : {false, true}) {
        SCOPED_TRACE(anotherComesIn);
        notes.clear();
        if (anotherComesIn) first->Show();
        PopupMes::Show("First", "Lost", "One", Note("first"), "");
        PopupMes::Show("Second", "Kept", "Two", Note("second"), "Three", Note("third"));
        RunFrames(anotherComesIn ? 4 : 1);
        if (anotherComesIn) {
            EXPECT_EQ(PopupMes::Status(), IsHide) << "the box does not wait for the gift";
        }
        // Differs from the second request in its title only, so the title tells which of the two
        // was taken.
        PopupMes::Show("Third", "Kept", "Two", Note("second"), "Three", Note("third"));
        RunSeconds(1);
        ASSERT_EQ(PopupMes::Status(), IsShow);
        EXPECT_TRUE(Shows(anotherComesIn ? "Third" : "Second"));
        EXPECT_FALSE(Shows("First") || Shows("Lost") || Shows("One"));
        EXPECT_TRUE(Shows("Kept") && Shows("Two") && Shows("Three"));
        Press("Cancel");
        RunSeconds(0.5f);
        EXPECT_THAT(notes, ElementsAre("third"));
        EXPECT_EQ(PopupMes::Status(), IsHide);
        first->Hide();
        RunSeconds(0.5f);
    }
}

// The text holds both ". " and "! ", but only the first kind found, the full stop, becomes a line
// break; "Really! Do it" stays on one line.
TEST_F(PanelsTest, ALongToastBreaksAtItsFirstKindOfSentenceEndAndCountsGameTime) {
    Build([](const Interface& ui) { Backdrop(ui.screens); });
    UIToast::ShowError("No connection. Try again. Really! Do it right now");
    // Game time stands still, so six seconds of frames do not use up the toast's time, while
    // closing it still works.
    Time::SetScale(0);
    RunSeconds(6);
    Photograph("toast");
    EXPECT_TRUE(Shows("No connection.\nTry again.\nReally! Do it right now"));
    EXPECT_TRUE(Inspect::TextFaults().empty());
    Press("CloseToast");
    RunSeconds(0.3f);
    EXPECT_EQ(UIToast::Status, IsHide);
    EXPECT_TRUE(Inspect::Texts().empty());
}

TEST_F(PanelsTest, TheLaterToastRequestWinsAtEveryMoment) {
    Build();
    // The interface is built without content, so an object found at this point has to belong to
    // the toast.
    const auto blocked = [] { return Inspect::ObjectAt({100, 100}) != nullptr; };
    // Moves the interruption through the animation, one frame count after another. The first half
    // hides a toast that is coming in; the second shows one that is going out.
    for (int frames = 0; frames < 16; ++frames) {
        SCOPED_TRACE(frames);
        UIToast::ShowLoading("Loading");
        RunFrames(frames);
        UIToast::Hide();
        RunSeconds(0.4f);
        EXPECT_TRUE(UIToast::Status == IsHide && !Shows("Loading") && !blocked());

        UIToast::ShowLoading("Loading");
        RunSeconds(0.4f);
        UIToast::Hide();
        RunFrames(frames);
        // Asks for one second: the toast is still there after 0.6 seconds and gone after 1.3. A
        // timer or hide left from the earlier toast would break one of the two checks.
        UIToast::ShowLoading("Loading", 1);
        RunSeconds(0.6f);
        EXPECT_TRUE(UIToast::Status == IsShow && Shows("Loading") && blocked());
        RunSeconds(0.7f);
        EXPECT_FALSE(Shows("Loading") || blocked());
    }
}

TEST_F(PanelsTest, ANoticeTakesALoadingToastsPlaceAndOnlyThenCanBeClosed) {
    Build();
    UIToast& toast = *UIToast::instance;
    UIToast::ShowLoading("Loading");
    // A loading toast ignores Close, so its text is still there a second later.
    toast.Close();
    RunSeconds(1);
    EXPECT_TRUE(Shows("Loading"));

    toast.Test();
    EXPECT_FALSE(toast.deActive->IsActiveSelf());
    EXPECT_EQ(toast.iconImage->sprite, UIToast::IconNotification());
    RunSeconds(2.5f);
    // The unlock notice stays up for the four seconds that follow and goes when it is closed.
    UIToast::ShowUnlock("With music we are the one!", UIToast::IconTip());
    RunSeconds(4);
    EXPECT_TRUE(Shows("With music we are the one!"));
    EXPECT_EQ(Logged("Sample mes... return"), 1);
    toast.Close();
    RunSeconds(0.3f);
    EXPECT_EQ(UIToast::Status, IsHide);
}

TEST_F(PanelsTest, TheTweenHelpersArriveOrGoThereAndBack) {
    Handle<Image> image;
    Handle<Text> text;
    Build([&](const Interface& ui) {
        image = Picture(ui.screens, Art::Star, 100);
        text = Label(ui.screens, "");
    });
    // At 0.7 seconds both kinds are almost at the far value. At 1.1 they are done: back at 0 and
    // opaque, or left at -100 and clear. Either way the action runs once.
    for (const bool returns : {true, false}) {
        UIAnimation::DoMoveZ(image->transform, 0, -100, 1, 0, returns, Note("moved"));
        UIAnimation::DoAlpha(image, 1, 0, 1, 0, returns, Note("faded"));
        RunSeconds(0.7f);
        EXPECT_LT(image->transform.LocalPosition().z, -90);
        EXPECT_LT(image->color.a, 0.1f);
        RunSeconds(0.4f);
        EXPECT_EQ(image->transform.LocalPosition().z, returns ? 0 : -100);
        EXPECT_EQ(image->color.a, returns ? 1 : 0);
    }
    UIAnimation::DoRotateZ(image->transform, 90, 1, 0, Note("turned"));
    UIAnimation::DoNumber(*text, 5, 900, "{0} hits", Note("counted"));
    // The first number is written at once and bare; the pattern shows in the final text.
    EXPECT_EQ(text->GetText(), "5");
    RunSeconds(1.6f);
    EXPECT_NEAR(image->transform.LocalEuler().z, 90, 0.01f);
    EXPECT_EQ(text->GetText(), "900 hits");
    EXPECT_THAT(notes, ElementsAre("moved", "faded", "moved", "faded", "turned", "counted"));

    UIAnimation::DoMoveZ(nullptr);
    UIAnimation::DoRotateZ(nullptr);
    UIAnimation::DoAlpha(nullptr);
    // "soundToggle NULL" also contains " NULL", so those lines are taken off; what remains is one
    // for each of the three null calls.
    EXPECT_EQ(Logged(" NULL") - Logged("soundToggle NULL"), 3);
}

}  // namespace
}  // namespace kb
