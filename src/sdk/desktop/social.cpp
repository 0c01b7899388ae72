#include "sdk/social.h"

#include "engine/core/scene.h"
#include "sdk/desktop/stand_in.h"

namespace kb::Social {
namespace {

struct Session {
    bool initialized = false;
};

Session& TheSession() { return Scene::Current().Service<Session>(); }

}  // namespace

// No account signs in here and no link opens the game, so nothing ever covers it.
void Init(Action onInit, std::function<void(bool)> /*onCover*/) {
    StandIn::AnswerLater([onInit = std::move(onInit)] {
        TheSession().initialized = !StandIn::IsToldToFail("social");
        CallIfSet(onInit);
    });
}

bool IsInitialized() { return TheSession().initialized; }
bool IsLoggedIn() { return false; }
bool HasAccessToken() { return false; }
void ActivateApp() { StandIn::Record("social", "activate_app"); }
void LogAppEvent(const std::string& name) { StandIn::Record("social", name); }

void GetAppLink(ResultCallback onResult) {
    StandIn::AnswerLater([onResult = std::move(onResult)] { CallIfSet(onResult, Result{}); });
}

void FetchDeferredAppLink(ResultCallback onResult) { GetAppLink(std::move(onResult)); }

}  // namespace kb::Social
