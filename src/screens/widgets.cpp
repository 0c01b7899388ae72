/*
 * Helpers that let screens fill optional widgets, format small texts and check for a connection
 * without repeating the null checks.
 */
#include "screens/widgets.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "match/rivals/fake_user_data.h"
#include "services/ads_manager.h"
#include "ui/popup_mes.h"

namespace kb::widgets {

void Write(const Handle<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void OnClick(const Handle<Button>& button, const Mortal* owner, Action action) {
    if (button) button->onClick.Subscribe(owner, std::move(action));
}

void ShowAvatar(const Handle<Image>& image, const FakeUserData& profile) {
    // Without a picture the old sprite stays in place, but the next line hides it.
    if (image && profile.avatar) image->sprite = profile.avatar;
    SetShown(image, profile.avatar != nullptr);
}

std::string NameOrYou(const FakeUserData& profile) { return profile.name.empty() ? "You" : profile.name; }

// Floor rounds down below zero too, where the cast alone would cut towards it: -0.005 gives "-1%",
// not "0%".
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::floor(fraction * 100))) + "%"; }

// Tells the player itself, so a caller only has to stop on false.
bool RequireConnection() {
    if (AdsManager::IsConnected()) return true;
    PopupMes::Show("Connection Error",
                   "Failed to connect to server. Please check your internet connection and try again!", "Okie");
    return false;
}

}  // namespace kb::widgets
