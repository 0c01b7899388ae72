#pragma once

namespace kb {

struct GameData;
class StageDatas;

// What each number of a save may hold. The file carries no check of its own, so a damaged disk can leave anything in
// it: a value outside its range is logged and set to the nearest one inside, and the rest of the save is kept.
namespace SaveRanges {

// `stages` is the catalog that the saved stages are merged into; a saved stage that it lacks is placed within it.
void Hold(GameData& saved, const StageDatas& stages);

}  // namespace SaveRanges
}  // namespace kb
