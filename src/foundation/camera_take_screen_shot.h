#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class Camera;
class Texture;

// A developer's tool for store pictures and icons. It saves to ~/Desktop, or to the data folder when there is no
// desktop. The Space key saves "icon.png".
class CameraTakeScreenShot : public Component {
public:
    int UpScale = 4;
    Handle<Camera> cameraMain;
    float waitToTake = 1;
    std::vector<Handle<SceneObject>> gameObjects;

    // The camera's view at `UpScale` times its resolution.
    std::shared_ptr<Texture> Screenshot() const;
    // An empty name becomes the date and time.
    void SaveScreenshot(std::string fileName = {}) const;
    // One picture of each object alone, under the object's name.
    void SaveAllScreenshot() { StartRoutine(DoSaveAll()); }

    void EveryFrame() override;

private:
    Routine DoSaveAll();
};

}  // namespace kb
