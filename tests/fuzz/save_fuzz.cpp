/*
 * A save that loads must give the same bytes after being written, loaded and written again; that
 * second load may not throw.
 */
#include "data/game_data.h"
#include "foundation/records/nrbf.h"
#include "fuzz_target.h"

void kb::Fuzz(FuzzInput input) {
    std::shared_ptr<GameData> loaded, reloaded;
    if (!Accepts([&] { Nrbf::Read(input, ValueRef::To(loaded)); }) || !loaded) return;
    const Bytes saved = Nrbf::Write(ValueRef::To(*loaded));
    Nrbf::Read(saved, ValueRef::To(reloaded));
    Require(reloaded && Nrbf::Write(ValueRef::To(*reloaded)) == saved, "a save reads back the same");
}
