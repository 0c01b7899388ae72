#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

struct FakeUserData;

// The event feed of the match HUD. Its operations do nothing without an instance.
class StatusUIManager : public Component {
public:
    static void Join(std::shared_ptr<FakeUserData> userData, float timeAutoHide);
    // `userData` is the killer, and may be missing.
    static void Kill(std::shared_ptr<FakeUserData> userData, std::shared_ptr<FakeUserData> otherData,
                     float timeAutoHide);
};

}  // namespace kb
