/*
 * Shows the name and flag of one contestant, and lets the player edit their own at home. FillData
 * stores the record and fills the widgets, while the state handler decides what is visible and
 * editable. A finished edit goes to the user data and raises OnPlayerEdited, on which cards that
 * show the player reload through ShowPlayer.
 */
#include "screens/home/fake_user_data_ui.h"

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_field.h"
#include "match/game_state_manager.h"
#include "match/rivals/fake_user_data.h"
#include "match/rivals/fake_user_data_manager.h"
#include "screens/home/popup_flag.h"

namespace kb {
namespace {

const std::string kUnnamed = "You";

}  // namespace

void FakeUserDataUI::WhenCreated() {
    GameStateManager::OnStateChanged.Subscribe(this, &FakeUserDataUI::OnGameStateManagerChanged);
    OnPlayerEdited.Subscribe(this, [this] {
        if (fakeData && fakeData->isUser) ShowPlayer();
    });
}

void FakeUserDataUI::BeforeFirstFrame() {
    displayName->onEndEdit.Subscribe(this, [](const std::string& name) {
        // The placeholder is never saved as a name.
        if (name != kUnnamed) DataManager::UserData()->name = name;
        OnPlayerEdited.Raise();
    });
    editFlagButton->onClick.Subscribe(this, [] { PopupFlag::Show(); });
    // The subscription reports only later changes, so the present state is applied by hand.
    OnGameStateManagerChanged(GameStateManager::CurrentState(), GameStateManager::LastState());
}

void FakeUserDataUI::FillData(std::shared_ptr<FakeUserData> userData) {
    if (!userData) return;
    fakeData = std::move(userData);
    if (flag && fakeData->avatar) flag->sprite = fakeData->avatar;
    displayName->SetText(fakeData->name.empty() ? kUnnamed : fakeData->name);
    SetEdit(fakeData->isUser && GameStateManager::CurrentState() == GameState::Idle);
}

void FakeUserDataUI::ShowPlayer() {
    FillData(FakeUserDataManager::PlayerData());
    // FillData may just have written the placeholder, which the handler clears again at home.
    OnGameStateManagerChanged(GameStateManager::CurrentState(), GameStateManager::LastState());
}

void FakeUserDataUI::SetEdit(bool active) {
    editFlagButton->SetInteractable(active);
    displayName->SetInteractable(active);
}

void FakeUserDataUI::OnGameStateManagerChanged(GameState current, GameState) {
    const bool isUser = fakeData && fakeData->isUser;
    const bool atHome = current == GameState::Idle;
    SetEdit(isUser && atHome);
    if (atHome || current == GameState::GameOver || current == GameState::Complete) {
        displayName->object.SetActive(true);
        if (atHome) editFlagButton->object.SetActive(true);
        if (atHome && isUser && displayName->GetText() == kUnnamed) displayName->SetText("");
        return;
    }
    if (current == GameState::Ready || current == GameState::Play) {
        displayName->object.SetActive(!hideNameInGame);
        editFlagButton->object.SetActive(!hideFlagInGame);
    }
    // Home, GameOver and Complete have returned above, so this restores the placeholder that was
    // cleared for typing.
    if (isUser && displayName->GetText().empty()) displayName->SetText(kUnnamed);
}

}  // namespace kb
