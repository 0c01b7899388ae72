/*
 * Runs the file loaders against a local HTTP server and checks the one answer that a loader owes
 * its caller, along with what is left in the data folder. Note records answers, and Outcome starts
 * a loader as a routine, waits for its end and returns the status. Timeouts follow game time while
 * the server works in real time, so the tests slow, stop or speed up the time scale to rule a
 * stall out or to force one. Request handlers run on server threads and share atomics with the
 * test.
 */
#include <atomic>
#include <thread>

#include "engine/core/frame_time.h"
#include "engine/render/texture.h"
#include "engine/sound/audio_clip.h"
#include "foundation/files/file_extend.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using enum FileStatus;

// JSON is read and written through ListMembers, which ties the name in the text to the field.
struct Greeting {
    std::string word;
    void ListMembers(Members& members) { members.Add("word", word); }
};

std::string SilentWav(int milliseconds) {
    // Copies the low bytes as they lie in memory, which gives the byte order WAV needs on a
    // little-endian machine.
    const auto number = [](int value, std::size_t size) { return std::string(reinterpret_cast<char*>(&value), size); };
    // 8000 samples a second of 2 bytes each make 16 bytes per millisecond, so 30500 ms gives
    // 488000. The RIFF size adds the 36 header bytes that come after it.
    const int size = milliseconds * 16;
    return "RIFF" + number(36 + size, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) + number(8000, 4) +
           number(16000, 4) + number(2, 2) + number(16, 2) + "data" + number(size, 4) + std::string(size, 0);
}

class LoaderTest : public SceneTest {
protected:
    LoaderTest() {
        server.Serve("/json", R"({"word": "hello", "other": 1})");
        server.Serve("/empty", "");
        server.Serve("/junk", "junk");
        server.Serve("/png", std::string(AsText(Texture::Create(3, 2)->EncodePng())));
        server.Serve("/song", SilentWav(30500));
        server.Serve("/jingle", SilentWav(30000));
        // What a real server sends for a file that it does not have: a page that says so.
        server.Get("/gone", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<h1>Not Found</h1>", "text/html");
        });
        // Half of what was promised, and then silence or a hang-up.
        server.Get("/(stall|cut)", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_content_provider(
                8, "text/plain", [this, stalls = request.path == "/stall"](auto, auto, httplib::DataSink& sink) {
                    sink.write("half", 4);
                    while (stalls && !finished) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    // Returning false makes httplib drop the connection with only 4 of the 8
                    // promised bytes sent.
                    return false;
                });
        });
        // One byte for each that is let through, with no length named.
        server.Get("/drip", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t sent, httplib::DataSink& sink) {
                while (sent >= drops && !finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                sink.write("x", 1);
                // sent counts the bytes that went out before this call, so 3 means that the fourth
                // was just written and the body is complete.
                if (sent == 3) sink.done();
                return true;
            });
        });
        site = server.Url();
        Spawn<FileExtend>();
    }

    // Lets handlers that wait in a loop return. Otherwise their threads would still be busy when
    // the server is destroyed.
    ~LoaderTest() override { finished = true; }

    // A callback for any loader. Only a success may carry a value.
    auto Note() {
        return [this]<class T>(T value, FileStatus status) {
            EXPECT_EQ(value != T(), status == Success);
            answers.push_back(status);
        };
    }

    // Game time crawls, unless a stall is expected, so that a busy machine cannot cause one.
    FileStatus Outcome(Routine loader, float timeScale = 0.05f) {
        answers.clear();
        Time::SetScale(timeScale);
        const RoutineHandle running = FileExtend::instance->StartRoutine(std::move(loader));
        EXPECT_TRUE(AwaitThreads([&] { return !running.IsRunning(); }));
        EXPECT_EQ(answers.size(), 1u);
        // Download stands for a missing answer, as no test here expects it.
        return answers.empty() ? Download : answers.front();
    }

    bool Cached(const char* name = "file") const { return std::filesystem::exists(dataFolder / name); }

    std::string site;
    std::vector<FileStatus> answers;
    // Raised by the test while a server thread reads it.
    std::atomic<std::size_t> drops = 0;

private:
    std::atomic<bool> finished = false;
    // Declared last and so destroyed first, while the atomics that its handlers read still exist.
    LoopbackServer server;
};

