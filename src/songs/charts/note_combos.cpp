// Cutting a typed chart into combos.

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "songs/charts/midi_helper.h"
#include "songs/charts/midi_utils.h"

namespace kb {
namespace {

constexpr int kLongestSparseCombo = 5;

// Four numbers make up a grid step, so the remainder is the place in a run: X2E is 7, and 7 % 4 is
// 3. START is -1, whose remainder is -1, so it matches neither place.
bool IsTypedAt(NoteType type, int place) { return type <= NoteType::X16E && static_cast<int>(type) % 4 == place; }
bool StartsRun(NoteType type) { return IsTypedAt(type, 0); }
bool EndsRun(NoteType type) { return IsTypedAt(type, 3); }

std::size_t LongestCombo(NoteType type) {
    const float limit = type <= NoteType::X1E   ? MidiHelper::MaxLengthOfComboX1()
                        : type <= NoteType::X2E ? MidiHelper::MaxLengthOfComboX2()
                                                : kLongestSparseCombo;
    // Negated so that NaN fails too. A limit below 1 could cast to 0, and the loop in AddRun would
    // then never advance.
    if (!(limit >= 1)) throw std::runtime_error("The longest combo must be at least one note");
    return static_cast<std::size_t>(limit);
}

// A note that is left over joins the piece before it.
void AddPiece(std::span<const std::shared_ptr<NoteData>> piece, NoteType end, std::vector<NoteComboDataTemp>& combos) {
    piece.back()->noteType = end;
    if (piece.size() > 1) {
        piece.front()->noteType = end - 3;
        combos.emplace_back(end - 3).first = piece.front();
    } else {
        if (combos.empty()) throw std::runtime_error("There is no combo for a single note to join");
        NoteData& formerEnd = *combos.back().notes.back();
        // The former end becomes an inner note, as E minus 2 is the plain value: X1E is 3 and X1
        // is 1.
        formerEnd.noteType = formerEnd.noteType - 2;
    }
    NoteComboDataTemp& combo = combos.back();
    combo.notes.insert(combo.notes.end(), piece.begin(), piece.end());
    combo.last = piece.back();
}

void AddRun(const NoteComboDataTemp& run, std::vector<NoteComboDataTemp>& combos) {
    const NoteType end = run.notes.back()->noteType;
    const std::size_t limit = LongestCombo(end), size = run.notes.size();
    if (size <= limit) return combos.push_back(run);
    // With a limit of 4, a run of 9 is cut into 4, 4 and 1, and the single note joins the second
    // piece, which gives combos of 4 and 5.
    for (std::size_t at = 0; at < size; at += limit) {
        AddPiece(std::span(run.notes).subspan(at, std::min(limit, size - at)), end, combos);
    }
}

std::string Indexes(const Chart& notes) {
    std::string text;
    for (const auto& note : notes) text += (text.empty() ? "" : "-") + std::to_string(note->index);
    return text;
}

}  // namespace

std::vector<NoteComboDataTemp> MidiUtils::GetComboData(const Chart& data, Chart& singles) {
    singles.clear();
    std::vector<NoteComboDataTemp> combos;
    std::optional<NoteComboDataTemp> run;
    for (const auto& note : data) {
        const NoteType type = note->noteType;
        if (StartsRun(type)) {
            // A new start interrupts the open run before it reached an end, so its notes go to the
            // singles.
            if (run) singles.insert(singles.end(), run->notes.begin(), run->notes.end());
            run.emplace(type).first = note;
        } else if (!run || (type != run->noteType + 1 && !EndsRun(type))) {
            continue;
        }
        run->notes.push_back(note);
        if (!EndsRun(type)) continue;
        try {
            AddRun(*run, combos);
        } catch (const std::exception& failure) {
            // A run that fails is logged, and the search goes on with the notes after it.
            Log::Error(fmt::format("GetComboData: {} {} {}", ToText(type), note->index, failure.what()));
        }
        run.reset();
    }
    return combos;
}

std::vector<NoteComboData> MidiUtils::GetGroupComboData(const Chart& data) {
    Chart singles;
    std::vector<NoteComboData> groups;
    for (const NoteComboDataTemp& combo : GetComboData(data, singles)) {
        // Keeps the groups sorted by plain type, with one group for each grid step. A combo of
        // X2S, which is 4, belongs to the group of 5, which is X2.
        auto group = std::ranges::lower_bound(groups, combo.noteType + 1, {}, &NoteComboData::noteType);
        if (group == groups.end() || group->noteType != combo.noteType + 1) {
            // Inserting may move the groups, so the iterator must be taken from the result.
            group = groups.emplace(group, combo.noteType + 1);
            group->name = Replace(ToText(combo.noteType), "S", "");
        }
        group->combos.push_back(combo.notes);
        group->comboDataStrings.push_back(Indexes(combo.notes));
    }
    return groups;
}

}  // namespace kb
