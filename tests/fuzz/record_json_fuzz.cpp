#include "data/game_data.h"
#include "foundation/records/record_json.h"
#include "fuzz_target.h"

// The saved game has every kind of member that a downloaded record can have.
void kb::Fuzz(FuzzInput input) {
    GameData record;
    if (Accepts([&] { RecordJson::Read(AsText(input), ValueRef::To(record)); })) {
        RecordJson::Parse<GameData>(RecordJson::Write(ValueRef::To(record)));
    }
}
