#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "fighters/character_control.h"
#include "match/arena/environment_manager.h"
#include "support/whole_game.h"

namespace kb {
namespace {

// Without a graphics card a frame costs by the triangle. A match of eight, drawn as it is played with shadows, sends
// at most this many on every arena, its shadow pass and its interface included.
constexpr int kMatchFrameTriangles = 25000;

class FrameBudget : public WholeGame, public testing::WithParamInterface<const char*> {};

TEST_P(FrameBudget, AMatchOfEightSendsAtMostItsBudgetOfTrianglesAFrame) {
    Put("prefs.json", R"({"GraphicManager": 1})");
    ServeRemoteSettings(R"({"totalPlayerMin": 8, "totalPlayerMax": 8})");
    Boot();
    DataManager::ThemeDatas()->SetCurrent(DataManager::ThemeDatas()->GetById(GetParam()));
    StartMatch();
    ASSERT_EQ(Scene::Current().Find<EnvironmentManager>()->currentThemeData->id, GetParam());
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

INSTANTIATE_TEST_SUITE_P(EveryArena, FrameBudget,
                         testing::Values("meadow", "beach", "candy", "snow", "desert", "volcano"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace kb
