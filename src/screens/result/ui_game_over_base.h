#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "ui/ui_anim_status.h"

namespace kb {

class Button;
struct GameConfig;
enum class GameState;
class Image;
enum class RebornBy;
enum class RebornType;
struct Sprite;
struct StageData;
class Text;
class UIAnimation;
class UserData;

// The panels that end a match: the offer of a revival with its countdown, and the frame of the result.
// Derive from UIGameOverBase, not from this.
class GameOverPanels : public Component {
public:
    GameOverPanels();

    Handle<UIAnimation> anim;
    // IsShow only once a result has been filled in; the continue panel counts as still coming in.
    UIAnimStatus Status = UIAnimStatus::IsHide;

    Handle<UIAnimation> animResult;
    Handle<SceneObject> winTxt, loseTxt;
    Handle<Text> stageName, stageSubName;
    Handle<Button> backButton, restartButton, nextButton, forceToMainButton, shareButton;
    Handle<Image> shareImage;
    std::string shareTitle = "Can you beat me!?";
    std::string shareMessage = "FREE! Get it now...!";

    Handle<UIAnimation> animContinue;
    RebornType rebornType;
    RebornBy rebornBy;
    int rebornCount = 0;
    int rebornCountMax = 3;
    Handle<Text> rebornByDes, rebornByInfo;
    float rebornElapsedTime = 0;
    int rebornElapsedMaxTime = 5;
    Handle<Text> rebornByCountDownText;
    Handle<Button> rebornBySkipButton, noThanksButton, rebornByAdsButton, rebornByCoinButton;
    Handle<Text> rebornByCoinDes;
    int rebornByCoinCost = 50;
    int rebornByCoinTotalCost = 0;
    std::string placementReborn = "Reborn";

    Handle<UIAnimation> animRespawn;
    Handle<Text> respawnTitle, respawnCountDownText;
    Handle<Image> respawnCountDownImage;
    Handle<Transform> respawnByCountDownImageDotTransform;
    float respawnTotalTime = 5;
    RoutineHandle respawnCoroutine;

    // The share of the countdown that is left.
    float delta = 0;

    virtual void NoReborn();
    virtual void ShowResult();
    virtual void ShowContinue();
    virtual void InitResultData();
    virtual void InitRebornData();
    virtual void OnShowResult() = 0;
    virtual void CheckCharacterUnlocked(bool random) = 0;
    virtual void CheckItemUnlocked(bool random) = 0;
    virtual void CheckSkinUnlocked(bool random) = 0;
    virtual void CheckWeaponUnlocked(bool random) = 0;
    virtual void CheckThemeUnlocked(bool random) = 0;
    virtual void Back(Action onDone = {});
    virtual void Restart();
    virtual void Next();
    virtual void RebornByFree();
    virtual void RebornByCoin();
    virtual void RebornByDiamond();
    virtual void RebornByAds();

    void Hide(Action onHideDone = {});
    void InitRespawnData();
    void SkipCountDown() { rebornElapsedTime += 1; }
    void CheckScreenshot();
    void Share();

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void AfterFrame() override;

protected:
    static std::shared_ptr<UserData> userData();
    static std::shared_ptr<GameConfig> gameConfig();
    static std::shared_ptr<StageData> currentStage();

private:
    // The first answer to an offer wins; a video that fails opens it again.
    enum class Offer { Open, AwaitingVideo, Answered };

    void OnStateChanged(GameState current, GameState last);
    Routine DORebornCountDown();
    void ShowCountDown();
    void Reborn();
    void Leave(Action onHidden);
    void OfferToShare(std::shared_ptr<Sprite> picture);

    Offer offer = Offer::Open;
    RoutineHandle countDown;
    std::string timeStr, timeStrLast;
};

// The base of the end-of-match screen; T is the subclass.
template <class T>
class UIGameOverBase : public GameOverPanels {
public:
    static inline Handle<T> instance;

    void WhenCreated() override {
        instance = &dynamic_cast<T&>(*this);
        GameOverPanels::WhenCreated();
    }
};

}  // namespace kb
