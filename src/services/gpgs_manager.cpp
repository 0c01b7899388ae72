/*
 * Signs the player in to Google Play Games Services and lets scores, the leaderboard and saved
 * games use that session. Init creates and activates the services that the other calls look up
 * through GameServices::Active. A sign-in result goes first to OnSignInHandle, which stores it in
 * signInStatus and writes the labels, then to the OnSignIn event, then to the caller's own action.
 * PostScore and ShowLeaderboard go by the stored status, while the saved-game calls only need a
 * client from the active services.
 */
#include "services/gpgs_manager.h"

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/attempt.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "foundation/debug_mode.h"
#include "services/masked.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

// Shared by the loading toast and the status label, so both use the same words for Connecting.
constexpr const char* kConnecting = "Connecting... Google Play";

// Gives no user both when no services are active and when they report none, so callers need a
// single check.
std::optional<GameServices::LocalUser> LocalUser() {
    const GameServices* services = GameServices::Active();
    return services ? services->User() : std::nullopt;
}

void Write(const Handle<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string StatusLine(SignInStatus result) {
    switch (result) {
        case SignInStatus::UiSignInRequired:
            return "UI sign in required";
        case SignInStatus::DeveloperError:
            return "Developer Error";
        case SignInStatus::NetworkError:
            return "Network Error";
        case SignInStatus::InternalError:
            return "Internal Error";
        case SignInStatus::AlreadyInProgress:
            return "Already in progress";
        case SignInStatus::NotAuthenticated:
            return "Not Authenticated";
        case SignInStatus::Connecting:
            return kConnecting;
        default:
            return ToText(result);
    }
}

// The screen's bottom left corner as a PNG; nothing on a screen that is narrower than the cover.
Bytes savedImage() {
    constexpr int kSide = 1024;
    // The integer division drops a width below 1024 to 0, so a width of 800 gives no cover and
    // 1080 counts as 1024. A screen of 1280 by 720 gives a height of 720.
    const int height = std::min({Screen::width / kSide * kSide, Screen::height, kSide});
    if (height <= 0) return {};
    const std::shared_ptr<Texture> screen = Graphics::CaptureScreen();
    std::vector<Pixel> pixels(kSide * kSide);
    for (int up = 1; up <= height; ++up) {
        // Rows are matched from the bottom edge upwards, so up = 1 copies the last screen row into
        // cover row 1023. At a height of 720 the cover's upper 304 rows keep their default pixels.
        for (int x = 0; x < kSide; ++x) pixels[(kSide - up) * kSide + x] = screen->At(x, screen->Height() - up);
    }
    return Texture::Create(kSide, kSide, std::move(pixels))->EncodePng();
}

}  // namespace

void GPGSManager::WhenCreated() { instance = this; }

void GPGSManager::BeforeFirstFrame() {
    if (initAtStart) Init();
    // The choice is made at each click from the live account state, so one button serves for both
    // signing in and signing out.
    if (signInButton) signInButton->onClick.Subscribe(this, [this] { IsAuthenticated() ? SignOut() : SignIn(); });
}

void GPGSManager::Init() {
    Attempt([] {
        GameServices& services = GameServices::Initialize({.savedGames = true});
        services.SetDebugLog(DebugMode::isDebugMode);
        services.Activate();
        Log::Info("GPGSManager Initialize");
    });
}

bool GPGSManager::IsAuthenticated() {
    const auto user = LocalUser();
    if (user) Log::Info(fmt::format("GPGSManager Authenticated{} {}", Masked(user->id), ToText(user->authenticated)));
    return user && user->authenticated;
}

void GPGSManager::SignIn(std::function<void(SignInStatus)> action) {
    const bool started = Attempt([&] {
        UIToast::ShowLoading(kConnecting, 3);
        GameServices* services = GameServices::Active();
        if (!services) return;
        // A player who is already authenticated is not prompted again.
        const auto prompt = IsAuthenticated() ? GameServices::Prompt::Never : GameServices::Prompt::Always;
        // OnSignInHandle has to run before the action, because ShowLeaderboard passes an action
        // that relies on the stored status. The instance is looked up when the answer arrives,
        // since the component may be gone by then.
        services->Authenticate(prompt, [services, action](SignInStatus result) {
            if (result == SignInStatus::Success) services->PlacePopups(GameServices::PopupPlace::Bottom);
            if (instance) instance->OnSignInHandle(result);
            OnSignIn.Raise(result);
            CallIfSet(action, result);
            UIToast::Hide();
        });
    });
    // A start that fails is reported as InternalError to the component and to the action.
    if (started) return;
    if (instance) instance->OnSignInHandle(SignInStatus::InternalError);
    CallIfSet(action, SignInStatus::InternalError);
}

