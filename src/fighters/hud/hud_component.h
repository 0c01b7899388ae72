#pragma once

#include "fighters/sub_component.h"

namespace kb {

class HUDPlayer;
struct FakeUserData;

// Keeps a fighter's overhead display in step with its health, stars and level.
class HUDComponent : public SubComponent {
public:
    Handle<HUDPlayer> hudPlayer;

    std::shared_ptr<FakeUserData> userData() const;
    void FillData(std::shared_ptr<FakeUserData> userData);
    void Show();
    void Hide();

    void BeforeFirstFrame() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}

private:
    void OnHpChanged(float fraction);
    void OnStarChanged(float star, bool max);
    void OnLevelChanged(int level);
};

}  // namespace kb
