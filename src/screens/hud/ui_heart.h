#pragma once

#include "engine/core/scene_object.h"

namespace kb {

// A row of lives. Losing the last one loses the match.
class UIHeart : public Component {
public:
    static inline Handle<UIHeart> instance;

    std::vector<Handle<SceneObject>> heartImgs;
    std::vector<Handle<SceneObject>> heartObjs;
    int heart = 0;

    static int Heart() { return instance->heart; }
    // Ignored once the match is decided.
    static void SetHeart(int value);
    static void DoInit();
    static void DoReborn();
    void Add(int value) { SetHeart(Heart() + value); }

    void WhenCreated() override { instance = this; }
};

}  // namespace kb
