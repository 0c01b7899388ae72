#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

class Button;
struct FakeUserData;
class Image;
class TextField;
enum class GameState;

// A fighter's name and flag. The player's can be edited at home.
class FakeUserDataUI : public Component {
public:
    // The player's name or flag has changed. Every widget that shows them follows.
    static inline Event<> OnPlayerEdited;

    Handle<Image> flag;
    Handle<TextField> displayName;
    Handle<Button> editFlagButton;
    std::shared_ptr<FakeUserData> fakeData;
    bool hideNameInGame = true;
    bool hideFlagInGame = true;

    void FillData(std::shared_ptr<FakeUserData> userData);
    // The player's profile as it stands now.
    void ShowPlayer();
    void SetEdit(bool active);
    void SetActive(bool isActive) { object.SetActive(isActive); }
    void OnGameStateManagerChanged(GameState current, GameState last);

    void WhenCreated() override;
    void BeforeFirstFrame() override;
};

}  // namespace kb
