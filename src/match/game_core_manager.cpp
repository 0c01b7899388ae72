/*
 * Runs a match from the home screen to the booked result, and owns the player's fighter, the game
 * mode and the routines between them. InitGame clears the last match and builds the next; its mode
 * then sets the state to Ready, the countdown leads to Play, and AskRuleSet ends the fight by
 * asking the mode. A death of the user leads to WaitRespawn, from which Repawn makes a new body
 * and goes back to Play. The routines outlive state changes, so each looks at the current state
 * after a wait or is stopped when the match is torn down.
 */
#include "match/game_core_manager.h"

#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/combat/damage_detector.h"
#include "fighters/hud/hud_component.h"
#include "fighters/weapons/weapon.h"
#include "match/arena/environment_manager.h"
#include "match/camera/camera_manager.h"
#include "match/progress/game_statistics.h"
#include "match/rivals/fake_user_data.h"
#include "match/rivals/fake_user_data_manager.h"
#include "match/rules/game_mode.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/hud/count_down_ui_ingame.h"
#include "screens/hud/rank_ui_manager.h"
#include "screens/hud/status_ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

constexpr Vec3 kPlayerEntrance{0, 2, 0};
constexpr float kRuleCheckInterval = 0.5f;
constexpr int kKillBoardSize = 6, kSurvivalBoardSize = 15;

GameState State() { return GameStateManager::CurrentState(); }

void Shout(const std::string& text, float seconds = 1) { CountDownUIIngame::Set(text, seconds, 0.15f); }

void ResetStatistics() {
    GameStatistics::SetPerfectToScale(0);
    GameStatistics::SetPerfect(0);
    GameStatistics::SetCombo(0);
    GameStatistics::SetStars(0);
    GameStatistics::SetTotalProcess(1);
    GameStatistics::SetScore(0);
    GameStatistics::coinEarn = 0;
}

}  // namespace

const ResetWithScene GameCoreManager::reset(damageBuff, isReady);

// The static accessors answer false, zero or null without an instance, so callers outside a match
// need no check of their own.
bool GameCoreManager::IsAuto() { return instance && instance->isAuto; }
void GameCoreManager::SetIsAuto(bool value) {
    if (instance) instance->isAuto = value;
}
Handle<CharacterControl> GameCoreManager::MainPlayer() { return instance ? instance->mainPlayer : nullptr; }
float GameCoreManager::Elapsed() { return instance ? instance->elapsed : 0; }
Handle<EnvironmentManager> GameCoreManager::Envi() { return instance ? instance->envi : nullptr; }
Handle<GameMode> GameCoreManager::CurrentGameMode() { return instance ? instance->currentGameMode : nullptr; }

void GameCoreManager::BuffDamage() {
    // Counted even when there is no player; InitGame sets it back to zero.
    damageBuff += 1;
    if (const auto player = MainPlayer()) player->BuffDamage();
}

void GameCoreManager::BuffShield() {
    if (const auto player = MainPlayer()) player->BuffShield();
}

void GameCoreManager::BuffHeal() {
    if (const auto player = MainPlayer()) player->BuffHeal(-1);
}

void GameCoreManager::WeaponEquipe(const Template& weapon) {
    const auto player = MainPlayer();
    // Checked before spawning, so that no weapon is left lying in the arena without a fighter to
    // take it.
    if (!weapon || !player) return;
    if (const auto made = SpawnWeaponImmediate(weapon, player->transform.Position())) player->BuffWeapon(*made);
}

Handle<Weapon> GameCoreManager::SpawnWeaponImmediate(const Template& weapon, Vec3 pos) {
    // Needs an instance with an arena, as the result of Envi() is used unchecked.
    return Envi()->SpawnMelee(weapon, pos).Get<Weapon>();
}

void GameCoreManager::WhenCreated() {
    GameManagerBase::WhenCreated();
    CharacterControl::OnCharacterDead.Subscribe(this, &GameCoreManager::OnCharacterDead);
}

