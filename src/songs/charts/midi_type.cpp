/*
 * Names MidiType values: ToText casts the value to its number and looks it up in the EnumInfo
 * table that Describe returns.
 */
#include "songs/charts/midi_type.h"

#include "foundation/records/record.h"

namespace kb {

const EnumInfo& Describe(MidiType) {
    static const EnumInfo info{
        {"Vokari.Midi.MidiType", kStudioLibrary},
        {{-1, "Default"}, {0, "SupperEasy"}, {1, "Easy"}, {2, "Medium"}, {3, "Hard"}, {4, "Expert"}, {99, "Local"}}};
    return info;
}

std::string ToText(MidiType type) { return Describe(type).NameOf(static_cast<int>(type)); }

}  // namespace kb
