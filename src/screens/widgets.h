#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_object.h"

// Small steps shared by the screens. Each skips a widget that the scene left out.
namespace kb {

class Button;
struct FakeUserData;
class Image;
class Text;

namespace widgets {

template <class T>
void SetShown(const Handle<T>& widget, bool shown) {
    if (!widget) return;
    if constexpr (std::same_as<T, SceneObject>) {
        widget->SetActive(shown);
    } else {
        widget->object.SetActive(shown);
    }
}

void Write(const Handle<Text>& label, std::string text);
void OnClick(const Handle<Button>& button, const Mortal* owner, Action action);
// Hides the image when the profile has no picture.
void ShowAvatar(const Handle<Image>& image, const FakeUserData& profile);
std::string NameOrYou(const FakeUserData& profile);
// Rounded down: 0.999 is "99%".
std::string Percent(float fraction);
// True with a connection; otherwise it tells the player that there is none.
bool RequireConnection();

}  // namespace widgets
}  // namespace kb
