// The files of the data folder that the game reads and later writes anew, faced with what a hostile tester puts there.

#include "engine/platform/preferences.h"
#include "services/gpgs_manager.h"
#include "services/services_fixture.h"

namespace kb {
namespace {

class DataFolderFiles : public ServicesTest {
public:
    // A file, and what makes the game read it and then write it anew.
    struct Kept {
        const char* name;
        void (DataFolderFiles::*readThenWrite)();
    };
    // The earlier run quits first, and what it wrote as it went is taken away.
    void Relaunch(const FilePath& path, const std::function<void()>& putInPlace) {
        Restart();
        std::filesystem::remove_all(path);
        putInPlace();
        Preferences::Load();
        Launch();
    }

    void ChangeAPreference() {
        Preferences::SetInt("stage", 12);
        Preferences::Save();
    }
    void ScheduleTheReminders() { scene->PauseApp(true); }
    void PostAScore() {
        GPGSManager::Init();
        GPGSManager::SignIn();
        RunSeconds(1);
        GPGSManager::PostScore(77, "levels");
        RunSeconds(0.5f);
    }
    void FetchTheRemoteSettings() {
        Files::WriteSafely(dataFolder / "remote.json", R"({"coins": 25})");
        Settings::Set("remoteConfigUrl", "file://" + (dataFolder / "remote.json").string());
        StartCloud();
        const auto fetch = FirebaseHelper::instance->StartRoutine(FirebaseHelper::DoFetchRemoteData({}, 12, 5));
        ASSERT_TRUE(AwaitThreads([&] { return !fetch.IsRunning(); }));
        EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("coins", 0), 25);
    }
};

using Kept = DataFolderFiles::Kept;
constexpr Kept kKept[] = {
    {"prefs.json", &DataFolderFiles::ChangeAPreference},
    {"notifications.json", &DataFolderFiles::ScheduleTheReminders},
    {"leaderboard.json", &DataFolderFiles::PostAScore},
    {"remote_config.json", &DataFolderFiles::FetchTheRemoteSettings},
};

TEST_F(DataFolderFiles, AFileThatExistsButCannotBeReadIsNeverWrittenOver) {
    const struct {
        const char* how;
        const char* reason;  // As the system says it.
        std::function<void(const FilePath&)> makeUnreadable;
        std::function<bool(const FilePath&)> isAsItWas;
    } ways[] = {
        {"a folder in its place", "Is a directory",
         [](const FilePath& path) {
             std::filesystem::create_directory(path);
             Files::WriteSafely(path / "kept", "precious");
         },
         [](const FilePath& path) { return Files::ReadText(path / "kept") == "precious"; }},
        {"no permission to read it", "Permission denied",
         [](const FilePath& path) {
             Files::WriteSafely(path, "precious");
             Files::InjectReadFailures([path](const FilePath& read) { return read == path ? EACCES : 0; });
         },
         [](const FilePath& path) {
             Files::InjectReadFailures({});
             return Files::ReadText(path) == "precious";
         }},
    };
    for (const Kept& kept : kKept) {
        for (const auto& way : ways) {
            SCOPED_TRACE(fmt::format("{}, {}", kept.name, way.how));
            const FilePath path = dataFolder / kept.name;
            const int complaints = Logged(fmt::format("{} cannot be read: {}", path.string(), way.reason));
            Relaunch(path, [&] { way.makeUnreadable(path); });
            (this->*kept.readThenWrite)();
            EXPECT_TRUE(way.isAsItWas(path));
            EXPECT_FALSE(std::filesystem::exists(path.string() + ".bad"));
            EXPECT_EQ(Logged(fmt::format("{} cannot be read: {}", path.string(), way.reason)), complaints + 1);
            std::filesystem::remove_all(path);
        }
    }
}

}  // namespace
}  // namespace kb
