/*
 * Takes the player from asking for a match to its start: it shows a tip, fills the loading bar and
 * waits until the match is ready, then answers through a callback. The same component starts a
 * stage's song through MusicManager, shows the progress of downloads and words their errors. The
 * static calls work on the one live instance, which WhenCreated sets, so they need it to exist.
 */
#include "audio/load_game_content.h"

#include "audio/music_manager.h"
#include "data/stage_data.h"
#include "engine/core/frame_time.h"
#include "engine/core/per_scene.h"
#include "engine/core/random.h"
#include "foundation/files/file_extend.h"
#include "foundation/localized_manager.h"
#include "match/game_core_manager.h"
#include "screens/ui_load_game.h"
#include "ui/popup_mes.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

constexpr float kLongestWait = 60;

const ResetWithScene reset(LoadGameContent::audioClip, LoadGameContent::notes);

// Moves the bar one step a frame and returns once it has reached the level, or at once if it is
// there already. It counts on UILoadGame::Process to raise currentProcess; otherwise the loop
// would not end.
Routine FillBarTo(float level, std::string status) {
    while (UILoadGame::currentProcess < level) {
        UILoadGame::Process(0, 1, UILoadGame::kStep, status);
        co_await NextFrame();
    }
}

std::string Explain(FileStatus status) {
    const auto text = [](const char* key) { return LocalizedManager::Key(key); };
    // Only a missing connection and a timeout get advice of their own; the other statuses share
    // one text that ends in the status itself.
    if (status != FileStatus::NoInternet && status != FileStatus::TimeOut)
        return text("base_SomethingWrongs") + "\n ERROR #" + ToText(status);
    return text("base_DownloadFirstTime") + "\n\n" +
           text(status == FileStatus::TimeOut ? "base_DownloadTimeOut" : "base_PleaseCheckYourInternetConnection");
}

}  // namespace

void LoadGameContent::WhenCreated() {
    instance = this;
    notes.clear();
    FileExtend::OnProcessChanged.Subscribe(this, &LoadGameContent::ShowDownloadProgress);
}

const std::string& LoadGameContent::randomTip() const { return VisualRandom().Pick(tips); }

void LoadGameContent::PrepairDataToPlay(std::shared_ptr<StageData> stage, Done actionOnDone) {
    instance->StartRoutine(instance->DoPrepairDataToPlay(std::move(stage), std::move(actionOnDone)));
}

// Runs in three parts: the bar to a tenth with a status text, the rest of the bar without one, and
// then the wait for the match. The callback gets true after the wait, or false through the roll
// back.
Routine LoadGameContent::DoPrepairDataToPlay(std::shared_ptr<StageData> /*stage*/, Done actionOnDone) {
    UIToast::ShowLoading(randomTip(), 5, UIToast::IconTip());
    audioClip = nullptr;
    notes.clear();
    UILoadGame::Init(true);
    const std::string firstStatus = LocalizedManager::Key("base_Loading") + LocalizedManager::Key("base_PleaseWait");
    co_await FillBarTo(0.1f, firstStatus);
    elapsedTime = 0;
    co_await FillBarTo(1, "");

    // Holds its own copy of the callback, so it stays usable when it is handed on to the roll
    // back.
    const auto finish = [actionOnDone](bool ready) {
        UIToast::Hide();
        CallIfSet(actionOnDone, ready);
    };
    GameStateManager::Init();
    // Either a state other than Init or a ready GameCoreManager ends the wait. Only the frames of
    // this loop add to elapsedTime, so filling the bar does not use up the 60 seconds.
    while (GameStateManager::CurrentState() == GameState::Init && !GameCoreManager::IsReady()) {
        if (elapsedTime >= kLongestWait) {
            const Action fail = [finish] { finish(false); };
            co_await UILoadGame::DoRollBack(fail, true, "");
            // Without this return the callback would also be told true below.
            co_return;
        }
        elapsedTime += Time::Delta();
        co_await NextFrame();
    }
    finish(true);
}

void LoadGameContent::ShowDownloadProgress(float progress) {
    // The ends 0 and 1 are left out, so only a download under way moves the bar.
    if (!(progress > 0 && progress < 1)) return;
    // The audio is asked first: as long as its status is Download, the second branch is not
    // reached.
    if (loadAudioStatus == FileStatus::Download) {
        UILoadGame::Process(0.1f, 0.7f, progress);
    } else if (loadMidiStatus == FileStatus::Download) {
        UILoadGame::Process(0.7f, 0.8f, progress);
    }
}

void LoadGameContent::PlayMusic(const StageData& stage, bool downloadToPlay, bool showToast) {
    // Stopped before the next load starts, so that an earlier song cannot arrive late and replace
    // the newer one.
    instance->musicLoad.Stop();
    if (showToast) UIToast::ShowLoading("Checking music...");
    const std::vector<std::string> urls = stage.mp3Urls();
    const auto whenLoaded = [](MusicManager::Clip, FileStatus status) {
        if (status != FileStatus::Download) UIToast::Hide();
    };
    // A stage without addresses passes an empty one, which makes MusicManager::Load look among the
    // packaged tracks.
    instance->musicLoad = instance->StartRoutine(
        MusicManager::Load(whenLoaded, stage.id, urls.empty() ? "" : urls.front(), true, downloadToPlay));
}

void LoadGameContent::ShowError(FileStatus status) { PopupMes::Show("Oops...!", Explain(status)); }

}  // namespace kb