TEST_F(LoaderTest, EveryLoaderAnswersOnceForEveryFailure) {
    using Loader = std::function<Routine(std::string url)>;
    const Loader loaders[] = {[&](auto url) { return FileExtend::DODownload(Note(), url, "file"); },
                              [&](auto url) { return FileExtend::DOGet<Bytes>(Note(), url, "file"); },
                              [&](auto url) { return FileExtend::DOLoad<Bytes>(Note(), url, "file"); },
                              [&](auto url) { return FileExtend::DOLoad<AudioClip>(Note(), url, "file"); },
                              [&](auto url) { return FileExtend::DOLoadTexture(Note(), url); },
                              [&](auto url) { return FileExtend::DODownloadJson<Greeting>(Note(), url); }};
    for (const Loader& load : loaders) {
        SCOPED_TRACE(&load - loaders);
        EXPECT_EQ(Outcome(load(site + "/missing")), Fail);
        EXPECT_EQ(Outcome(load(site + "/gone")), Fail);
        EXPECT_EQ(Outcome(load(site + "/cut")), Fail);
        EXPECT_EQ(Outcome(load("")), Fail);
        // The third loader, the one that loads plain bytes through DOLoad, reports an empty body
        // as NotFound where the others fail.
        EXPECT_EQ(Outcome(load(site + "/empty")), &load == loaders + 2 ? NotFound : Fail);
        // At 20 times the speed, the timeout passes quickly in real time.
        EXPECT_EQ(Outcome(load(site + "/stall"), 20), TimeOut);
        EXPECT_FALSE(Cached());
    }
    EXPECT_EQ(Outcome(FileExtend::DOLoadTexture(Note(), site + "/junk")), Fail);
    // Text that cannot be read as JSON has a status of its own, unlike a picture that cannot be
    // decoded.
    EXPECT_EQ(Outcome(FileExtend::DODownloadJson<Greeting>(Note(), site + "/junk")), Exception);
}

TEST_F(LoaderTest, WhatWasDownloadedComesFromTheCache) {
    EXPECT_EQ(Outcome(FileExtend::DOGet<Bytes>(Note(), site + "/junk", "a 100% #1")), Success);
    EXPECT_EQ(Files::ReadText(dataFolder / "a 100% #1"), "junk");
    // This address has nothing to give, so Success proves that the stored file was used. Its name
    // is taken literally, with the spaces, percent sign and hash.
    EXPECT_EQ(Outcome(FileExtend::DOGet<Bytes>(Note(), site + "/missing", "a 100% #1")), Success);
    EXPECT_EQ(Outcome(FileExtend::DoLoadFile<std::string>(Note(), "a 100% #1")), Success);
}

TEST_F(LoaderTest, DecodesPicturesRecordsAndSongs) {
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Greeting> greeting;
    // With game time stopped no timeout can strike, however long the threads take.
    Time::SetScale(0);
    FileExtend::instance->StartRoutine(FileExtend::DOLoadSprite(site + "/png", [&](auto made) { sprite = made; }));
    FileExtend::instance->StartRoutine(
        FileExtend::DODownloadJson<Greeting>([&](auto made, auto) { greeting = made; }, site + "/json"));
    ASSERT_TRUE(AwaitThreads([&] { return sprite && greeting; }));
    EXPECT_EQ(sprite->Size(), Vec2(3, 2));
    EXPECT_EQ(greeting->word, "hello");

    // A song of exactly 30 s is refused and leaves no file, while one of 30.5 s is accepted.
    EXPECT_EQ(Outcome(FileExtend::DOGet<AudioClip>(Note(), site + "/jingle", "file")), Fail);
    EXPECT_FALSE(Cached());
    EXPECT_EQ(Outcome(FileExtend::DOGet<AudioClip>(Note(), site + "/song", "file")), Success);
    EXPECT_EQ(Outcome(FileExtend::DOLoadRes<std::string>(Note(), "en-UK")), Success);
    EXPECT_EQ(Outcome(FileExtend::DOLoadRes<AudioClip>(Note(), "tracks/none")), NotFound);
}

TEST_F(LoaderTest, AnAbortedDownloadFailsAndLeavesNothing) {
    float progress = 0;
    FileExtend::OnProcessChanged.Subscribe(scene.get(), [&](float value) { progress = value; });
    Time::SetScale(0);
    FileExtend::instance->StartRoutine(FileExtend::DODownload(Note(), site + "/stall", "file"));
    ASSERT_TRUE(AwaitThreads([&] { return progress == 0.5f; }));
    // Half of the body has arrived, yet nothing stands under the final name.
    EXPECT_FALSE(Cached());
    FileExtend::AbortDownload();
    RunFrames(3);
    // With no download running, a second abort neither answers nor logs.
    FileExtend::AbortDownload();
    EXPECT_EQ(answers, std::vector{Fail});
    EXPECT_FALSE(Cached());
    EXPECT_EQ(Logged("AbortDownload"), 1);
}

