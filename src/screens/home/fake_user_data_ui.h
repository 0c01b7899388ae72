#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

struct FakeUserData;

// A fighter's name and flag.
class FakeUserDataUI : public Component {
public:
    void FillData(std::shared_ptr<FakeUserData> userData);
};

}  // namespace kb