void GPGSManager::SignOut() {
    // The status and labels go back to the signed-out state even if no services are active or
    // their sign-out fails.
    if (GameServices* services = GameServices::Active()) Attempt([&] { services->SignOut(); });
    OnSignInHandle(SignInStatus::NotAuthenticated);
}

void GPGSManager::OnSignInHandle(SignInStatus result) {
    signInStatus = result;
    if (result != SignInStatus::Success) {
        Write(status, StatusLine(result));
    } else if (const auto account = LocalUser()) {
        if (!account->userName.empty()) Write(status, "Welcome " + account->userName);
        // The account name only fills an empty profile name, so a name that is already set
        // survives signing in.
        if (const auto user = DataManager::UserData(); user && user->name.empty()) user->name = account->userName;
        if (account->authenticated) {
            Write(status, "Hi " + account->userName + "!");
            Write(signInButtonContent, "Sign out");
        }
    }
    // NotAuthenticated has also passed through the first branch, and the invitation here replaces
    // the label text written there.
    if (result == SignInStatus::NotAuthenticated) {
        Write(status, "Sign in to save or backup your process on cloud");
        Write(signInButtonContent, "Google Play");
    }
    Log::Info("GPGSManager SignIn Status: " + ToText(result));
}

void GPGSManager::PostScore(std::int64_t score, const std::string& leaderboardId) {
    // A score is dropped, not queued, unless the last sign-in result was Success. Unlike
    // ShowLeaderboard, this never starts a sign-in.
    if (!instance || instance->signInStatus != SignInStatus::Success || !GameServices::Active()) return;
    Attempt([&] {
        GameServices::Active()->ReportScore(score, leaderboardId, [leaderboardId](bool posted) {
            Log::Info("PostScore to " + leaderboardId + " " + ToText(posted));
        });
    });
}

void GPGSManager::ShowLeaderboard(const std::string& leaderboardId) {
    if (signInStatus != SignInStatus::Success) {
        // Signs in and then calls itself again. By then OnSignInHandle has stored Success in the
        // instance, so the second call opens the leaderboard instead of signing in once more. The
        // handle covers a component destroyed while the answer was pending.
        return SignIn([self = Handle<GPGSManager>(this), leaderboardId](SignInStatus result) {
            if (self && result == SignInStatus::Success) self->ShowLeaderboard(leaderboardId);
        });
    }
    if (GameServices* services = GameServices::Active()) Attempt([&] { services->ShowLeaderboard(leaderboardId); });
}

// The client is looked up again before each use, so a pointer taken from earlier services is not
// reused.
bool GPGSManager::TakeSavedGameClient() {
    GameServices* services = GameServices::Active();
    savedGameClient = services ? services->SavedGames() : nullptr;
    return savedGameClient != nullptr;
}

void GPGSManager::OpenSavedGame(const std::string& filename) {
    Attempt([&] {
        if (!TakeSavedGameClient()) return;
        savedGameClient->Open(filename, SavedGameClient::Source::CacheOrNetwork,
                              SavedGameClient::Conflict::UseLongestPlaytime, {});
    });
}

void GPGSManager::SaveGameData(const SavedGame& game, const Bytes& savedData, TimeSpan totalPlaytime) {
    Attempt([&] {
        if (!TakeSavedGameClient()) return;
        const std::string description = "Saved game at " + WallClock::Now().ToText();
        // The cover is captured while these arguments are built, so it shows the screen as it is
        // at the moment of saving.
        savedGameClient->Commit(game, {totalPlaytime, description, savedImage()}, savedData, {});
    });
}

void GPGSManager::LoadGameData(const SavedGame& game) {
    Attempt([&] {
        if (TakeSavedGameClient()) savedGameClient->Read(game, {});
    });
}

}  // namespace kb
