#pragma once

#include "data/item_data.h"
#include "songs/charts/midi_type.h"

namespace kb {

enum class ScreenId { Main, Result, Revive, Replay, Suggestion_Result };

// Where one song's files are: each a packaged resource, a local path or an address.
struct TrackData {
    static constexpr StoredName kStoredName{"Vokari.Data.TrackData", kStudioLibrary};

    std::string urlMp3;
    std::string urlMid;
    std::string urlLevel;
    std::string urlSoundPack;
    std::vector<std::string> urlSounds;

    void ListMembers(Members& members);
};

// A stage with its play statistics and songs.
struct StageData : ItemData {
    static constexpr StoredName kStoredName{"Vokari.Data.StageData", kStudioLibrary};

    int totalPlay = 0;
    int star = 0;
    int process = 0;  // Best progress, in percent.
    int score = 0;
    int accurate = 0;  // In percent.
    int combo = 0;
    std::int64_t totalTimePlay = 0;
    int totalRestart = 0;
    int totalReborn = 0;
    int totalPass = 0;
    int totalFail = 0;
    int totalComplete = 0;
    bool isFavorite = false;
    bool isPublish = true;
    ScreenId screenId = ScreenId::Main;  // Not saved.
    MidiType midiType = MidiType::Default;
    std::vector<TrackData> trackDatas;

    // The letter of `accurate`.
    std::string rank() const;
    // One entry for each track.
    std::vector<std::string> mp3Urls() const;
    std::vector<std::string> midUrls() const;
    std::vector<std::string> levelUrls() const;
    std::vector<std::string> soundPacksUrl() const;
    std::vector<std::vector<std::string>> soundsUrl() const;

    void ListMembers(Members& members);
};

// A stage in the form in which stage lists are exchanged.
struct StageCloud {
    static constexpr StoredName kStoredName{"Vokari.Data.StageCloud", kStudioLibrary};

    int index = 1;
    std::string name;
    std::string id;
    std::string description;
    bool publish = true;
    int unlockPrice = 1;
    MidiType midiType = MidiType::Default;
    UnlockType unlockType = UnlockType::Star;
    std::vector<TrackData> trackDatas;

    void ListMembers(Members& members);
};

struct CloudStages {
    static constexpr StoredName kStoredName{"CloudStages"};

    CloudStages() = default;
    explicit CloudStages(const std::vector<std::shared_ptr<StageData>>& stages);
    static StageData& UpdateToStageData(StageData& stageData, const StageCloud& entry);

    std::string time_created;
    std::vector<StageCloud> list;

    void ListMembers(Members& members);
};

}  // namespace kb
