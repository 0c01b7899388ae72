/*
 * Loads the saved game over several frames, keeps it in static state and writes it back on pause,
 * on quit or on request. DoLoad() opens the running catalogs, merges the saved lists into them,
 * and only then sets gameData, which the accessors and Save() take as the sign that there is
 * something to work with. Save() goes the other way and gathers the lists from the catalogs into
 * gameData. A cloud copy can replace the user later, and raises OnLoaded again.
 */
#include "data/data_manager.h"

#include <chrono>
#include <stdexcept>

#include "data/counter.h"
#include "data/save_ranges.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/preferences.h"
#include "foundation/files/file_extend.h"
#include "match/game_state_manager.h"
#include "services/gpgs_manager.h"
#include "songs/charts/midi_helper.h"

namespace kb {
namespace {

constexpr const char* kRecordName = "GameData";
constexpr double kSecondsBetweenSessions = 900;

// Counts from its construction, and a copy keeps the original start. In DoLoad() the time
// therefore includes the frames waited for.
class Stopwatch {
public:
    void Report(std::string_view work) const {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        Log::Info(fmt::format("{} in {}ms", work, ToText(elapsed.count())));
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

template <class Catalog>
Catalog& Required(const std::shared_ptr<Catalog>& authored) {
    if (!authored) throw std::runtime_error("The data manager lacks one of its four catalogs.");
    return *authored;
}

// A catalog that is already running is kept, with its items. Otherwise the new one gets its own
// list of the same item pointers, so a change to an item shows in the authored catalog as well.
template <class Catalog>
void OpenCatalog(std::shared_ptr<Catalog>& running, const std::shared_ptr<Catalog>& authored) {
    if (running) return;
    const auto& list = Required(authored).list;
    running = std::make_shared<Catalog>();
    running->list = list;
}

// Holds what the merge leaves, the catalog's own items with it.
template <class Catalog, class Saved>
void Merge(Catalog& catalog, const Saved& saved) {
    if (saved.empty()) return;
    catalog.ConvertToData(saved);
    SaveRanges::Hold(catalog);
}

// Compares pointers, not contents, and appends in catalog order, so the order of the calls decides
// the order of the items.
template <class Catalog>
void AddMissing(std::vector<std::shared_ptr<ItemData>>& items, const Catalog& catalog) {
    for (const auto& item : catalog.list) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
}

template <class Catalog>
void ResetAndPrice(Catalog& catalog) {
    catalog.ResetData();
    catalog.UpdateCost();
}

// Added() saturates, so a very high count stays at its limit instead of overflowing.
void CountSession(UserData& user) { user.SetSession(Counter::Added(user.session(), 1)); }

}  // namespace

const ResetWithScene DataManager::reset(gameData, IsFirstTime, stages, characters, weapons, themes, items);

void DataManager::WhenCreated() {
    instance = this;
    GPGSManager::OnLoaded.Subscribe(this, OnGoogleGameServicesLoaded);
}

void DataManager::BeforeFirstFrame() {
    if (loadOnStart) StartRoutine(DoLoad());
}

// A paused app may be ended unasked, and a quit ends it: both return once the save is on disk.
void DataManager::WhenAppPaused(bool paused) {
    if (!paused || GameStateManager::isBusy || !saveOnPause) return;
    Save(false);
    Files::WaitForWrites();
}

void DataManager::WhenAppQuits() {
    // The wait below runs even with saveOnQuit off, since an earlier save may still be on its way
    // to the disk.
    if (saveOnQuit) Save(true);
    Files::WaitForWrites();
}

// Replaces settings that are already there; before the load has finished the value is dropped.
// Inside the class GameConfig names the accessor, so the type needs its kb:: prefix.
void DataManager::SetGameConfig(std::shared_ptr<kb::GameConfig> value) {
    if (GameConfig()) gameData->config = std::move(value);
}

std::shared_ptr<UserUpdateData> DataManager::UserUpdateData() {
    return UserData() ? UserData()->updateData() : nullptr;
}

Routine DataManager::DoLoad() {
    const Stopwatch stopwatch;
    if (!instance) throw std::runtime_error("Data Manager instance is NULL. Maybe it hasn't been created.");
    // Filled privately and handed to gameData near the end, so that no caller sees a half-merged
    // record between frames.
    const auto record = std::make_shared<GameData>();
    if (instance->configData) {
        record->config = instance->configData->config;
    } else {
        Log::Info("configData NULL");
    }
    co_await EndOfFrame();

    OpenCatalog(stages, instance->stageDatas);
    co_await EndOfFrame();
    OpenCatalog(characters, instance->characterDatas);
    co_await EndOfFrame();
    OpenCatalog(weapons, instance->weaponDatas);
    co_await EndOfFrame();
    OpenCatalog(themes, instance->themeDatas);
    co_await EndOfFrame();

    // Its settings are not adopted: a run always starts from the authored ones.
    std::shared_ptr<GameData> saved;
    try {
        saved = FileExtend::LoadData<GameData>(kRecordName);
    } catch (const ReadError& failure) {
        // A new game would hide the player's progress, and its first save would take the place of the file.
        Scene::Current().Fail(failure.what());
        // While gameData is still none, Save() returns at once, so the file that failed to read is
        // not overwritten.
        co_return;
    }
    co_await EndOfFrame();

    if (saved) {
        Merge(*stages, saved->stages);
        co_await EndOfFrame();
        Merge(*characters, saved->characters);
        co_await EndOfFrame();
        Merge(*weapons, saved->weapons);
        co_await EndOfFrame();
        Merge(*themes, saved->themes);
        co_await EndOfFrame();
        if (saved->user) {
            SaveRanges::Hold(*saved->user);
            record->user = saved->user;
            // Measured from the time stamp that Save() wrote: coming back after 10 minutes
            // continues the session, after 20 it counts as a new one.
            const TimeSpan away = WallClock::Now() - record->user->lastTimeUpdate();
            if (away.TotalSeconds() >= kSecondsBetweenSessions) CountSession(*record->user);
            // Has to follow the merge of the stages, because the total is taken from their merged
            // stars.
            record->user->SetTotalStar(stages->TotalStars());
        }
        stopwatch.Report("LoadData");
    } else {
        CountSession(*record->user);
        stopwatch.Report("CreateData");
    }

    // From here on UserData() answers and Save() works, though the item list still fills over the
    // next frames. OnLoaded marks the end of that.
    gameData = record;
    items.clear();
    AddMissing(items, *weapons);
    co_await EndOfFrame();
    AddMissing(items, *characters);
    co_await EndOfFrame();

    // A play time of 0 means never played. Setting it to 1 makes the next load of this save see a
    // returning player.
    if (record->user->totalTimePlay() == 0) {
        IsFirstTime = true;
        record->user->SetTotalTimePlay(1);
    }
    OnLoaded.Raise(gameData);
}

void DataManager::Save(bool saveCloud) {
    if (!instance || !UserData()) return;
    const Stopwatch stopwatch;
    gameData->user->SetLastTimeUpdate(WallClock::Now());
    // A catalog that is none leaves the list from the last load or save in place.
    if (stages) gameData->stages = stages->stageSaveList();
    if (weapons) gameData->weapons = weapons->itemSaveList();
    if (characters) gameData->characters = characters->itemSaveList();
    if (themes) gameData->themes = themes->itemSaveList();
    stopwatch.Report("ConvertData");

    // The disk is left to another thread, so that the frame does not wait for it.
    FileExtend::SaveData(kRecordName, *gameData, [stopwatch](bool written) {
        // The stopwatch is captured by value, since Save() may have returned before the write
        // ends.
        if (written) stopwatch.Report("SaveData");
    });
    // Stage progress lives in the preferences, and belongs with the coins that it earned.
    Preferences::Save();
    if (!saveCloud) return;
    SaveCloud(gameData, [](int answer) {
        if (answer != GPGSManager::kNoCloud) Log::Info("SaveCloud Done!");
    });
}

// Clears what is stored; gameData and the running catalogs keep their values in memory.
void DataManager::Reset() {
    FileExtend::DeleteData(kRecordName);
    Preferences::DeleteAll();
    Preferences::Save();
    Log::Info("Reset game data");
}

void DataManager::SaveCloud(std::shared_ptr<GameData> data, std::function<void(int)> onDone) {
    GPGSManager::SaveCloud(data, onDone);
}

void DataManager::LoadCloud(std::function<void(int, std::shared_ptr<GameData>)> onDone) {
    GPGSManager::LoadCloud<GameData>(onDone);
}

// Ignored until the load has set gameData, which happens after the catalogs are opened. On equal
// play time the local user stays.
void DataManager::OnGoogleGameServicesLoaded(std::shared_ptr<GameData> cloudData) {
    if (!cloudData || !cloudData->user || !UserData()) return;
    if (UserData()->totalTimePlay() >= cloudData->user->totalTimePlay()) {
        return Log::Info("GoogleGameServices_OnLoaded May be update To Cloud");
    }
    Log::Info("GoogleGameServices_OnLoaded Convert To Client Start");
    SaveRanges::Hold(*cloudData->user);
    gameData->user = cloudData->user;
    Merge(*stages, cloudData->stages);
    // Raised a second time in the run, so subscribers must cope with repeated calls.
    OnLoaded.Raise(gameData);
    Log::Info("GoogleGameServices_OnLoaded Convert To Client Done");
}

// An exception from any step ends the work and is logged instead of passed on; catalogs handled
// before it stay changed.
void DataManager::ResetAndUpdateData(bool useKestrune) {
    try {
        Required(stageDatas).ResetData();
        if (useKestrune) {
            stageDatas->UpdateCostKestrune();
        } else {
            stageDatas->UpdateCost();
        }
        stageDatas->ValidateData();
        ResetAndPrice(Required(weaponDatas));
        ResetAndPrice(Required(characterDatas));
        ResetAndPrice(Required(themeDatas));
        Log::Info("Reset and Update data to BUILD!!!");
    } catch (const std::exception& failure) {
        Log::Error("Please update and save DATA before build!!!");
        Log::Error(failure.what());
    }
}

void DataManager::ReoderStageByMidiLevel() {
    // A copy, so that sorting leaves the order of MidiLevelDatas alone.
    auto ranking = MidiHelper::MidiLevelDatas;
    if (ranking.empty()) return Log::Error("midiLevelDatas NUL or EMPTY -> Play to start Analysic before");
    std::ranges::stable_sort(ranking, {}, [](const auto& song) { return song->totalPoint; });
    for (const auto& stage : Required(instance->stageDatas).list) {
        // Takes the first match, so of two entries with the same id the one with fewer points
        // gives its level. A stage without an entry keeps its index.
        const auto song = std::ranges::find(ranking, stage->id, [](const auto& entry) { return entry->id; });
        if (song != ranking.end()) stage->index = (*song)->level;
    }
}

}  // namespace kb
