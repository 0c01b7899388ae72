#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/platform/files.h"

namespace kb {

enum class SignInStatus {
    Success,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    AlreadyInProgress,
    Failed,
    NotAuthenticated,
    Connecting
};
std::string ToText(SignInStatus status);

// An opened saved game.
struct SavedGame {
    std::string filename;
};

class SavedGameClient {
public:
    enum class Source { CacheOrNetwork };
    enum class Conflict { UseLongestPlaytime };
    struct Update {
        TimeSpan playedTime;
        std::string description;
        Bytes pngCover;  // Empty for none.
    };

    virtual ~SavedGameClient() = default;
    virtual void Open(const std::string& filename, Source source, Conflict conflict,
                      std::function<void(std::optional<SavedGame>)> onOpened) = 0;
    virtual void Commit(const SavedGame& game, const Update& update, const Bytes& data,
                        std::function<void(bool)> onCommitted) = 0;
    virtual void Read(const SavedGame& game, std::function<void(std::optional<Bytes>)> onRead) = 0;
};

// The store account, its leaderboards and its saved games. Answers arrive on the main thread, on a later frame.
class GameServices {
public:
    enum class Prompt { Never, Always };
    enum class PopupPlace { Top, Bottom };
    struct Configuration {
        bool savedGames = false;
    };
    struct LocalUser {
        std::string id;
        std::string userName;
        bool authenticated = false;
    };

    static GameServices& Initialize(const Configuration& configuration);
    // Nothing until it has been initialised and activated. It lasts as long as the scene.
    static GameServices* Active();
    virtual ~GameServices() = default;

    virtual void SetDebugLog(bool enabled) = 0;
    virtual void Activate() = 0;
    virtual std::optional<LocalUser> User() const = 0;
    virtual void Authenticate(Prompt prompt, std::function<void(SignInStatus)> onResult) = 0;
    virtual void SignOut() = 0;
    virtual void PlacePopups(PopupPlace place) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> onResult) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    // Nothing unless saved games are enabled and the player is signed in.
    virtual SavedGameClient* SavedGames() = 0;
};

}  // namespace kb