void GameCoreManager::BeforeFirstFrame() {
    GameManagerBase::BeforeFirstFrame();
    CharacterDatas::OnChanged.Subscribe(this, [this](auto current, auto) { CharacterDatas_OnChanged(current); });
}

// Leaves the player with a living body. One that is alive and keeps its character is only
// registered again, and `ud` is not used; a dead one, or a change of character, gets a new body
// whose record is copied from `ud`.
void GameCoreManager::InitMainPlayer(std::shared_ptr<FakeUserData> ud, bool changeCharacter) {
    // A doomed body still has a valid handle, but is on its way out and must not be reused.
    if (mainPlayer && !mainPlayer->object.IsDoomed()) {
        if (!mainPlayer->IsDead() && !changeCharacter)
            return mainPlayer->RegisterCharacter(FakeUserDataManager::PlayerData());
        mainPlayer->object.Destroy();
    }
    // The choice is cached here; CharacterDatas_OnChanged replaces it when the user picks another
    // character.
    if (!currentCharacterData) currentCharacterData = DataManager::CurrentCharacter();
    if (!currentCharacterData) throw std::runtime_error("There is no character for the player");
    mainPlayer =
        currentCharacterData->gameObject.Make(kPlayerEntrance, LookRotation(-kForward)).Get<CharacterControl>();
    mainPlayer->Playable = true;
    const auto record = FakeUserDataManager::PlayerData();
    record->Copy(ud);
    mainPlayer->RegisterCharacter(record);
}

void GameCoreManager::CharacterDatas_OnChanged(std::shared_ptr<CharacterData> current) {
    // The same id means the same character, so the body is not rebuilt for it.
    if (!current || (currentCharacterData && currentCharacterData->id == current->id)) return;
    currentCharacterData = current;
    // No body is built this early; the choice is kept, and the next InitMainPlayer uses it.
    if (State() == GameState::None || State() == GameState::LoadMain) return;
    InitMainPlayer(nullptr, true);
    mainPlayer->SetupAnimation(*current);
    if (State() == GameState::GameOver || State() == GameState::Complete || State() == GameState::Play) {
        // Going through null clears the remembered fighter, so the second call cannot be skipped
        // as a repeat.
        CameraManager::ChangeTarget(nullptr);
        CameraManager::ChangeTarget(mainPlayer);
    }
}

// A routine left from an abandoned match could still set the state to Ready, offer a respawn or
// put a new body into the next match.
void GameCoreManager::StopMatchRoutines() {
    for (RoutineHandle routine : {gameModeInitSequence, countdownSequence, offerRespawnSequence, respawnSequence}) {
        routine.Stop();
    }
}

void GameCoreManager::IdleGame() {
    playerPositions.clear();
    MusicManager::InitDefaultMusic();
    // Home can be reached from a pause, which leaves the time scale at 0.
    Time::SetScale(1);
    elapsed = 0;
    StopMatchRoutines();
    CharacterManager::instance->CancelFinish();
    // Only the mode's contents are taken down here; its object stays until InitGame destroys it.
    if (currentGameMode) currentGameMode->DoDestroy();
    envi->DoDestroyObjects();
    InitMainPlayer(nullptr, false);
    envi->DoInitGround();
}

void GameCoreManager::LoadGame() {
    // Builds the player and ground only when the game starts straight into loading. On the way
    // through home, IdleGame has already done so.
    if (GameStateManager::LastState() != GameState::None) return;
    envi->DoDestroyObjects();
    InitMainPlayer(nullptr, true);
    envi->DoInitGround();
}

