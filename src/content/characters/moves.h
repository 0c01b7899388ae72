#pragma once

#include "engine/anim/state_graph.h"

// The characters' own moves. An entrance lasts a second, from the guard and back to it; a victory loops.
namespace kb::FighterClips {

ClipRef AppearShadowBox();
ClipRef AppearLookout();
ClipRef AppearWindUp();
ClipRef AppearRoar();

ClipRef VictoryBellyLaugh();
ClipRef VictoryJig();
ClipRef VictoryWhirl();
ClipRef VictoryRobot();
ClipRef VictoryFloat();
ClipRef VictoryWave();

}  // namespace kb::FighterClips
