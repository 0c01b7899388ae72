#pragma once

#include "engine/canvas/rect_transform.h"

namespace kb {

class MusicManager;
class SoundManager;
class UIManager;

// The root canvas and its layers, from the back to the front. Each layer fills the screen. The message box lies
// between the popups and the overlays, and the toast in front of everything.
struct Interface {
    RectTransform& root;
    RectTransform& screens;
    RectTransform& popups;
    RectTransform& overlays;
    UIManager& manager;
    // Whoever builds the settings gives these their toggles and the latency slider.
    SoundManager& sound;
    MusicManager& music;
};

// Call it inside Scene::Build, so that no hook runs before the screens have been added.
Interface BuildInterface();

}  // namespace kb
