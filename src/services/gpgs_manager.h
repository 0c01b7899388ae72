/*
 * Holds the sign-in state and the labels that show it, with static entry points that reach the
 * live component through instance. The cloud templates contact no service and answer at once with
 * kNoCloud.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "sdk/game_services.h"

namespace kb {

class Button;
struct GameData;
class Text;

// Sign-in with the player's store account, and its leaderboard.
class GPGSManager : public Component {
public:
    using LoadedDelegate = Event<std::shared_ptr<GameData>>;
    using SignInDelegate = Event<SignInStatus>;
    // Tells a cloud callback that nothing was saved or loaded.
    static constexpr int kNoCloud = -1;

    bool initAtStart = false;
    Handle<Button> signInButton;
    Handle<Text> signInButtonContent;
    Handle<Text> status;
    // Never raised: the save lives only on the device.
    static inline LoadedDelegate OnLoaded;
    static inline SignInDelegate OnSignIn;
    static inline Handle<GPGSManager> instance;
    // The last result given to OnSignInHandle. It can differ from IsAuthenticated, which asks the
    // services each time.
    SignInStatus signInStatus = SignInStatus::NotAuthenticated;

    static void Init();
    static bool IsAuthenticated();
    static void SignIn(std::function<void(SignInStatus)> action = {});
    void SignOut();
    void OnSignInHandle(SignInStatus result);
    static void PostScore(std::int64_t score, const std::string& leaderboardId);
    void ShowLeaderboard(const std::string& leaderboardId);

    void OpenSavedGame(const std::string& filename);
    void SaveGameData(const SavedGame& game, const Bytes& savedData, TimeSpan totalPlaytime);
    void LoadGameData(const SavedGame& game);

    // The callback runs before this returns, so the caller's state must be ready for it
    // beforehand.
    template <class T>
    static void SaveCloud(const T& /*data*/, const std::function<void(int)>& onDone) {
        CallIfSet(onDone, kNoCloud);
    }
    // The callback gets a null pointer along with kNoCloud and must not read the data.
    template <class T>
    static void LoadCloud(const std::function<void(int, std::shared_ptr<T>)>& onDone) {
        CallIfSet(onDone, kNoCloud, nullptr);
    }

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    bool TakeSavedGameClient();

    // Borrowed from the services and refreshed by TakeSavedGameClient; null when none are active.
    SavedGameClient* savedGameClient = nullptr;
};

}  // namespace kb
