/*
 * Fills a popup with flag cells and stores the player's choice. Switching a cell on leads to
 * FlagUI::Selected, which writes the country code to the user data and raises OnSelected; the
 * popup then remembers the cell and has the displays of the player refreshed. The sprite's name
 * serves as the country code throughout.
 */
#include "screens/home/popup_flag.h"

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "fighters/character_control.h"
#include "fighters/hud/hud_component.h"
#include "match/game_core_manager.h"
#include "match/rivals/fake_user_data_manager.h"
#include "screens/home/fake_user_data_ui.h"

namespace kb {

bool FlagUI::isSelected() const { return toggle->IsOn(); }

void FlagUI::FillData() {
    flag->sprite = data;
    // Must come before the comparison below, which reads the name back as the country code.
    object.name = data->name;
    toggle->SetIsOn(PopupFlag::user()->countryCode() == Name());
    OnFilled.Raise();
}

void FlagUI::Selected(Toggle& isSelect) {
    const auto user = PopupFlag::user();
    // Ignores switching off and the code already stored, so filling the selected cell does not
    // count as a new choice.
    if (!isSelect.IsOn() || user->countryCode() == Name()) return;
    user->SetCountryCode(Name());
    OnSelected.Raise(this);
}

const std::vector<std::shared_ptr<Sprite>>& PopupFlag::datas() { return FakeUserDataManager::Flags(); }
std::shared_ptr<UserData> PopupFlag::user() { return DataManager::UserData(); }

void PopupFlag::BeforeFirstFrame() {
    if (backButton) backButton->onClick.Subscribe(this, [this] { Hide(); });
}

void PopupFlag::Show() {
    if (instance) instance->AnimShow();
}

void PopupFlag::Hide() {
    GameStateManager::Idle();
    Hide(nullptr);
}

void PopupFlag::Hide(Action onCompleted) { instance->AnimHide(onCompleted); }

void PopupFlag::InitData() {
    if (!items.empty()) return;
    for (const auto& flag : datas()) AddCell(flag);
}

void PopupFlag::AddCell(const std::shared_ptr<Sprite>& flag) {
    // Taken before the cell is added, so that it is the new cell's index if a failure has to
    // remove it.
    const int position = itemsLength();
    try {
        const Handle<FlagUI> cell = Add<FlagUI>();
        cell->OnSelected.Subscribe(this, &PopupFlag::OnSelected);
        cell->data = flag;
        cell->FillData();
        // Selected raises nothing for the code already stored, so the chosen cell is reported
        // here.
        if (cell->isSelected()) OnSelected(cell);
        objList.push_back(cell);
    } catch (const std::exception& failure) {
        RemoveChild(position);
        Log::Error(Name() + " InitData: " + failure.what());
    }
}

void PopupFlag::OnSelected(Handle<FlagUI> obj) {
    currentUI = obj;
    UpdatePreview();
}

void PopupFlag::UpdatePreview() {
    if (const auto main = GameCoreManager::MainPlayer()) main->hud->FillData(FakeUserDataManager::PlayerData());
    FakeUserDataUI::OnPlayerEdited.Raise();
}

}  // namespace kb
