/*
 * Names a panel's four states and tells the moving from the resting.
 */
#pragma once

namespace kb {

enum class UIAnimStatus { IsHide, IsAnimationShow, IsAnimationHide, IsShow };

constexpr bool IsAnimating(UIAnimStatus status) {
    return status == UIAnimStatus::IsAnimationShow || status == UIAnimStatus::IsAnimationHide;
}

}  // namespace kb
