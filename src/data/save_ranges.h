#pragma once

namespace kb {

class UserData;
class StageDatas;
class CharacterDatas;
class WeaponDatas;
class ThemeDatas;

// What each number of a save may hold. The file carries no check of its own, so a damaged disk can leave anything in
// it: a value outside its range is logged and set to the nearest one inside, and the rest of the save is kept.
namespace SaveRanges {

// A profile read from a save, with its progression.
void Hold(UserData& user);
// A run-time catalog once a saved list has been merged into it: the merge places the saved stages that the catalog
// lacks by their indices as they were saved, and drops those that fit nowhere; only what it keeps is held.
void Hold(StageDatas& stages);
void Hold(CharacterDatas& characters);
void Hold(WeaponDatas& weapons);
void Hold(ThemeDatas& themes);

}  // namespace SaveRanges
}  // namespace kb
