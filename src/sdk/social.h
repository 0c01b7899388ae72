#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"

// The social service: app activation, app events and app links. Answers arrive on the main thread, on a later frame.
namespace kb::Social {

struct Result {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};
using ResultCallback = std::function<void(const std::optional<Result>&)>;

// `onCover` is told whether the game is shown, each time the service puts a screen over it or takes it away.
void Init(Action onInit, std::function<void(bool isGameShown)> onCover);
bool IsInitialized();
bool IsLoggedIn();
bool HasAccessToken();
void ActivateApp();
void LogAppEvent(const std::string& name);
void GetAppLink(ResultCallback onResult);
void FetchDeferredAppLink(ResultCallback onResult);

}  // namespace kb::Social
