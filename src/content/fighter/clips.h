#pragma once

#include "engine/anim/state_graph.h"

// What each state of the fighter's body graph shows. Every clip has its state's length, is built once, and never moves
// the root. Fade into an attack or a reaction in 0.05 s or less, or the wind-up is lost.
namespace kb::FighterClips {

// Three idles on `RandomMotion`, and on `Speed` a run whose feet keep pace with 3.5 m/s for each unit of it.
ClipBlend Stand();

ClipRef Jab();
ClipRef Cross();
ClipRef Kick();
ClipRef SwingA();
ClipRef SwingB();
ClipRef SuperPunch();
ClipRef SuperWeapon();
ClipRef Throw();
ClipRef Pickup();

ClipRef Hit();
ClipRef Knockback();
ClipRef DownRise();
ClipRef DownFall();
ClipRef DownLie();
// Two ways up, on `RandomStandUp`.
ClipBlend GetUp();
ClipRef Falling();

ClipRef PowerUp();
// The slot "Appear".
ClipRef Appear();
// Three dances on `RandomVictory`; the first is the slot "Victory".
ClipBlend Victory();
ClipRef Defeat();

// The clips that the blends are made of, and those that characters put in the two slots.
ClipRef IdleBounce();
ClipRef IdleLookAround();
ClipRef IdleGloveTap();
ClipRef Run();
ClipRef KipUp();
ClipRef Scramble();
ClipRef VictoryJump();
ClipRef VictoryFlex();
ClipRef VictoryDance();
ClipRef AppearFlip();
ClipRef AppearBow();

}  // namespace kb::FighterClips
