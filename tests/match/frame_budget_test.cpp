#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "fighters/character_control.h"
#include "support/whole_game.h"

namespace kb {
namespace {

// Without a graphics card a frame costs by the triangle. A match of eight on the first arena, drawn as it is played
// with shadows, sends at most this many, its shadow pass and its interface included.
constexpr int kMatchFrameTriangles = 25000;

class FrameBudget : public WholeGame {};

TEST_F(FrameBudget, AMatchOfEightSendsAtMostItsBudgetOfTrianglesAFrame) {
    Put("prefs.json", R"({"GraphicManager": 1})");
    ServeRemoteSettings(R"({"totalPlayerMin": 8, "totalPlayerMax": 8})");
    Boot();
    StartMatch();
    EXPECT_EQ(Scene::Current().FindAll<CharacterControl>().size(), 8u);
    int most = 0;
    for (int i = 0; i < 8; ++i) {
        stage.Wait(0.5);
        Graphics::DrawFrame();
        most = std::max(most, Graphics::TrianglesDrawn());
    }
    EXPECT_GT(most, kMatchFrameTriangles / 2) << "the frame was not drawn as a match with shadows is";
    EXPECT_LE(most, kMatchFrameTriangles);
}

}  // namespace
}  // namespace kb
