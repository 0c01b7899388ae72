#pragma once

#include <memory>
#include <vector>

#include "engine/core/per_scene.h"
#include "engine/core/template.h"
#include "match/game_manager_base.h"

namespace kb {

class CharacterControl;
struct CharacterData;
class EnvironmentManager;
struct FakeUserData;
class GameMode;
class Weapon;

// The match director: builds each match, runs it, asks the rule set who has won, and revives the player.
class GameCoreManager : public GameManagerBase<GameCoreManager> {
public:
    Handle<EnvironmentManager> envi;
    // The first one decides the rules of every match.
    std::vector<Template> gameModePrefabs;
    std::vector<Template> dummyPrefabs;

    // The damage levels that the player has bought in this match.
    static float DamageBuff() { return damageBuff; }
    static bool IsReady() { return isReady; }
    // These are empty, 0 or false without a director.
    static bool IsAuto();
    static void SetIsAuto(bool value);
    static Handle<CharacterControl> MainPlayer();
    static float Elapsed();
    static Handle<EnvironmentManager> Envi();
    static Handle<GameMode> CurrentGameMode();

    static void BuffDamage();
    static void BuffShield();
    static void BuffHeal();
    static void WeaponEquipe(const Template& weapon);
    static Handle<Weapon> SpawnWeaponImmediate(const Template& weapon, Vec3 pos);

    // Keeps a living fighter unless the character changes; a new one takes its score from `ud`.
    void InitMainPlayer(std::shared_ptr<FakeUserData> ud, bool changeCharacter);
    Routine RebornSequence(std::shared_ptr<FakeUserData> ud, bool immediate, Action onDone);
    Routine CooldownSequenceToast(int time);
    Routine AutoPlaySequence();
    void DoCheckpoint(int star);
    void BtnSkill_OnClicked() {}

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void EveryFrame() override;
    void AfterFrame() override;

protected:
    void TouchPanelEventScript_OnPointerDownHandle(Vec3) override {}
    void IdleGame() override;
    void LoadGame() override;
    void InitGame() override;
    void PlayGame() override;
    void PauseGame() override;
    void ResumeGame() override;
    void RestartGame() override;
    void QuitGame() override {}
    void NextGame() override {}
    void WaitingGameOver() override;
    void WaitingGameComplete() override;
    void RebornContinueGame() override;
    void RebornCheckPointGame() override;
    void GameOver() override;
    void CompleteGame() override;
    void ReadyGame() override;
    void WaitRespawn() override {}
    void Repawn() override;

private:
    void OnCharacterDead(std::shared_ptr<FakeUserData> victim, std::shared_ptr<FakeUserData> killer);
    void CharacterDatas_OnChanged(std::shared_ptr<CharacterData> current);
    Routine OfferRespawnSequence(float delay);
    void StopMatchRoutines();
    void ChooseSpawnPoints();
    void AnnounceMission();
    void LeadPlayerTo(Vec3 point);
    void AskRuleSet();
    void BookResult(bool won);

    static inline float damageBuff = 0;
    static inline bool isReady = false;
    static const ResetWithScene reset;
    bool isAuto = false;
    float elapsed = 0;
    Handle<GameMode> currentGameMode;
    RoutineHandle gameModeInitSequence, countdownSequence, offerRespawnSequence, respawnSequence;
    Handle<CharacterControl> mainPlayer;
    std::shared_ptr<FakeUserData> deadMainUserData;
    bool isGameFinished = false;
    std::shared_ptr<CharacterData> currentCharacterData;
    std::vector<Vec3> playerPositions;  // Shuffled for each match; the first is the player's.
    float lastCheckWinLose = 0;
};

class DummyManager : public Component {};

class TutorialManager : public Component {
public:
    void WhenCreated() override;
};

// One number or one list of numbers.
struct GameHandleData {
    explicit GameHandleData(float value) : floatValue(value) {}
    explicit GameHandleData(double value) : doubleValue(value) {}
    explicit GameHandleData(std::vector<float> values) : floatsValue(std::move(values)) {}
    explicit GameHandleData(std::vector<double> values) : doublesValue(std::move(values)) {}

    float floatValue = 0;
    double doubleValue = 0;
    std::vector<float> floatsValue;
    std::vector<double> doublesValue;
};

}  // namespace kb
