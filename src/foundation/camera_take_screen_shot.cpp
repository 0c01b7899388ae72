/*
 * Saves pictures of the screen under a given or dated name, on a key press or as a routine that
 * shows the listed objects one by one.
 */
#include "foundation/camera_take_screen_shot.h"

#include <cstdlib>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace kb {
namespace {

FilePath DesktopFolder() {
    const char* home = std::getenv("HOME");
    std::error_code unknown;
    // With the error code, is_directory reports trouble instead of throwing, and a folder that
    // cannot be examined counts as absent.
    if (home && std::filesystem::is_directory(FilePath(home) / "Desktop", unknown)) return FilePath(home) / "Desktop";
    return DataFolder::Path();
}

}  // namespace

std::shared_ptr<Texture> CameraTakeScreenShot::Screenshot() const {
    return cameraMain->RenderToTexture(cameraMain->PixelWidth() * UpScale, cameraMain->PixelHeight() * UpScale, true);
}

void CameraTakeScreenShot::SaveScreenshot(std::string fileName) const {
    if (fileName.empty()) fileName = "SS-" + WallClock::Now().ToText("yyyy.MM.dd.HH.mm.ss") + ".png";
    const FilePath folder = DesktopFolder();
    Graphics::CaptureScreenToFile(folder / fileName);
    Log::Info("CaptureScreenshot save to " + folder.string());
}

void CameraTakeScreenShot::EveryFrame() {
    if (Input::Get().WasPressed(Key::Space)) SaveScreenshot("icon.png");
}

Routine CameraTakeScreenShot::DoSaveAll() {
    // The routine is suspended between pictures, so it walks its own copy; a change to gameObjects
    // meanwhile cannot upset the loops.
    const std::vector<Handle<SceneObject>> subjects = gameObjects;
    for (const Handle<SceneObject>& subject : subjects) subject->SetActive(false);
    for (const Handle<SceneObject>& subject : subjects) {
        for (const Handle<SceneObject>& other : subjects) other->SetActive(other == subject);
        // Frames pass during this wait, so the object just activated has been drawn before the
        // capture. After the last picture that object stays active and the others inactive.
        co_await Seconds(waitToTake);
        co_await EndOfFrame();
        SaveScreenshot(subject->name + ".png");
        co_await EndOfFrame();
    }
}

}  // namespace kb
