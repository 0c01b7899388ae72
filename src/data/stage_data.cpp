/*
 * Converts stages between the full form with play statistics and the smaller form used in
 * exchanged lists, and derives the rank letter and the per-track lists of files. CloudStages is
 * built from stages by copying the shared fields into new entries, and UpdateToStageData copies
 * one entry back over a stage. Both directions go through CopyExchanged, so a field added there
 * travels both ways.
 */
#include "data/stage_data.h"

#include "engine/core/date_time.h"

namespace kb {
namespace {

// The member pointer picks the field. Entry i belongs to track i, and empty texts are kept, so
// lists taken from the same tracks line up by index.
template <class T>
std::vector<T> OfEach(const std::vector<TrackData>& tracks, T TrackData::*field) {
    std::vector<T> values;
    values.reserve(tracks.size());
    for (const TrackData& track : tracks) values.push_back(track.*field);
    return values;
}

// Works in both directions because the two types name these fields alike. The publish flag is
// named differently in each, so both callers copy it themselves.
template <class From, class To>
void CopyExchanged(const From& from, To& to) {
    to.index = from.index;
    to.id = from.id;
    to.name = from.name;
    to.description = from.description;
    to.midiType = from.midiType;
    to.unlockPrice = from.unlockPrice;
    to.unlockType = from.unlockType;
    to.trackDatas = from.trackDatas;
}

}  // namespace

void TrackData::ListMembers(Members& members) {
    members.Add("urlMp3", urlMp3);
    members.Add("urlMid", urlMid);
    members.Add("urlLevel", urlLevel);
    members.Add("urlSoundPack", urlSoundPack);
    members.Add("urlSounds", urlSounds, Members::Empty::None);
}

// The table runs from the highest bound down and the first one reached wins, so its order matters:
// 92 misses 100 and 95 and gives "S". Below 25 the result is "?".
std::string StageData::rank() const {
    static constexpr std::pair<int, const char*> ranks[] = {{100, "SSS"}, {95, "SS"}, {90, "S"}, {85, "AAA"},
                                                            {80, "AA"},   {75, "A"},  {50, "B"}, {25, "C"}};
    for (const auto& [least, letter] : ranks) {
        if (accurate >= least) return letter;
    }
    return "?";
}

std::vector<std::string> StageData::mp3Urls() const { return OfEach(trackDatas, &TrackData::urlMp3); }
std::vector<std::string> StageData::midUrls() const { return OfEach(trackDatas, &TrackData::urlMid); }
std::vector<std::string> StageData::levelUrls() const { return OfEach(trackDatas, &TrackData::urlLevel); }
std::vector<std::string> StageData::soundPacksUrl() const { return OfEach(trackDatas, &TrackData::urlSoundPack); }
std::vector<std::vector<std::string>> StageData::soundsUrl() const { return OfEach(trackDatas, &TrackData::urlSounds); }

void StageData::ListMembers(Members& members) {
    members.Add("totalPlay", totalPlay);
    members.Add("star", star);
    members.Add("process", process);
    members.Add("score", score);
    members.Add("accurate", accurate);
    members.Add("combo", combo);
    members.Add("totalTimePlay", totalTimePlay);
    members.Add("totalRestart", totalRestart);
    members.Add("totalReborn", totalReborn);
    members.Add("totalPass", totalPass);
    members.Add("totalFail", totalFail);
    members.Add("totalComplete", totalComplete);
    members.Add("isFavorite", isFavorite);
    members.Add("isPublish", isPublish);
    members.Add("midiType", midiType);
    members.Add("trackDatas", trackDatas);
    ItemData::ListMembers(members);
}

void StageCloud::ListMembers(Members& members) {
    members.Add("index", index);
    members.Add("name", name);
    members.Add("id", id);
    members.Add("description", description);
    members.Add("publish", publish);
    members.Add("unlockPrice", unlockPrice);
    members.Add("midiType", midiType);
    members.Add("unlockType", unlockType);
    members.Add("trackDatas", trackDatas);
}

CloudStages::CloudStages(const std::vector<std::shared_ptr<StageData>>& stages)
    : time_created(WallClock::Now().ToText()) {
    // Each pointer is dereferenced unchecked, so the list must hold no null. The reference to the
    // new entry is used only within its own pass, since the next emplace_back may move the
    // entries.
    for (const auto& stage : stages) {
        StageCloud& entry = list.emplace_back();
        CopyExchanged(*stage, entry);
        entry.publish = stage->isPublish;
    }
}

// Play statistics and the favorite mark stay as they are. The result is the same object that was
// passed in.
StageData& CloudStages::UpdateToStageData(StageData& stageData, const StageCloud& entry) {
    CopyExchanged(entry, stageData);
    stageData.isPublish = entry.publish;
    return stageData;
}

void CloudStages::ListMembers(Members& members) {
    members.Add("time_created", time_created);
    members.Add("list", list);
}

}  // namespace kb
