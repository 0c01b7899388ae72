/*
 * Offers commands for testing the game: unlocking characters, setting buff counts, raising the
 * level achievement, and checking that the tracks of each stage can be downloaded. The first two
 * save at once. The check goes through the stages one download at a time and carries on after a
 * reported failure.
 */
#include <fmt/core.h>

#include "data/data_manager.h"
#include "engine/sound/audio_clip.h"
#include "foundation/debug_mode.h"
#include "foundation/files/file_extend.h"
#include "match/progress/game_achievement_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/shops/popup_character.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

// Content chooses the form in which the file is fetched, a clip or plain bytes. For a stage named
// a, track 0 is stored as a.mp3 and track 1 as a.1.mp3.
template <class Content>
Routine CheckDownload(std::string stageId, std::size_t track, std::string kind, std::string url) {
    DebugMode::Log("Checking: " + url);
    const auto judge = [=](auto content, FileStatus status) {
        // A success status without content still counts as a failure.
        if (content && status == FileStatus::Success) return;
        const std::string failure = fmt::format("{} {} {}\n{}", stageId, kind, ToText(status), url);
        DebugMode::LogError(failure);
        UIToast::ShowError(failure);
    };
    // A file that is already there is not fetched, so each track needs a name of its own.
    const std::string file = track == 0 ? stageId + "." + kind : fmt::format("{}.{}.{}", stageId, track, kind);
    co_await FileExtend::DOGet<Content>(judge, url, file);
}

}  // namespace

void GameUIManager::UnlockAllCharacter() {
    DataManager::CharacterDatas()->UnlockAll();
    if (instance && instance->popupCharacters) instance->popupCharacters->FillData();
    DataManager::Save(true);
}

// Sets each of the four counts to the value; it does not add to what is there.
void GameUIManager::AddBuff(int value) {
    UserUpdateData& buffs = *DataManager::UserUpdateData();
    buffs.SetBuffDamageCount(value);
    buffs.SetBuffHealthCount(value);
    buffs.SetBuffWeaponCount(value);
    buffs.SetBuffShieldCount(value);
    DataManager::Save(true);
}

void GameUIManager::NextStage(int value) {
    GameAchievementManager::AddValue(GameAchievementKeys::LEVELACHIEVEMENT, static_cast<float>(value));
}

// The routine runs on the instance, which must exist by now.
void GameUIManager::DownLoadAllGameContent() { instance->StartRoutine(DODownLoadAllGameContent()); }

Routine GameUIManager::DODownLoadAllGameContent() {
    UIToast::ShowLoading("Download all contents for validate data...");
    // A copy, so the loop stays valid if the catalog's list changes during the awaits.
    const auto stages = DataManager::StageDatas()->list;
    for (const auto& stage : stages) {
        if (stage->trackDatas.empty()) continue;
        UIToast::ShowLoading(stage->id + " is checking...");
        DebugMode::Log(stage->id + " is checking...");
        for (std::size_t track = 0; track < stage->trackDatas.size(); ++track) {
            co_await CheckDownload<AudioClip>(stage->id, track, "mp3", stage->trackDatas[track].urlMp3);
            co_await CheckDownload<Bytes>(stage->id, track, "bin", stage->trackDatas[track].urlMid);
        }
    }
}

}  // namespace kb