// The order matters: old routines stop before anything they use is torn down, the ground stands
// before its spawn points are read, and the points are chosen before the mode receives them.
void GameCoreManager::InitGame() {
    StopMatchRoutines();
    isGameFinished = false;
    isReady = false;
    const auto record = DataManager::UserUpdateData();
    Log::Info("win/play: " + ToText(record->winCount) + " " + ToText(record->playCount));
    ResetStatistics();
    damageBuff = 0;
    deadMainUserData = nullptr;

    // A living body is kept from the last match; a dead one is replaced.
    InitMainPlayer(nullptr, false);
    mainPlayer->hud->Show();
    envi->DoDestroyObjects();
    envi->DoInitGround();
    // Drops the last match's fighters from the list; the player, whose body may be the same, is
    // entered anew.
    CharacterManager::instance->Clear();
    CharacterManager::instance->Add(*mainPlayer);

    if (currentGameMode) {
        currentGameMode->DoDestroy();
        currentGameMode->object.Destroy();
    }
    ChooseSpawnPoints();
    // An empty list throws here, before any routine of the new match has started.
    currentGameMode = gameModePrefabs.at(0).Make().Get<GameMode>();
    // The mode calls back when its setup is done. Only then are the weapons and items laid out and
    // the state set to Ready, which starts the countdown.
    gameModeInitSequence = StartRoutine(currentGameMode->DoGameInit(dummyPrefabs, playerPositions, [this] {
        envi->DoInitObjects();
        GameStateManager::SetCurrentState(GameState::Ready);
        isReady = true;
    }));
    AnnounceMission();
    elapsed = 0;
    MusicManager::InitDefaultMusic();
}

void GameCoreManager::ChooseSpawnPoints() {
    const int fighters = DataManager::CoreConfig()->GetEnemyCount(GameAchievementUIManager::CurrentStageIndex()) + 1;
    playerPositions = envi->playerPositions;
    // Three enemies make 4 fighters, so of 6 points the first 4 are kept. As the shuffle comes
    // after the cut, it decides who stands where but not which points are used. With fewer points
    // than fighters, all are kept.
    if (std::ssize(playerPositions) > fighters) playerPositions.resize(static_cast<std::size_t>(fighters));
    GameRandom().Shuffle(playerPositions);
}

void GameCoreManager::AnnounceMission() {
    // Team mode gets no mission text from here.
    if (currentGameMode->type == GameModeType::Team) return;
    const char* mission = currentGameMode->type == GameModeType::TheOne ? "KEEP ALIVE" : "KILL'EM ALL";
    RankUIManager::FillMission(mission);
    Shout(mission, 3);
}

void GameCoreManager::ReadyGame() {
    // Entering Ready again starts the countdown afresh instead of running two at once.
    countdownSequence.Stop();
    countdownSequence = StartRoutine(AutoPlaySequence());
}

Routine GameCoreManager::AutoPlaySequence() {
    Shout("READY?");
    co_await Seconds(1);
    while (State() == GameState::Pause) co_await NextFrame();
    // In other states, such as home, the match has been left and the countdown ends without
    // effect.
    if (State() == GameState::Ready) {
        Shout("FIGHT!");
        GameStateManager::Play();
    } else if (State() == GameState::Play && GameStateManager::LastState() == GameState::Pause) {
        // Resuming from a pause in the countdown went straight to Play, which started nothing.
        Shout("FIGHT!");
        // PlayGame starts the mode only when Ready came just before. After Ready, Pause, Play the
        // last state is Pause, so the mode has to be started here.
        if (currentGameMode) currentGameMode->DoGamePlay(mainPlayer);
    }
}

void GameCoreManager::PlayGame() {
    Time::SetScale(1);
    // Play is also entered after a pause or a respawn, when the mode is already running and must
    // not be started again.
    if (GameStateManager::LastState() == GameState::Ready && currentGameMode) currentGameMode->DoGamePlay(mainPlayer);
}

void GameCoreManager::PauseGame() {
    // Slow motion eases in real time, and would set the fight going again.
    Tweens::Kill(kSlowMotionTween);
    Tweens::Kill(this);
    Time::SetScale(0);
}

