/*
 * Keeps leaderboards and saved games as files in the data folder and plays the part of an online
 * account on this machine. Initialize stores the configuration in a service of the current scene,
 * and Active hands out that service once Activate has been called. A reported score makes the
 * whole leaderboard file be read, changed and written back. Callbacks are answered through
 * StandIn::AnswerLater, not from inside the call. Being signed in is needed for score reports and
 * saved games, but not for the leaderboard card.
 */
#include "sdk/game_services.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/attempt.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "sdk/desktop/card.h"
#include "sdk/desktop/stand_in.h"
#include "sdk/desktop/stored_lists.h"
#include "sdk/wording.h"

namespace kb {
namespace {

using namespace CardLook;
using Json = nlohmann::json;
using StoredLists::Boards;
using StoredLists::Score;

constexpr std::size_t kScoresKept = 5;
constexpr float kRowWidth = 536;
constexpr float kSignInSeconds = 0.3f;
constexpr const char* kUserName = "Player";
constexpr const char* kWriteFailed = "Game services could not write: ";

FilePath BoardsPath() { return DataFolder::Path() / "leaderboard.json"; }

// Throws ReadError for a file that cannot be read, which is then never written over.
Boards LoadBoards() {
    const std::optional<std::string> text = Files::ReadTextIfThere(BoardsPath());
    if (!text) return {};
    if (auto boards = StoredLists::ReadBoards(*text)) {
        for (auto& [id, scores] : *boards) StoredLists::Rank(scores, kScoresKept);
        return std::move(*boards);
    }
    StandIn::LogMalformed("leaderboard.json");
    // With the malformed file out of the way, the next score starts a new one under the usual
    // name.
    Files::MoveAside(BoardsPath());
    return {};
}

// A score below the player's best changes nothing.
void AddScore(std::int64_t score, const std::string& leaderboardId) {
    Boards boards = LoadBoards();
    std::vector<Score>& scores = boards[leaderboardId];
    // The search stops at the first entry with the player's name, so it finds the best one only
    // while the list is ranked best first. An equal score also returns here, before anything is
    // written: with 500 stored, 500 changes nothing and 501 is added.
    const auto mine = std::ranges::find(scores, kUserName, &Score::name);
    if (mine != scores.end() && mine->score >= score) return;
    scores.push_back({kUserName, score, WallClock::Now().ToText("yyyy-MM-dd")});
    StoredLists::Rank(scores, kScoresKept);
    const std::string text = StoredLists::Write(boards);
    // The write finishes after this method has returned, so its failure reaches the log but not
    // the result that ReportScore gives. The bytes are a copy, as the text ends with this call.
    Files::WriteLater(BoardsPath(), Bytes(text.begin(), text.end()), [](const std::system_error* failure) {
        if (failure) Log::Error(kWriteFailed + std::string(failure->what()));
    });
}

// The place counts from 0 and is shown from 1. A null score draws the row as a free place. Places
// 0 to 2 take their disc colour from the medals, later ones the faint ink, and the size check
// keeps the index inside the array.
void AddScoreRow(RectTransform& body, std::size_t place, const Score* score, Vec2 at) {
    constexpr Color kMedals[] = {kGold, Color::Hex(0xaab6d3), Color::Hex(0xe0915a)};
    const Color back = !score ? kWell.WithAlpha(0.5f) : place == 0 ? Color::Hex(0xfff0bf) : kWell;
    RectTransform& row = Box(body, at, {kRowWidth, 84}, back, 24).rect;
    Disc(row, {-222, 0}, 58, !score ? Color::Hex(0xd5dbf0) : place < std::size(kMedals) ? kMedals[place] : kFaintInk);
    Label(row, {-222, 0}, {48, 48}, std::to_string(place + 1), 32, kWhite);
    if (!score) {
        Label(row, {-36, 0}, {280, 44}, Wording::Of("Up for grabs"), 26, kFaintInk.WithAlpha(0.7f)).alignment =
            Anchor::kLeft;
        return;
    }
    Label(row, {-36, 14}, {280, 44}, score->name, 32, kInk).alignment = Anchor::kLeft;
    Label(row, {-36, -20}, {280, 30}, score->date, 20, kFaintInk).alignment = Anchor::kLeft;
    Label(row, {176, 0}, {136, 60}, std::to_string(score->score), 44, kViolet).alignment = Anchor::kRight;
}

// One column of places on a tall screen; on a wide one, where that card would be taller than the screen, three places
// and then the rest beside them. A change of shape while it is open builds it again for the new one.
void ShowLeaderboardCard(const std::vector<Score>& scores) {
    constexpr float kRowStep = 96, kUnderTop = 219, kColumnGap = 24;
    const bool wide = Canvas::ScreenIsWide();
    const std::size_t perColumn = wide ? 3 : kScoresKept;
    const float height = wide ? 618 : 810, width = wide ? 2 * kRowWidth + kColumnGap + 64 : Card::kWidth;
    Card& card = Card::Create("LeaderboardCard", Wording::Of("Leaderboard"), "emoji_events", kViolet, height, width);
    for (std::size_t place = 0; place < kScoresKept; ++place) {
        const std::size_t column = place / perColumn, row = place % perColumn;
        // Columns are centred at plus and minus (536 + 24) / 2 = 280, which leaves the gap of 24
        // between rows 536 wide. On a wide screen place 4 falls in column 1, row 1, at x = 280 and
        // y = 309 - 219 - 96 = -6.
        const float x = wide ? (column == 0 ? -1.0f : 1.0f) * (kRowWidth + kColumnGap) / 2 : 0;
        const Vec2 at{x, height / 2 - kUnderTop - kRowStep * static_cast<float>(row)};
        AddScoreRow(*card.body, place, place < scores.size() ? &scores[place] : nullptr, at);
    }
    card.AddButton("Cancel", 0, 280, kGreen, "check", Wording::Of("Done"));
    // The list is captured by value because ShowLeaderboard passes a reference into a temporary
    // that is gone once its call ends.
    card.object.Get<Canvas>()->OnShapeChanged.Subscribe(&card, [&card, scores](bool) {
        card.object.Destroy();
        ShowLeaderboardCard(scores);
    });
    card.Open();
}

// One folder for each game under "saved_games". With a single copy there is never a conflict.
class DesktopSavedGames final : public SavedGameClient {
public:
    // Checks the name alone and touches no file, so a game that was never committed opens too. The
    // name becomes a folder in Folder, which is why Open, Commit and Read each test it with
    // IsPlainName.
    void Open(const std::string& filename, Source /*source*/, Conflict /*conflict*/,
              std::function<void(std::optional<SavedGame>)> onOpened) override {
        const auto game = Files::IsPlainName(filename) ? std::optional(SavedGame{filename}) : std::nullopt;
        StandIn::AnswerLater([=] { CallIfSet(onOpened, game); });
    }

