#pragma once

#include <memory>

#include "engine/core/scene_object.h"
#include "ui/ui_anim_status.h"

namespace kb {

class Button;
enum class GameState;
class Image;
class Text;
class UIAnimation;
struct WeaponData;

// The controls over a running match: pause, and four buffs paid from a free count or by a video.
// Every widget is optional.
class UIInGame : public Component {
public:
    Handle<UIAnimation> anim;
    Handle<Button> pauseButton, resumeButton, backButton, playButton, restartButton;

    Handle<Button> damageUpButton;
    Handle<Text> damageUpFreeCount;
    Handle<SceneObject> damageUpFree, damageUpAds;

    Handle<Button> healthUpButton;
    Handle<Text> healthUpFreeCount;
    Handle<SceneObject> healthUpFree, healthUpAds;

    Handle<Button> weaponButton;
    Handle<Image> weaponImage;
    Handle<Text> weaponFreeCount;
    Handle<SceneObject> weaponFree, weaponAds;

    Handle<Button> shieldButton;
    Handle<Text> shieldFreeCount;
    Handle<SceneObject> shieldFree, shieldAds;

    UIAnimStatus Status() const;
    // What the weapon button gives: drawn from the catalog when first asked for.
    std::shared_ptr<WeaponData> weaponData();
    void SetWeaponData(std::shared_ptr<WeaponData> value) { weapon = std::move(value); }

    void Show();
    void Hide();
    void FillBuffData();

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    struct Buff;
    std::vector<Buff> Buffs();
    void OnStateChanged(GameState current, GameState last);
    void ShowBuffButtons(bool shown);
    void Press(const Buff& buff);
    void BuyWithVideo(const Buff& buff);

    std::shared_ptr<WeaponData> weapon;
};

}  // namespace kb
