/*
 * Drives a running game by looking at it: read the state and the controls on screen, take one
 * small step, let a quarter of a second of frames pass, and look again. GoHome and PlayMatches are
 * loops of that kind, each held to a deadline, and PlayMatches goes through GoHome before each
 * match and after the last. Both keep the bot switched on while they work. Monkey picks its steps
 * at random instead and stops after a given time.
 */
#include "drive/wayfinding.h"

#include "engine/platform/screen.h"
#include "match/game_state_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/home/update_ui_manager.h"

namespace kb {
namespace {

// In seconds of Stage::Now, which counts frames run, so a slow machine does not use the limit up
// sooner.
constexpr double kLongestWayHome = 120;
constexpr double kLongestMatch = 300;
constexpr double kGlance = 0.25;  // Seconds between two looks at the screen.

GameState State() { return GameStateManager::CurrentState(); }
bool IsAtResult() { return State() == GameState::Complete || State() == GameState::GameOver; }
bool IsAskedToQuit() { return Stage::IsTextVisible("QUIT!?"); }
// Idle alone is not enough: FindControl gives only a control that a touch would press now, so a
// covered Play button is not home.
bool IsAtHome() { return State() == GameState::Idle && Stage::FindControl("Play"); }

// Switches the bot on and puts back its former setting at the end of the scope, also when an
// exception leaves it. It nests: inside PlayMatches, GoHome's own guard finds the bot on and
// leaves it on.
class BotAtWork {
public:
    explicit BotAtWork(Bot& bot) : bot(bot), wasOn(std::exchange(bot.on, true)) {}
    ~BotAtWork() { bot.on = wasOn; }

private:
    Bot& bot;
    bool wasOn;
};

// Stops at the first name that could be pressed, so there is at most one press, and the order of
// the names is their priority.
bool PressAny(Stage& stage, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return stage.TryPress(name); });
}

// Puts away whatever has come up over the screen, by the choice that costs nothing.
bool Dismiss(Stage& stage) {
    // Both of the game's questions have their "yes" on the cancel button.
    if (IsAskedToQuit()) return stage.TryPress("Confirm");
    // The quit question must be caught before this list, because Cancel comes ahead of Confirm
    // here and would answer yes.
    return PressAny(stage, {"CloseAdvert", "Cancel", "Confirm", "NoThanks", "Claim", "Close"});
}

// Takes at most one step for each look. After something is put away it returns, so that the next
// look sees what lay beneath.
void StepTowardsHome(Stage& stage, Lessons lessons) {
    if (Dismiss(stage)) return;
    if (State() == GameState::Idle && GameUIManager::TutorialIsShowing) {
        if (lessons == Lessons::Skip) return stage.PressKey(Key::Escape);
        PressAny(stage, {"LevelUp", "Characters"});
    } else if (State() == GameState::Play) {
        // If Pause cannot be pressed, nothing else is tried, and the bot plays on until the next
        // look.
        stage.TryPress("Pause");
    } else if (!stage.TryPress("Back") && State() == GameState::InShop) {
        stage.PressKey(Key::Escape);
    }
}

// During play it touches nothing, not even Dismiss, and leaves the match to the bot.
void StepThroughMatch(Stage& stage) {
    if (State() == GameState::Play || Dismiss(stage)) return;
    if (State() == GameState::Pause) stage.TryPress("Resume");
    if (State() == GameState::Idle) stage.TryPress("Play");
}

void BuyLevel(Stage& stage) {
    if (UpdateUIManager::UpdateAvaiable() && stage.TryPress("LevelUp")) stage.Wait(1);
}

// Braces fix the order of the draws, x before y, so the same random sequence gives the same point.
Vec2 RandomPoint(RandomSource& random) { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

void PressRandomControl(Stage& stage, RandomSource& random) {
    auto controls = Inspect::Controls();
    std::erase_if(controls, [](const Inspect::VisibleControl& control) { return !control.reachable; });
    if (!controls.empty()) stage.Tap(random.Pick(controls).screenRect.Center());
}

void DoSomethingRandom(Stage& stage, RandomSource& random) {
    static const std::vector<std::string> kWords{"a", "Zed", " ", "Ωж名😀", "<color=red>", "<size=", "../%s{0}"};
    const int roll = random.Range(0, 100);
    if (roll < 50) {
        PressRandomControl(stage, random);
    } else if (roll < 65) {
        stage.Tap(RandomPoint(random));
    } else if (roll < 87) {
        const Vec2 from = RandomPoint(random), to = RandomPoint(random);
        stage.Drag(from, to, random.Range(0.05f, 1.5f));
    } else if (roll < 96) {
        // Rolls 87 to 92 give Escape, 93 and 94 Backspace, and 95 Enter.
        stage.PressKey(roll < 93 ? Key::Escape : roll < 95 ? Key::Backspace : Key::Enter);
    } else if (roll < 98) {
        stage.Type(random.Pick(kWords));
    } else {
        stage.TheGame().SetPaused(true);
        stage.Wait(random.Range(0.0f, 1.0f));
        stage.TheGame().SetPaused(false);
    }
}

}  // namespace

void GoHome(Stage& stage, Bot& bot, Lessons lessons) {
    // A reward may come up just after the home screen does, so home counts only once it has stayed clear.
    constexpr double kSettled = 1.5;
    const BotAtWork playing(bot);
    stage.TheGame().SetPaused(false);
    const double deadline = stage.Now() + kLongestWayHome;
    // Any look that is not home restarts the count. With looks 0.25 seconds apart, 1.5 seconds
    // take about six clear ones in a row.
    for (double clearSince = stage.Now(); stage.Now() - clearSince < kSettled;) {
        if (stage.Now() > deadline) throw std::runtime_error("no way home from the state " + ToText(State()));
        stage.Wait(kGlance);
        if (IsAtHome()) continue;
        StepTowardsHome(stage, lessons);
        clearSince = stage.Now();
    }
}

void PlayMatches(Stage& stage, Bot& bot, int count, const std::function<void(const MatchTally&)>& report) {
    const BotAtWork playing(bot);
    for (int played = 0; played < count; ++played) {
        GoHome(stage, bot, Lessons::Follow);
        BuyLevel(stage);
        const MatchTally tally(stage);
        // The deadline is set anew for each match and includes the time taken to press Play.
        for (const double deadline = stage.Now() + kLongestMatch; !IsAtResult(); stage.Wait(kGlance)) {
            if (stage.Now() > deadline)
                throw std::runtime_error("a match did not end; the state is " + ToText(State()));
            StepThroughMatch(stage);
        }
        report(tally);
    }
    GoHome(stage, bot, Lessons::Follow);
}

void Monkey(Stage& stage, RandomSource& random, double seconds) {
    for (const double end = stage.Now() + seconds; stage.Now() < end;) {
        // Long enough for the quit prompt to show itself after the back key.
        stage.Wait(random.Range(0.1f, 0.5f));
        // Looked at after the wait and just before acting, since a random press could land on the
        // button that means yes.
        if (IsAskedToQuit()) {
            stage.PressKey(Key::Escape);
        } else {
            DoSomethingRandom(stage, random);
        }
    }
}

}  // namespace kb
