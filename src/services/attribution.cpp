/*
 * Links the game to attribution and social services. `FacebooHelper` does most of the work:
 * `WhenCreated` starts the service, `OnInit` records the activation and asks for app links, and
 * `HandleResult` turns each answer into `status` and `lastResponse`. `OnHideGame` stops game time
 * while the service covers the game. The other two helpers are thin: one forwards an event, the
 * other writes a log line.
 */
#include "services/attribution.h"

#include "engine/core/attempt.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "match/game_state_manager.h"
#include "sdk/analytics.h"

namespace kb {
namespace {

constexpr const char* kSuccess = "Success - Check log for details";
constexpr const char* kError = "Error - Check log for details";

}  // namespace

void KochavaHelper::SendEvent(const std::string& value, const std::string& param) {
    Attempt([&] { Attribution::SendEvent(value, param); });
}

void FacebooHelper::WhenCreated() {
    if (Social::IsInitialized()) return Social::ActivateApp();
    // The callbacks hold a handle and test it, because the component may be gone by the time the
    // service answers.
    const Handle<FacebooHelper> self = this;
    Social::Init(
        [self] {
            if (self) self->OnInit();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void FacebooHelper::OnInit() {
    lastResponse = fmt::format("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'",
                               ToText(Social::IsLoggedIn()), ToText(Social::IsInitialized()));
    Log(lastResponse);
    // A failed start leaves `status` as it was and asks for no links.
    if (!Social::IsInitialized()) return kb::Log::Error("Failed to Initialize the Facebook SDK");
    status = kSuccess;
    Social::ActivateApp();
    Social::LogAppEvent("Initialized");
    GetDeepLink();
    if (Social::HasAccessToken()) Log("An access token exists");
}

void FacebooHelper::OnHideGame(bool isGameShown) {
    status = kSuccess;
    lastResponse = fmt::format("Success Response: OnHideGame Called {}\n", ToText(isGameShown));
    Log(lastResponse);
    if (!isGameShown) {
        // With `|=` a second hide keeps the flag: the first finds scale 1 and sets it, the second
        // finds 0, and a plain assignment would then forget that time must be restarted.
        stoppedTheGame |= Time::Scale() > 0;
        Time::SetScale(0);
    } else if (std::exchange(stoppedTheGame, false) && GameStateManager::CurrentState() != GameState::Pause) {
        // Reached only if `OnHideGame` stopped the time itself. The exchange clears the flag even
        // in `Pause`, where the scale stays 0.
        Time::SetScale(1);
    }
}

void FacebooHelper::GetDeepLink() {
    // One handler serves both requests, so it may run twice, and the later answer replaces
    // `lastResponse`.
    const auto handle = [self = Handle<FacebooHelper>(this)](const std::optional<Social::Result>& result) {
        if (self) self->HandleResult(result);
    };
    Social::GetAppLink(handle);
    if (Device::Platform() == PlatformKind::Android || Device::Platform() == PlatformKind::IPhone) {
        Social::FetchDeferredAppLink(handle);
    }
}

// The order of the tests matters: null comes first because the rest read the result, and an error
// outranks a cancellation. Null and empty answers leave `status` unchanged.
void FacebooHelper::HandleResult(const std::optional<Social::Result>& result) {
    if (!result) {
        lastResponse = "Null Response\n";
    } else if (!result->error.empty()) {
        status = kError;
        lastResponse = "Error Response:\n" + result->error;
    } else if (result->cancelled) {
        status = "Cancelled - Check log for details";
        lastResponse = "Cancelled Response:\n" + result->rawResult;
    } else if (result->rawResult.empty()) {
        lastResponse = "Empty Response\n";
    } else {
        status = kSuccess;
        lastResponse = "Success Response:\n" + result->rawResult;
    }
    Log(lastResponse);
}

// Inside this class `Log` means this method, hence the `kb::` on the logger.
void FacebooHelper::Log(const std::string& value) { kb::Log::Info(value); }

void AppsflyerHelper::WhenCreated() {
    instance = this;
    TAG = "[" + Name() + "] ";
}

void AppsflyerHelper::LogUser(const std::string& eventName, const std::shared_ptr<UserData>& user) {
    if (instance && user) Log::Info(TAG + "LogUser " + eventName);
}

}  // namespace kb
