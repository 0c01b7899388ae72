#pragma once

#include "engine/core/scene_object.h"

namespace kb {

struct Shot;

// A component that cameras draw while it is enabled.
class Renderer : public Component {
public:
    // Adds itself to a picture that is being gathered.
    virtual void AddTo(Shot& shot) const = 0;

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace kb
