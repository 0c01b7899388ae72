/*
 * Has the scene walk every running agent by the frame's time in its navigation phase, and fetches
 * the current scene's instance.
 */
#include "engine/nav/navigation.h"

#include "engine/core/frame_time.h"
#include "engine/core/scene.h"

namespace kb {

Navigation::Navigation() {
    Scene::Current().Every(Phase::Navigation,
                           [this] { agents.ForEachRunning([](NavAgent& agent) { agent.Walk(Time::Delta()); }); });
}

Navigation& Navigation::Current() { return Scene::Current().Service<Navigation>(); }

}  // namespace kb
