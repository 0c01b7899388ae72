#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

struct FakeUserData;

// The result and continue screen. These operations do nothing without an instance.
class UIGameOver : public Component {
public:
    static void FillRank(const std::vector<std::shared_ptr<FakeUserData>>& rankList,
                         std::shared_ptr<FakeUserData> user);
    static void FillCurrentRank(std::shared_ptr<FakeUserData> user);
};

}  // namespace kb