// This and the next three undo the zero scale set by PauseGame; a way out of the pause that left
// it would keep the game frozen.
void GameCoreManager::ResumeGame() { Time::SetScale(1); }
void GameCoreManager::RestartGame() { Time::SetScale(1); }
void GameCoreManager::RebornContinueGame() { Time::SetScale(1); }
void GameCoreManager::RebornCheckPointGame() { Time::SetScale(1); }

void GameCoreManager::EveryFrame() {
    switch (State()) {
        case GameState::Play:
            // Counts only time in Play, so the countdown, pauses and the wait for a respawn do not
            // advance the clock that the arena is given.
            elapsed += Time::Delta();
            break;
        case GameState::LoadGame:
        case GameState::Init:
        case GameState::Ready:
            // The player's place is the first point after the shuffle. The list is empty until
            // InitGame has chosen the points, and then the player stays put.
            if (!playerPositions.empty()) LeadPlayerTo(playerPositions[0]);
            break;
        case GameState::Idle:
            // At home the fighter walks to the origin.
            LeadPlayerTo({});
            break;
        default:
            break;
    }
}

void GameCoreManager::LeadPlayerTo(Vec3 point) {
    if (!mainPlayer || mainPlayer->IsDead()) return;
    // A fighter that was going over the edge when its match was left must not die at home, or in the next one.
    if (mainPlayer->IsFallingOut()) {
        mainPlayer->transform.SetPosition(kPlayerEntrance);
        // Without this the fighter would keep its falling speed from the new position.
        mainPlayer->RIGID_BODY().SetVelocity({});
    }
    mainPlayer->MoveToTarget(point, false);
}

void GameCoreManager::AfterFrame() {
    switch (State()) {
        case GameState::Play:
            // Handed the match clock, so the arena is updated only while the fight is on.
            if (envi) envi->DoLateUpdate(elapsed);
            if (!currentGameMode) break;
            currentGameMode->DoLateUpdate();
            AskRuleSet();
            break;
        case GameState::WaitRespawn:
            // The mode goes on while the respawn is offered, but the rules are not asked, so the
            // match cannot be won or lost in the meantime.
            if (currentGameMode) currentGameMode->DoLateUpdate();
            break;
        case GameState::GameOver:
            // After a defeat the others fight on: with 3 fighters left nothing happens, with 1 or
            // none the finish is called. The flag makes that happen once, not in each later frame.
            if (isGameFinished || CharacterManager::Characters().size() > 1) break;
            isGameFinished = true;
            CharacterManager::instance->GameFinish();
            break;
        default:
            break;
    }
}

void GameCoreManager::AskRuleSet() {
    // The rules are asked at most twice a second, so a win or loss can be noticed up to half a
    // second late.
    if (Time::Now() - lastCheckWinLose < kRuleCheckInterval) return;
    lastCheckWinLose = Time::Now();
    // Loss is asked first, so a match that is both lost and won at the same check counts as lost.
    if (currentGameMode->IsLose()) {
        GameStateManager::WaitGameOver();
    } else if (currentGameMode->IsWin()) {
        GameStateManager::WaitComplete();
    }
}

void GameCoreManager::OnCharacterDead(std::shared_ptr<FakeUserData> victim, std::shared_ptr<FakeUserData> killer) {
    StatusUIManager::Kill(killer, victim, 1.5f);
    if (!currentGameMode) return;
    const bool countsKills = currentGameMode->type == GameModeType::KillToWin;
    if (countsKills) CharacterManager::GetCharactersOrderByKill(kKillBoardSize);
    // Only the user's own death offers a respawn; the record is kept for Repawn, which needs it to
    // rebuild the fighter.
    if (victim && victim->isUser) {
        deadMainUserData = victim;
        offerRespawnSequence.Stop();
        // With KillToWin the offer comes after 1 second, in other modes without that delay.
        offerRespawnSequence = StartRoutine(OfferRespawnSequence(countsKills ? 1.0f : 0.0f));
    }
    if (!countsKills) DelayCall(0, [] { CharacterManager::GetCharactersOrderByDeadAt(kSurvivalBoardSize); });
}

