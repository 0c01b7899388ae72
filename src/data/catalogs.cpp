/*
 * Holds the catalogs' code for listing members, merging saved stages and checking songs. Loading a
 * save runs through StageDatas::ConvertToData, which updates stages that the catalog knows and
 * inserts those it lacks. MergeStatistics is the shared step: loading copies saved figures with
 * it, and ResetData uses it to copy blank ones. The song checks write to the log and don't stop
 * the game.
 */
#include "data/catalogs.h"

#include <algorithm>
#include <limits>

#include "data/counter.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/sound/audio_clip.h"

namespace kb {
namespace {

// Overwrites and doesn't add up, so merging the same save twice changes nothing more. A new
// statistic must be named here, or it is neither loaded nor reset.
void MergeStatistics(const StageData& saved, StageData& stage) {
    for (const auto field : {&StageData::star, &StageData::process, &StageData::score, &StageData::accurate,
                             &StageData::combo, &StageData::totalComplete, &StageData::totalFail, &StageData::totalPass,
                             &StageData::totalPlay, &StageData::totalRestart}) {
        stage.*field = saved.*field;
    }
    stage.totalTimePlay = saved.totalTimePlay;
    stage.isFavorite = saved.isFavorite;
}

void ValidateTracks(const StageData& stage) {
    for (const TrackData& track : stage.trackDatas) {
        if (!Contains(track.urlMid, ".bin") && !Contains(track.urlMid, ".mid")) {
            Log::Warning(stage.id + " urlMid NOT contain *.bin or *.mid");
        }
        if (!Contains(track.urlMp3, ".mp3")) Log::Warning(stage.id + " urlMp3 NOT contain *.mp3");
    }
}

void ValidatePackagedSong(StageData& stage) {
    const std::string song = "tracks/" + stage.id;
    if (!AudioClip::Load(song)) Log::Error("Mp3 " + stage.id + " not found! Please fix!");
    if (!Resources::Find(song + (stage.midiType == MidiType::Default ? ".mid" : ".bin"))) {
        Log::Error("Mid " + stage.id + " not found! Please fix!");
    }
    // The thumbnail id is set afresh on each check: the stage's own id if a picture is packaged,
    // otherwise empty.
    stage.idThumb = Resources::Find(song + ".png") || Resources::Find(song + ".jpg") ? stage.id : "";
}

}  // namespace

std::string ToText(CharacterAnimEnum slot) { return slot == CharacterAnimEnum::Appear ? "Appear" : "Victory"; }

void CharacterData::ListMembers(Members& members) {
    members.Add("isPublish", isPublish);
    ItemData::ListMembers(members);
}

void WeaponData::ListMembers(Members& members) {
    members.Add("tuning", tuning);
    ItemData::ListMembers(members);
}

void ThemeData::ListMembers(Members& members) {
    members.Add("meleeWeaponIds", meleeWeaponIds);
    members.Add("throwWeaponIds", throwWeaponIds);
    ItemData::ListMembers(members);
}

StageDatas::Item StageDatas::Next() {
    const Item stage = Current();
    // With no current stage, or no further unlocked one, the current stage stays as it is.
    if (const Item next = stage ? NextUnlock(stage->index) : nullptr) SetCurrent(next);
    return Current();
}

int StageDatas::TotalStars() const {
    // Summed in 64 bits and then held between 0 and the largest int, so the narrowing cast can't
    // overflow.
    std::int64_t stars = 0;
    for (const Item& stage : list) stars += stage->star;
    return static_cast<int>(Counter::Held<std::int64_t>(stars, 0, Counter::Most<int>()));
}

void StageDatas::ConvertToData(const Items& saveData) {
    for (const Item& saved : saveData) {
        // Empty entries are passed over, and so are stages of the Local unlock type that are still
        // locked.
        if (!saved || (saved->unlockType == UnlockType::Local && !saved->isUnlocked)) continue;
        if (const Item stage = FindExactly(saved->id)) {
            MergeState(*saved, *stage);
            MergeStatistics(*saved, *stage);
        } else if (saved->index >= 0 && saved->index <= std::ssize(list)) {
            // An index equal to the list's size appends. Inserting moves the later stages up by
            // one, so the next saved index is measured against the grown list.
            list.insert(list.begin() + saved->index, saved);
        } else {
            Log::Error(fmt::format("The saved stage {} has no place at index {}", saved->id, saved->index));
        }
    }
    // The insertions leave the indices of later stages out of step with their positions until this
    // runs.
    UpdateIndex();
}

void StageDatas::ResetData() {
    ItemDatas::ResetData();
    for (const Item& stage : list) {
        StageData fresh;
        // Carried over into the blank record, so totalPass survives a reset while the other
        // statistics return to their defaults.
        fresh.totalPass = stage->totalPass;
        MergeStatistics(fresh, *stage);
        // Cleared by hand, because MergeStatistics doesn't copy it.
        stage->totalReborn = 0;
    }
}

void StageDatas::ValidateData() {
    Log::Info("Validate data!");
    for (const Item& stage : list) {
        if (stage->id.empty()) continue;
        if (stage->trackDatas.empty()) {
            ValidatePackagedSong(*stage);
        } else {
            ValidateTracks(*stage);
        }
    }
}

}  // namespace kb
