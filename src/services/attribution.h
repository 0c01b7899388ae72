#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "sdk/social.h"
#include "services/ad_types.h"

namespace kb {

class UserData;

// Passes advert statuses to the attribution service.
class KochavaHelper : public Component {
public:
    static void SendEvent(AdType adType, AdEvent adEvent) { SendEvent(ToText(adType), ToText(adEvent)); }
    static void SendEvent(const std::string& value, const std::string& param);
};

// Starts the social service, records the activation and asks for app links.
class FacebooHelper : public Component {
public:
    std::string lastResponse;
    std::string status;

    static void Log(const std::string& value);
    void GetDeepLink();
    void HandleResult(const std::optional<Social::Result>& result);
    // The service has put a screen over the game, or taken it away.
    void OnHideGame(bool isGameShown);

    void WhenCreated() override;

private:
    void OnInit();

    bool stoppedTheGame = false;
};

// A second attribution service that is not connected: it only logs.
class AppsflyerHelper : public Component {
public:
    static inline Handle<AppsflyerHelper> instance;
    static inline std::string TAG;

    static void LogUser(const std::string& eventName, const std::shared_ptr<UserData>& user);

    void WhenCreated() override;
};

}  // namespace kb
