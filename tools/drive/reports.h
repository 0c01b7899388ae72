#pragma once

// The driver's output: each of these is one line of JSON.

#include <string>

#include "drive/match_tally.h"
#include "drive/stage.h"

namespace kb {

std::string DumpLine();
std::string StatsLine(const Stage::Timings& timings);
std::string MatchLine(const MatchTally& tally);

}  // namespace kb
