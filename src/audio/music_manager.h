#pragma once

#include <memory>
#include <string>

#include "engine/sound/audio_source.h"

namespace kb {

enum class FileStatus;
class UISlider;
class UIToggle;

// The background music. Without a music toggle nothing ever fades in, so it plays in silence.
class MusicManager : public Component {
public:
    using Clip = std::shared_ptr<kb::AudioClip>;
    using Done = std::function<void(bool)>;
    using Loaded = std::function<void(Clip, FileStatus)>;

    static inline Handle<MusicManager> instance;
    static inline Event<std::string> OnClipChanged;
    // Seconds between the source and the ear; a play fades in only after them.
    static inline float latency = 0;

    Handle<AudioSource> audioSourceReal;
    Clip defaultClip;
    Handle<UIToggle> musicToggle;
    Handle<UISlider> latencySlider;
    float maxVolume = 0.75f;
    float latencyAndroid = 0.125f;
    float latencyIOS = 0.1f;

    static Handle<AudioSource> AudioSourceReal() { return instance ? instance->audioSourceReal : nullptr; }
    static float MaxVolume() { return instance ? instance->maxVolume : 1; }
    static bool IsPlaying();
    static bool IsOn();
    // Clips of one name are the same clip.
    static Clip AudioClip() { return instance ? instance->audioClip : nullptr; }

    // The default clip plays on if it is playing, and otherwise starts from the beginning.
    static void InitDefaultMusic();
    // A play that it starts fades in over half a second, whatever `fadeTime` says.
    static void Init(Done actionOnDone, Clip clip, bool autoPlay, float fadeTime = 0.5f);
    static void Play(Done actionOnDone = {}, float time = 0, bool loop = true, float fadeTime = 0.5f,
                     float audioSourceRealDelay = 0);
    // With `pitch`, the music slows down as it fades.
    static void Stop(Action actionOnDone, bool pitch, float fadeTime);
    static void Pause();
    static void UnPause(float fadeTime);
    static void FadeIn(Action actionOnDone, float volume, float fadeTime);
    static void FadeOut(Action actionOnDone, float fadeTime);
    static void SetPitch(float pitch, float timeAnim, Action actionOnDone = {},
                         std::function<void(float)> onUpdate = {});

    // A stage's song: packaged when there is no address, otherwise from a file, the cache or the network.
    static Routine Load(Loaded onDone, std::string fileId, std::string fileUrl, bool autoPlay, bool downloadToPlay);
    static Routine DoPlay(std::string fileName, bool autoPlay, Done onDone = {});

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    static bool IsToggledOn();
    static void SwitchTo(Done actionOnDone, Clip clip, bool autoPlay);
    static Routine AwaitSound(Done actionOnDone, float time, float fadeTime);
    void SetUpLatency();

    Clip audioClip;
    RoutineHandle playWait;
};

}  // namespace kb
