#pragma once

#include "fighters/sub_component.h"

namespace kb {

// Turns the player's drags and taps into the fighter's movement and attack requests.
class ManualInput : public SubComponent {
public:
    void BeforeFirstFrame() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    void OnTap();
    void OnTouchDown();
    void OnTouchUp();
};

}  // namespace kb
