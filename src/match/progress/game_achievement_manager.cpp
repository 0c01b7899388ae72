/*
 * Finds achievements by key for static callers, changes their values and announces the changes as
 * events. The configured list is indexed at creation; once the data is loaded, the stored values
 * are mended and announced through OnLoad. AddValue and SetValue raise the value change first and
 * then, if the step is full, its completion. The step itself moves on only through Next, which
 * announces the new one.
 */
#include "match/progress/game_achievement_manager.h"

#include "data/data_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace kb {
namespace {

float Read(const std::string& key, float (GameAchievementData::*property)() const) {
    // GetData has already logged an unknown key, so the 0 needs no warning of its own.
    const auto data = GameAchievementManager::GetData(key);
    return data ? (*data.*property)() : 0;
}

}  // namespace

void GameAchievementManager::WhenCreated() {
    instance = this;
    // emplace keeps the first entry of a repeated key, so later ones with that key are not
    // reachable through it.
    for (const auto& data : gameProcessDatas.Datas) datas.emplace(data->key, data);
    DataManager::OnLoaded.Subscribe(this, &GameAchievementManager::AnnounceAll);
}

void GameAchievementManager::BeforeFirstFrame() {
    // These three subscribers only log; they join at the first frame, so an event raised before
    // that leaves no line.
    OnProcessValueChange.Subscribe(this, [](std::string key, float value, float process) {
        Log::Info("key: " + key + " value: " + ToText(value) + " process: " + ToText(process));
    });
    OnProcessComplete.Subscribe(
        this, [](std::string key, int count) { Log::Info("key: " + key + " stepCompleteCount: " + ToText(count)); });
    OnProcessNext.Subscribe(this, [](std::string key, float start, float end, int) {
        Log::Info("key: " + key + " startStep: " + ToText(start) + " endStep: " + ToText(end));
    });
}

void GameAchievementManager::AnnounceAll() {
    for (const auto& listed : gameProcessDatas.Datas) {
        const GameAchievementData& data = *datas.at(listed->key);
        // Mending comes first, so that the value and progress announced below are read from
        // corrected entries.
        data.HoldStoredValues();
        OnLoad.Raise(data.key, data.currentValue(), data.GetProcess());
    }
}

bool GameAchievementManager::isExistAchievement(const std::string& key) {
    // Without an instance every key counts as undefined, so the static calls do nothing instead of
    // failing.
    return instance && instance->datas.contains(key);
}

std::shared_ptr<GameAchievementData> GameAchievementManager::GetData(const std::string& key) {
    if (isExistAchievement(key)) return instance->datas.at(key);
    Log::Warning("Key: " + key + "doesn't exsit");
    return nullptr;
}

void GameAchievementManager::AddValue(const std::string& key, float value) {
    const auto data = GetData(key);
    if (!data) return;
    // The setter holds the sum to its range, so the event below reads the value back: 9998 plus 5
    // is announced as 9999.
    data->SetCurrentValue(data->currentValue() + value);
    OnProcessValueChange.Raise(key, data->currentValue(), data->GetProcess());
    // Asked again, since a subscriber may have taken the step.
    if (data->GetProcess() >= 1) OnProcessComplete.Raise(key, data->stepCompleteCount());
}

void GameAchievementManager::SetValue(const std::string& key, float value) {
    const auto data = GetData(key);
    // Setting the value it already has raises no event, while AddValue raises one even when it
    // adds 0.
    if (!data || data->currentValue() == value) return;
    data->SetCurrentValue(value);
    const float process = data->GetProcess();
    OnProcessValueChange.Raise(key, value, process);
    if (process >= 1) OnProcessComplete.Raise(key, data->stepCompleteCount());
}

float GameAchievementManager::GetCurrentValue(const std::string& key) {
    return Read(key, &GameAchievementData::currentValue);
}
float GameAchievementManager::GetProcess(const std::string& key) { return Read(key, &GameAchievementData::GetProcess); }
float GameAchievementManager::GetStepStart(const std::string& key) {
    return Read(key, &GameAchievementData::startValue);
}
float GameAchievementManager::GetStepNext(const std::string& key) {
    return Read(key, &GameAchievementData::GetNextValue);
}

void GameAchievementManager::SetCompleteCount(const std::string& key, int value) {
    // Changes only the count; the start and target of the current step stay, and no event is
    // raised.
    if (const auto data = GetData(key)) data->SetStepCompleteCount(value);
}

void GameAchievementManager::SetProcessCount(const std::string& key, int value) {
    // The limit is held in the object and not in the preferences, so it has to be set again after
    // a restart.
    if (const auto data = GetData(key)) data->SetProcessCount(value);
}

void GameAchievementManager::Next(const std::string& key) {
    const auto data = GetData(key);
    // The arguments are read after the step was taken, so start and end belong to the new step.
    if (data && data->Next())
        OnProcessNext.Raise(key, data->startValue(), data->GetNextValue(), data->stepCompleteCount());
}

void GameAchievementManager::NextStage(int add) {
    AddValue(GameAchievementKeys::LEVELACHIEVEMENT, static_cast<float>(add));
}

}  // namespace kb
