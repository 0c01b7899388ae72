#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

class Button;
class FakeUserData;
class Image;
class TextField;
enum class GameState;

// A fighter's name and flag. The player's can be edited at home.
class FakeUserDataUI : public Component {
public:
    // The flag picker opens on this.
    static inline Event<> OnEditFlag;

    Handle<Image> flag;
    Handle<TextField> displayName;
    Handle<Button> editFlagButton;
    std::shared_ptr<FakeUserData> fakeData;
    bool hideNameInGame = true;
    bool hideFlagInGame = true;

    void FillData(std::shared_ptr<FakeUserData> userData);
    void SetEdit(bool active);
    void SetActive(bool isActive) { object.SetActive(isActive); }
    void OnGameStateManagerChanged(GameState current, GameState last);

    void WhenCreated() override;
    void BeforeFirstFrame() override;
};

}  // namespace kb
