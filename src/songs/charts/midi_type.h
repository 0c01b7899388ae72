#pragma once

#include <string>

namespace kb {

struct EnumInfo;

// The source of a stage's chart: a plain MIDI file (Default, Local), or a content file played at a difficulty.
enum class MidiType { Default = -1, SupperEasy, Easy, Medium, Hard, Expert, Local = 99 };

const EnumInfo& Describe(MidiType);
std::string ToText(MidiType type);

}  // namespace kb