    void Commit(const SavedGame& game, const Update& update, const Bytes& data,
                std::function<void(bool)> onCommitted) override {
        const bool written =
            Files::IsPlainName(game.filename) && Attempt(kWriteFailed, [&] { Write(game, update, data); });
        StandIn::AnswerLater([=] { CallIfSet(onCommitted, written); });
    }

    void Read(const SavedGame& game, std::function<void(std::optional<Bytes>)> onRead) override {
        const auto data = Files::IsPlainName(game.filename) ? Files::Read(Folder(game) / "data") : std::nullopt;
        StandIn::AnswerLater([=] { CallIfSet(onRead, data); });
    }

private:
    static FilePath Folder(const SavedGame& game) { return DataFolder::Path() / "saved_games" / game.filename; }

    // A throw skips the files that follow, and Commit then answers false, though "data" may
    // already be the new one. An update without a cover leaves an earlier cover.png in place.
    static void Write(const SavedGame& game, const Update& update, const Bytes& data) {
        const Json about = {{"playedSeconds", update.playedTime.TotalSeconds()}, {"description", update.description}};
        Files::WriteSafely(Folder(game) / "data", data);
        Files::WriteSafely(Folder(game) / "about.json", about.dump(2));
        if (!update.pngCover.empty()) Files::WriteSafely(Folder(game) / "cover.png", update.pngCover);
    }
};

// One local account, which signs in without asking.
class DesktopGameServices final : public GameServices {
public:
    Configuration configuration;
    bool active = false;

