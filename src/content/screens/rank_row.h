#pragma once

#include "content/look/labels.h"

namespace kb {

class RankUIItem;

// A fighter's place, flag, name and kills on a strip; the player's strip is green. `place` picks the medal's colour.
RankUIItem& RankRow(RectTransform& parent, int place, Vec2 size);

}  // namespace kb
