#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "foundation/files/file_status.h"

namespace kb {

struct AudioClip;
struct NoteData;
struct StageData;

// The step between asking for a match and playing it: a tip, the loading bar, and the wait for the director.
class LoadGameContent : public Component {
public:
    using Done = std::function<void(bool)>;

    static inline Handle<LoadGameContent> instance;
    // The song of the coming match. No rule set has one, so both stay empty.
    static inline std::shared_ptr<AudioClip> audioClip;
    static inline std::vector<std::shared_ptr<NoteData>> notes;

    std::array<std::string, 5> tips{"[TIP] More hit combo, more fun!", "[TIP] Update your level to stronger!",
                                    "[TIP] Update your level to get more money!", "[TIP] Kill competitor to stronger!",
                                    "[TIP] Kill competitor to get more money!"};
    // Game seconds spent waiting for the director.
    float elapsedTime = 0;
    FileStatus loadAudioStatus = FileStatus::Download;
    FileStatus loadMidiStatus = FileStatus::Download;

    const std::string& randomTip() const;

    // Answers false when the match is still not ready after a minute.
    static void PrepairDataToPlay(std::shared_ptr<StageData> stage, Done actionOnDone);
    Routine DoPrepairDataToPlay(std::shared_ptr<StageData> stage, Done actionOnDone);
    // Starts the stage's song, in place of any that is still loading.
    static void PlayMusic(const StageData& stage, bool downloadToPlay, bool showToast);
    // Explains a failed download in the message box.
    static void ShowError(FileStatus status);

    void WhenCreated() override;

private:
    void ShowDownloadProgress(float progress);

    RoutineHandle musicLoad;
};

}  // namespace kb