    void SetDebugLog(bool enabled) override { debug = enabled; }
    void Activate() override { active = true; }
    std::optional<LocalUser> User() const override {
        return signedIn ? LocalUser{"local-" + Device::UniqueId(), kUserName, true} : LocalUser{};
    }

    void Authenticate(Prompt prompt, std::function<void(SignInStatus)> onResult) override {
        // The first call sets the flag and EndSignIn clears it. A second call 0.1 seconds after
        // the first finds it set and is answered AlreadyInProgress at 0.4 seconds, without running
        // EndSignIn itself. Unlike the other callbacks, onResult is called without a check, so it
        // must be set.
        const bool overlaps = std::exchange(signingIn, true);
        StandIn::AnswerLater([=, this] { onResult(overlaps ? SignInStatus::AlreadyInProgress : EndSignIn(prompt)); },
                             kSignInSeconds);
    }

    void SignOut() override { signedIn = false; }
    // This account shows no pop-ups.
    void PlacePopups(PopupPlace /*place*/) override {}

    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> onResult) override {
        // The checks run from left to right, and AddScore is reached only when all of them pass.
        // True also covers a score that did not beat the stored best, since AddScore returns
        // normally then.
        const bool posted = signedIn && Device::IsOnline() && !StandIn::IsToldToFail("leaderboard") &&
                            Attempt(kWriteFailed, [&] { AddScore(score, leaderboardId); });
        StandIn::AnswerLater([=] { CallIfSet(onResult, posted); });
    }

    void ShowLeaderboard(const std::string& leaderboardId) override {
        StandIn::ThrowIfToldToFail("leaderboard");
        // An unknown id gives an empty list, which the card shows as five free places.
        ShowLeaderboardCard(LoadBoards()[leaderboardId]);
    }

    // The client is a member of this service, so callers must not delete it.
    SavedGameClient* SavedGames() override { return configuration.savedGames && signedIn ? &savedGames : nullptr; }

private:
    // The order of the checks decides the answer. An account already signed in succeeds even
    // offline, and a signed-out one with Prompt::Never gets UiSignInRequired before the network is
    // looked at.
    SignInStatus EndSignIn(Prompt prompt) {
        signingIn = false;
        if (debug) Log::Info("[Local account] Authenticating");
        if (signedIn) return SignInStatus::Success;
        if (prompt == Prompt::Never) return SignInStatus::UiSignInRequired;
        if (!Device::IsOnline()) return SignInStatus::NetworkError;
        if (StandIn::IsToldToFail("signIn")) return SignInStatus::Canceled;
        signedIn = true;
        return SignInStatus::Success;
    }

    DesktopSavedGames savedGames;
    bool debug = false;
    bool signingIn = false;
    bool signedIn = false;
};

}  // namespace

std::string ToText(SignInStatus status) {
    // Indexed by the status's numeric value, so the names must stay in the order of the
    // enumerators, and a new enumerator needs its name here.
    constexpr const char* kNames[] = {"Success",          "UiSignInRequired", "DeveloperError",    "NetworkError",
                                      "InternalError",    "Canceled",         "AlreadyInProgress", "Failed",
                                      "NotAuthenticated", "Connecting"};
    return kNames[static_cast<int>(status)];
}

// Throws before it touches the service if told to fail. Calling it again replaces the
// configuration but leaves the sign-in state and the active flag as they were.
GameServices& GameServices::Initialize(const Configuration& configuration) {
    StandIn::ThrowIfToldToFail("gameServices");
    DesktopGameServices& services = Scene::Current().Service<DesktopGameServices>();
    services.configuration = configuration;
    return services;
}

GameServices* GameServices::Active() {
    DesktopGameServices& services = Scene::Current().Service<DesktopGameServices>();
    return services.active ? &services : nullptr;
}

}  // namespace kb
