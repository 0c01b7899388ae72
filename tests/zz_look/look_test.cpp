/*
 * Takes pictures of one arena theme, first in portrait and then in landscape, each time at home
 * and then in play, and prints how long the theme took to apply and how many triangles its meshes
 * hold. The environment variable T names the theme, and its value also starts each picture's name.
 */
#include <chrono>
#include <fstream>
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "fix.h"
#include "ui/ui_manager.h"
namespace kb {
static void Save(std::string n, const Texture& t) {
    const auto png = t.EncodePng();
    // An output stream creates no folders, so /tmp/ar has to exist beforehand.
    std::ofstream("/tmp/ar/" + n + ".png").write((const char*)png.data(), png.size());
}
static void Pic(std::string n) { Save(n, *Graphics::CaptureScreen()); }
using Look = MatchTest;
TEST_F(Look, Phases) {
    std::string id = getenv("T");
    UIManager::ChangeOrientation(UIManager::Orientation::Portrait);
    GoHome();
    GameAchievementUIManager::SetCurrentStageIndex(30);
    auto t0 = std::chrono::steady_clock::now();
    if (id == "green")
        Arena().SetGreenScreen(true);
    else
        DataManager::ThemeDatas()->SetChanged(DataManager::ThemeDatas()->GetById(id));
    printf("@%s %.1f ms:", id.c_str(),
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    RunSeconds(4);
    Pic(id + "_1");
    int all = 0;
    for (auto* m : Arena().currentPlane->GetAllInChildren<MeshRenderer>())
        if (m->Name() != "Piece") {
            all += m->mesh->TriangleCount();
            printf(" %s %d", m->Name().c_str(), m->mesh->TriangleCount());
        }
    printf(" = %d draws %d\n", all, Graphics::DrawCalls());
    Save(id + "_0", *DataManager::ThemeDatas()->GetById(id)->main->texture);
    SetUpMatch();
    // The player has to outlive the wait before the picture.
    Player().isImmortal = true;
    Player().transform.SetPosition({2, 0, -2});
    RunSeconds(1.5);
    Pic(id + "_2");
    Screen::width = 960;
    Screen::height = 540;
    GameStateManager::Idle();
    RunSeconds(2);
    Pic(id + "_3");
    UIManager::ChangeOrientation(UIManager::Orientation::Landscape);
    SetUpMatch();
    Player().transform.SetPosition({-1, 0, 0});
    RunSeconds(1.5);
    Pic(id + "_4");
}
}  // namespace kb
