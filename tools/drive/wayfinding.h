#pragma once

// Getting about the game with the controls that a player has. Each throws std::runtime_error when it cannot.

#include "drive/bot.h"
#include "drive/match_tally.h"
#include "drive/stage.h"
#include "engine/core/random.h"

namespace kb {

// Following the home screen's lessons spends coins on a level.
enum class Lessons { Skip, Follow };

// Takes no video. A match that cannot be left is played out.
void GoHome(Stage& stage, Bot& bot, Lessons lessons);

// Buys a level before each match when it can, reports each one, and ends at home.
void PlayMatches(Stage& stage, Bot& bot, int count, const std::function<void(const MatchTally&)>& report);

// Random taps, drags, presses, keys and pauses. It never confirms a quit.
void Monkey(Stage& stage, RandomSource& random, double seconds);

}  // namespace kb