Routine GameCoreManager::OfferRespawnSequence(float delay) {
    if (delay > 0) co_await Seconds(delay);
    while (State() == GameState::Pause || State() == GameState::Init) co_await NextFrame();
    // If the match was decided or left during the wait, the state is neither of these and no offer
    // is made.
    if (State() == GameState::Play || State() == GameState::Ready) GameStateManager::WaitRespawn();
}

void GameCoreManager::Repawn() {
    respawnSequence.Stop();
    // Being immediate, it waits only for the end of the frame. The callback then books the lost
    // life as a defeat and lets the mode resume before the state goes back to Play.
    respawnSequence = StartRoutine(RebornSequence(deadMainUserData, true, [this] {
        DataManager::CoreConfig()->CalculateResult(currentGameMode->type, false);
        CharacterManager::GetCharactersOrderByDeadAt(kSurvivalBoardSize);
        currentGameMode->DoGameRespawn();
        GameStateManager::SetCurrentState(GameState::Play);
    }));
}

Routine GameCoreManager::RebornSequence(std::shared_ptr<FakeUserData> ud, bool immediate, Action onDone) {
    if (immediate) {
        co_await EndOfFrame();
    } else {
        // The cast drops the fraction and the count is never below 3: a rebornTime of 5.9 counts
        // from 5, one of 1.8 from 3.
        co_await CooldownSequenceToast(std::max(static_cast<int>(DataManager::CoreConfig()->rebornTime), 3));
        UIToast::Hide(true);
    }
    Shout("FIGHT!!!");
    // The dead fighter's entry goes before the new body is registered, so that the player is not
    // listed twice.
    if (ud) CharacterManager::instance->Remove(*ud);
    // No change of character is asked for, as a dead body is replaced in any case; `ud` carries
    // the old record over to the new one.
    InitMainPlayer(ud, false);
    mainPlayer->BuffShield();
    CallIfSet(onDone);
}

Routine GameCoreManager::CooldownSequenceToast(int time) {
    // A time of 3 shows 3, 2 and 1 for a second each; zero or less shows nothing.
    for (int left = time; left > 0; --left) {
        UIToast::ShowNotice("Reborn in " + ToText(left) + "s...");
        co_await Seconds(1);
    }
}

void GameCoreManager::WaitingGameOver() {
    if (mainPlayer) {
        // Clears the last input, which would otherwise keep the fighter walking after the end.
        mainPlayer->Director = {};
        mainPlayer->Speed = 0;
    }
    // A respawn still pending would set the state back to Play after the match has been decided.
    respawnSequence.Stop();
}

void GameCoreManager::WaitingGameComplete() {
    WaitingGameOver();
    // A win finishes the fighters at once; after a loss, AfterFrame waits until at most one is
    // left.
    CharacterManager::instance->GameFinish();
}

void GameCoreManager::GameOver() { BookResult(false); }
void GameCoreManager::CompleteGame() { BookResult(true); }

void GameCoreManager::BookResult(bool won) {
    // With the list empty, the player is not led to this match's spawn point when the next one
    // loads.
    playerPositions.clear();
    if (currentGameMode) DataManager::CoreConfig()->CalculateResult(currentGameMode->type, won);
}

void GameCoreManager::DoCheckpoint(int star) {
    // Reporting the same star again neither replays the sound nor sets the value. A change to 2
    // plays the sound ending in 2, while a change to 3 is recorded in silence.
    if (star == GameStatistics::Stars()) return;
    if (star <= 2) SoundManager::Play("sfx_ball_crowd_chants_" + ToText(star));
    GameStatistics::SetStars(star);
}

void TutorialManager::WhenCreated() {
    GameStateManager::OnStateChanged.Subscribe(this, [](GameState, GameState) {});
}

}  // namespace kb
