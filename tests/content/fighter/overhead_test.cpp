#include "content/fighter/overhead_display.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "fighters/hud/hud_player.h"
#include "fighters/hud/overhead_spacing.h"
#include "match/rivals/fake_user_data.h"
#include "support/scene_test.h"

namespace kb {
namespace {

// Rivals who crowd together under the match camera, each with the display over their head.
class Overheads : public SceneTest {
protected:
    Overheads() {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.tag = "GameCamera";
        eye.Add<Camera>().fieldOfView = 15;
        eye.transform.SetPosition({0, 30, -36});
        eye.transform.LookAt({});
        SceneObject::Create("OverheadSpacing").Add<OverheadSpacing>();
    }

    HUDPlayer& Rival(Vec3 at, std::string name) {
        SceneObject& root = SceneObject::Create("Rival");
        root.SetActive(false);
        root.transform.SetPosition(at);
        HUDPlayer& display = BuildOverheadDisplay(root);
        root.SetActive(true);
        auto record = std::make_shared<FakeUserData>();
        record->name = std::move(name);
        display.FillData(record);
        return display;
    }

    static Rect OnScreen(const HUDPlayer& display) {
        Rect rect{Vec2(1e9f), Vec2(-1e9f)};
        for (const Graphic* graphic : display.group->GetAllInChildren<Graphic>()) {
            const Rect local = graphic->rect.LocalRect();
            for (const Vec2& corner : {local.min, local.max}) {
                const Vec3 screen =
                    Camera::Main()->WorldToScreenPoint(graphic->transform.TransformPoint(Vec3(corner, 0)));
                rect.min = glm::min(rect.min, Vec2(screen));
                rect.max = glm::max(rect.max, Vec2(screen));
            }
        }
        return rect;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

// The spacing gathers a display's pictures once, when it first shows; a part that shows later still counts.
TEST_F(Overheads, CrowdedDisplaysAreLiftedClearOfEachOtherAndOfPartsThatShowLater) {
    HUDPlayer& lower = Rival({0, 0, -0.2f}, "Lower");
    HUDPlayer& upper = Rival({0.3f, 0, 0.2f}, "Upper");
    RunSeconds(1);
    EXPECT_FALSE(Overlap(OnScreen(lower), OnScreen(upper)));
    const float lifted = OnScreen(upper).min.y;

    lower.levelGroup->SetActive(true);  // Hidden when the displays were built, and taller than the rest.
    RunSeconds(1);
    EXPECT_FALSE(Overlap(OnScreen(lower), OnScreen(upper)));
    EXPECT_GT(OnScreen(upper).min.y, lifted);
}

}  // namespace
}  // namespace kb
