// The files of the data folder that the game reads and later writes anew, faced with what a hostile tester puts there.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <thread>

#include "engine/platform/preferences.h"
#include "sdk/analytics.h"
#include "services/gpgs_manager.h"
#include "services/services_fixture.h"

namespace kb {
namespace {

// Each kept file is paired with the member that makes the game load and then save it, so one loop
// can put the same obstacle in the place of each file in turn.
class DataFolderFiles : public ServicesTest {
public:
    // A file, and what makes the game read it and then write it anew.
    struct Kept {
        const char* name;
        // Null stands for a file without a trigger of its own; the test that adds such an entry
        // checks for it before the call.
        void (DataFolderFiles::*readThenWrite)();
    };
    // The earlier run quits first, and what it wrote as it went is taken away.
    void Relaunch(const FilePath& path, const std::function<void()>& putInPlace) {
        Restart();
        std::filesystem::remove_all(path);
        // The obstacle goes in after the quit and before the load, so the new run meets it on its
        // first read.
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
        // The second that has just run lets the sign-in finish; a score posted while signed out
        // does not reach the board.
        GPGSManager::PostScore(77, "levels");
        RunSeconds(0.5f);
    }
    void FetchTheRemoteSettings() {
        Files::WriteSafely(dataFolder / "remote.json", R"({"coins": 25})");
        Settings::Set("remoteConfigUrl", "file://" + (dataFolder / "remote.json").string());
        StartCloud();
        const auto fetch = FirebaseHelper::instance->StartRoutine(FirebaseHelper::DoFetchRemoteData({}, 12, 5));
        ASSERT_TRUE(AwaitThreads([&] { return !fetch.IsRunning(); }));
        // StartCloud sets a default of 10, so 25 can only have come from the fetched file.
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
             // The file inside keeps the folder from being empty, so neither a rename over it nor
             // a plain remove could make way for a new file.
             Files::WriteSafely(path / "kept", "precious");
         },
         [](const FilePath& path) { return Files::ReadText(path / "kept") == "precious"; }},
        {"no permission to read it", "Permission denied",
         [](const FilePath& path) {
             Files::WriteSafely(path, "precious");
             // Reads of this path fail with EACCES, while 0 lets the others through. The file
             // itself stays readable, so its text can be compared later.
             Files::InjectReadFailures([path](const FilePath& read) { return read == path ? EACCES : 0; });
         },
         [](const FilePath& path) {
             // The injection has to be lifted first, or this read would fail as well.
             Files::InjectReadFailures({});
             return Files::ReadText(path) == "precious";
         }},
    };
    for (const Kept& kept : kKept) {
        for (const auto& way : ways) {
            SCOPED_TRACE(fmt::format("{}, {}", kept.name, way.how));
            const FilePath path = dataFolder / kept.name;
            // Counted before the relaunch, so that the check below asks for exactly one new
            // complaint from the read and the write together.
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

// Opens a pipe for reading once a few seconds have passed, so that a writer that waits in open() for a reader goes on.
class Unblocker {
public:
    explicit Unblocker(FilePath pipe)
        : pipe(std::move(pipe)), thread([this](std::stop_token stop) {
              std::unique_lock lock(mutex);
              // The predicate is never true, so the wait ends when the three seconds run out or
              // when a stop is requested, and the next line tells the two apart.
              if (wake.wait_for(lock, stop, std::chrono::seconds(3), [] { return false; })) return;
              if (stop.stop_requested()) return;
              // With O_NONBLOCK this open returns at once even if nobody writes, while a writer
              // stuck in its own open() now has its reader.
              reader = open(this->pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
              hadTo = true;
          }) {}
    ~Unblocker() {
        Stop();
        if (reader >= 0) close(reader);
    }
    // Call once the writing is over.
    bool HadTo() {
        // Joining the thread first makes hadTo final, so it can be read without the mutex.
        Stop();
        return hadTo;
    }

private:
    void Stop() {
        thread.request_stop();
        // HadTo and the destructor both come through here, and a thread can be joined only once.
        if (thread.joinable()) thread.join();
    }

    const FilePath pipe;
    std::mutex mutex;
    std::condition_variable_any wake;
    int reader = -1;
    bool hadTo = false;
    // Declared last, so the mutex, the condition and the flags exist before the thread starts to
    // use them.
    std::jthread thread;
};

TEST_F(DataFolderFiles, OpeningAFileThatIsNotARegularFileNeverBlocks) {
    // A pipe that loses its reader must fail a write, not end the tests.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    std::vector<Kept> files(std::begin(kKept), std::end(kKept));
    // This one has no trigger because the LogEvent call in the loop writes to it.
    files.push_back({"analytics.jsonl", nullptr});
    for (const Kept& kept : files) {
        SCOPED_TRACE(kept.name);
        const FilePath path = dataFolder / kept.name;
        // Filled only once the pipe exists, and anew for each file. The launch and the write must
        // be over within three seconds of that, or HadTo turns true without any blocked writer.
        std::optional<Unblocker> unblocker;
        Relaunch(path, [&] {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            unblocker.emplace(path);
        });
        if (kept.readThenWrite) (this->*kept.readThenWrite)();
        CustomAnalytics::LogEvent("after", {});
        EXPECT_FALSE(unblocker->HadTo()) << "a write waited for a reader";
        EXPECT_TRUE(std::filesystem::is_fifo(path));
        std::filesystem::remove(path);
    }
    const FilePath pipe = dataFolder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Unblocker unblocker(pipe);
    // With no reader the write has to fail with an error instead of waiting for one.
    EXPECT_THROW(Files::WriteSafely(pipe, "nobody reads this"), std::system_error);
    EXPECT_FALSE(unblocker.HadTo()) << "a write waited for a reader";
    std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace kb
