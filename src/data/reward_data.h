#pragma once

#include <memory>
#include <string>

namespace kb {

class NotiData;
struct Sprite;

// The content of a reward display.
struct RewardData {
    std::shared_ptr<NotiData> data;
    int startValue = 0;
    int endValue = 0;
    std::shared_ptr<Sprite> iconValue;
    std::string nameValue = "stars";
    std::shared_ptr<Sprite> rewardSprite;
};

}  // namespace kb