TEST_F(LoaderTest, ASlowDownloadIsNotAStall) {
    FileExtend::instance->StartRoutine(FileExtend::DODownload(Note(), site + "/drip", "file"));
    for (drops = 1; drops < 4; ++drops) {
        // Gives the next byte real time to arrive before game time moves on by 4 s. Three rounds
        // make 12 s, which must count as slow and not as stalled.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        RunSeconds(4);
    }
    // The loop ends with drops at 4, which lets the last byte go. Stopping game time keeps the
    // wait for it from causing a timeout.
    Time::SetScale(0);
    ASSERT_TRUE(AwaitThreads([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector{Success});
}

TEST_F(LoaderTest, AnUnusableFileIsDeletedOnlyOnRequest) {
    for (const bool deletes : {false, true}) {
        Files::WriteSafely(dataFolder / "file", "");
        Files::WriteSafely(dataFolder / "other", "");
        // Both files are empty and neither load succeeds, but the files may only disappear when
        // deletes is true. They are written again in each round for that reason.
        EXPECT_EQ(Outcome(FileExtend::DOLoad<Bytes>(Note(), "unused", "file", 10, deletes)), NotFound);
        EXPECT_EQ(Outcome(FileExtend::DoLoadFile<Bytes>(Note(), "other", deletes)), Fail);
        EXPECT_EQ(Cached(), !deletes);
        EXPECT_EQ(Cached("other"), !deletes);
    }
}

TEST_F(LoaderTest, NamesOutsideTheDataFolderCanOnlyBeRead) {
    // Moving the data folder one level down leaves the files written next outside it, within reach
    // of both an absolute name and one starting with ../.
    DataFolder::Open(dataFolder / "inner");
    Files::WriteSafely(dataFolder / "empty.gd", "");
    Files::WriteSafely(dataFolder / "song", "la");
    for (const std::string& outside : {dataFolder.string() + "/", std::string("../")}) {
        EXPECT_EQ(Outcome(FileExtend::DODownload(Note(), site + "/junk", outside + "file")), Fail);
        EXPECT_EQ(Outcome(FileExtend::DOLoadBytes(Note(), "unused", outside + "empty.gd")), NotFound);
        EXPECT_EQ(Outcome(FileExtend::DOLoadBytes(Note(), "unused", outside + "song")), Success);
        FileExtend::DeleteData(outside + "empty");
    }
    EXPECT_FALSE(Cached());
    // DeleteData adds .gd to the name, so the calls above were aimed at this file and left it
    // alone. Once the folder is moved back, the same name is deleted.
    EXPECT_TRUE(Cached("empty.gd"));
    DataFolder::Open(dataFolder);
    FileExtend::DeleteData("empty");
    EXPECT_FALSE(Cached("empty.gd"));
}

TEST_F(LoaderTest, GetTakesWhatIsPackagedWhenThereIsNoAddress) {
    Time::SetScale(0);
    FileExtend::Get<std::string>(Note(), "", "en-UK");
    FileExtend::Get<Bytes>(Note(), site + "/junk", "file");
    ASSERT_TRUE(AwaitThreads([&] { return answers.size() == 2; }));
    // With no instance to run a routine, Get answers Fail at once, before another frame.
    FileExtend::instance = nullptr;
    FileExtend::Get<Bytes>(Note(), "", "en-UK");
    EXPECT_EQ(answers, (std::vector{Success, Success, Fail}));
    EXPECT_TRUE(Cached());
}

TEST_F(LoaderTest, ASpriteThatCannotBeHadIsAnsweredWithNone) {
    // This callback receives a sprite and no status, so an empty sprite is turned into Fail for
    // Outcome to return.
    const auto note = [this](auto sprite) { answers.push_back(sprite ? Success : Fail); };
    for (const char* path : {"/missing", "/cut", "/junk"}) {
        EXPECT_EQ(Outcome(FileExtend::DOLoadSprite(site + path, note)), Fail) << path;
    }
    EXPECT_EQ(Outcome(FileExtend::DOLoadSprite(site + "/stall", note), 20), Fail);
}

TEST_F(LoaderTest, SavedBytesAndRecordsLoadBack) {
    const auto note = [this](FileStatus status) { answers.push_back(status); };
    FileExtend::Save(note, dataFolder / "new/file", AsBytes("kept"));
    // While failures are injected, Save answers NotFound and the earlier content must survive
    // whole. The injection is lifted before the file is read back.
    Files::InjectFailures([](auto, auto&) { return true; });
    FileExtend::Save(note, dataFolder / "new/file", AsBytes("lost"));
    Files::InjectFailures({});
    EXPECT_EQ(answers, (std::vector{Success, NotFound}));
    EXPECT_EQ(Files::ReadText(dataFolder / "new/file"), "kept");

    Greeting greeting{"hi"};
    FileExtend::SaveItemJson(greeting, dataFolder / "greeting");
    EXPECT_EQ(Files::ReadText(dataFolder / "greeting"), "{\n    \"word\": \"hi\"\n}");
}

}  // namespace
}  // namespace kb
