/*
 * Plays one piece of background music at a time on a single source, and fades it in, out and over
 * to the next. Load finds a song and passes it through Adopt to Init, which compares it with the
 * current clip; a different one goes through Stop and SwitchTo before Play. Play starts silent,
 * and AwaitSound reports success and fades in once the sound has really begun. Fades, pitch
 * changes and delayed starts share one tween id, so a new Play can cancel them together.
 */
#include "audio/music_manager.h"

#include "engine/core/asset_cache.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tween.h"
#include "foundation/files/file_extend.h"
#include "match/game_state_manager.h"
#include "screens/ui_load_game.h"
#include "ui/ui_slider.h"
#include "ui/ui_toggle.h"

namespace kb {
namespace {

constexpr const char* kTweenId = "AudioSourceReal";
constexpr const char* kLatencyKey = "latency";
constexpr float kLongestWait = 5;  // Game seconds.
constexpr float kEditorLatency = 0.075f;

const ResetWithScene reset(MusicManager::latency);

// Begins at the volume of the moment, so a fade that takes over from another one does not jump.
Tween FadeTo(AudioSource& source, float volume, float seconds) {
    return Tweens::Field(&source, source.volume, volume, seconds).SetId(kTweenId);
}

// Hands a song that has loaded to the player, and reports how that went.
MusicManager::Loaded Adopt(MusicManager::Loaded onDone, std::string fileId, bool autoPlay) {
    // Captures by value, because the returned function runs when the load is over, long after
    // Adopt has returned.
    return [=](MusicManager::Clip clip, FileStatus status) {
        if (!clip || status != FileStatus::Success) return CallIfSet(onDone, nullptr, status);
        // The id becomes the clip's name, by which Init and Load recognise a song that is already
        // current.
        clip->name = fileId;
        // A song that loaded but could not be started is reported as a null clip with the status
        // of the load, so receivers have to look at the clip as well.
        const auto report = [=](bool ready) { CallIfSet(onDone, ready ? clip : nullptr, status); };
        // Outside the Idle state the song is still made current, but it is not started.
        MusicManager::Init(report, clip, autoPlay && GameStateManager::CurrentState() == GameState::Idle);
    };
}

}  // namespace

void MusicManager::WhenCreated() {
    instance = this;
    if (!audioSourceReal) audioSourceReal = object.Get<AudioSource>();
}

void MusicManager::BeforeFirstFrame() {
    if (musicToggle) {
        // The toggle changes only the volume: switched off, the music plays on in silence and
        // keeps its place.
        musicToggle->OnChangedAction(this, [](bool on) { on ? FadeIn({}, MaxVolume(), 0.125f) : FadeOut({}, 0.5f); });
    }
    SetUpLatency();
}

// A stored latency wins over the default of the platform. On platforms other than the three below,
// latency keeps the value it had.
void MusicManager::SetUpLatency() {
    if (!latencySlider) return Log::Warning("[MusicManager] latencySlider NOT FOUND!");
    const PlatformKind platform = Device::Platform();
    if (platform == PlatformKind::Android) latency = Preferences::GetFloat(kLatencyKey, latencyAndroid);
    if (platform == PlatformKind::IPhone) latency = Preferences::GetFloat(kLatencyKey, latencyIOS);
    if (platform == PlatformKind::WindowsEditor) latency = Preferences::GetFloat(kLatencyKey, kEditorLatency);
    // Set before the handler is attached, so that placing the slider does not write the
    // preference.
    latencySlider->SetScaleValue(latency);
    latencySlider->OnChangedAction(this, [this](float /*value*/) {
        latency = latencySlider->ScaleValue();
        Preferences::SetFloat(kLatencyKey, latency);
        Preferences::Save();
    });
}

bool MusicManager::IsPlaying() { return AudioSourceReal() && AudioSourceReal()->IsPlaying(); }

// A missing toggle counts as on here but as off in IsToggledOn. SoundManager asks this one about
// its intro, while the fades go by the other.
bool MusicManager::IsOn() { return !instance || !instance->musicToggle || instance->musicToggle->isOn(); }

bool MusicManager::IsToggledOn() { return instance && instance->musicToggle && instance->musicToggle->isOn(); }

void MusicManager::InitDefaultMusic() {
    if (instance) Init({}, instance->defaultClip, true);
}

// Without a clip or a source the answer is false. With nothing current the clip is taken at once,
// and a clip of another name waits for a quarter-second fade-out. For a clip of the same name the
// current one is kept, and it starts again only if it is not playing and autoPlay is set.
void MusicManager::Init(Done actionOnDone, Clip clip, bool autoPlay, float /*fadeTime*/) {
    if (!clip || !AudioSourceReal()) return CallIfSet(actionOnDone, false);
    const Clip current = AudioClip();
    if (!current) return SwitchTo(actionOnDone, clip, autoPlay);
    if (current->name != clip->name) return Stop([=] { SwitchTo(actionOnDone, clip, autoPlay); }, false, 0.25f);
    autoPlay && !IsPlaying() ? Play(actionOnDone) : CallIfSet(actionOnDone, true);
}

void MusicManager::SwitchTo(Done actionOnDone, Clip clip, bool autoPlay) {
    // Keeps the former clip alive past the exchange, so that it can be compared and unloaded
    // below.
    const Clip old = std::exchange(instance->audioClip, clip);
    // At this point AudioClip() already gives the new clip, while the source still has the old
    // one.
    OnClipChanged.Raise(clip->name);
    AudioSourceReal()->SetClip(clip);
    // One piece of music at a time is in memory.
    if (old && old != clip) {
        AssetCache::FreeAllUnreferenced();
        old->UnloadAudioData();
    }
    autoPlay ? Play(actionOnDone) : CallIfSet(actionOnDone, true);
}

// Cancels what an earlier call left pending, then starts the source at volume 0 and leaves the
// rest to AwaitSound. A positive delay puts the start off through a tween; otherwise it happens
// within this call.
void MusicManager::Play(Done actionOnDone, float time, bool loop, float fadeTime, float audioSourceRealDelay) {
    const Handle<AudioSource> source = AudioSourceReal();
    if (!source) return CallIfSet(actionOnDone, false);
    // A fade-out left over from Stop would otherwise end by stopping the source that is started
    // here.
    Tweens::Kill(kTweenId);
    // The earlier wait ends too, so a play that was replaced before its sound began does not
    // report success.
    instance->playWait.Stop();
    const auto start = [=] {
        source->SetTime(time);
        source->loop = loop;
        source->volume = 0;
        source->pitch = 1;
        source->Play();
        instance->playWait = instance->StartRoutine(AwaitSound(actionOnDone, time, fadeTime));
    };
    if (audioSourceRealDelay <= 0) return start();
    Tweens::DelayedCall(instance.Get(), audioSourceRealDelay, start, true).SetId(kTweenId);
}

// Waits for the source to play, and then for its position to pass the start by the latency. With
// time 0 and latency 0.125, success is reported in the first frame that finds the position above
// 0.125. Each wait has its own limit of 5 seconds and reports false beyond it.
Routine MusicManager::AwaitSound(Done actionOnDone, float time, float fadeTime) {
    const Handle<AudioSource> source = AudioSourceReal();
    const auto fail = [&](std::string_view why) {
        Log::Error(why);
        CallIfSet(actionOnDone, false);
    };
    for (const float start = Time::Now(); !source->IsPlaying();) {
        if (Time::Now() - start > kLongestWait) co_return fail("Play Music failed!");
        co_await NextFrame();
    }
    for (const float start = Time::Now(); source->Time() <= time + latency;) {
        if (Time::Now() - start > kLongestWait) co_return fail("Play Music -> wait latency failed!");
        co_await NextFrame();
    }
    // Reported before the fade, so the caller learns of the start when the sound is due at the
    // ear, not when it is at full volume.
    CallIfSet(actionOnDone, true);
    if (IsToggledOn()) FadeTo(*source, MaxVolume(), fadeTime);
}

// With no fade time, or at volume 0, the source stops at once and the action runs within this
// call. Otherwise both wait for the end of the fade. A missing source counts as not playing, so
// the action runs then too.
void MusicManager::Stop(Action actionOnDone, bool pitch, float fadeTime) {
    const Handle<AudioSource> source = AudioSourceReal();
    if (source && (fadeTime == 0 || source->volume == 0)) source->Stop();
    if (!IsPlaying()) return CallIfSet(actionOnDone);
    FadeTo(*source, 0, fadeTime)
        .OnUpdate([=] {
            // The pitch takes the value of the volume: in a fade from 0.75 it is 0.375 when the
            // volume has come halfway down.
            if (pitch) source->pitch = source->volume;
        })
        .OnComplete([=] {
            // The fade has left the volume at 0 and perhaps the pitch too, so both are put back
            // for whoever uses the source next.
            source->pitch = 1;
            source->volume = MaxVolume();
            source->Stop();
            CallIfSet(actionOnDone);
        });
}

void MusicManager::Pause() {
    if (const auto source = AudioSourceReal()) source->Pause();
}

void MusicManager::UnPause(float fadeTime) {
    const Handle<AudioSource> source = AudioSourceReal();
    if (!source) return;
    // Silenced before the source resumes, so that a fade does not begin with a burst at the old
    // volume.
    if (fadeTime > 0) source->volume = 0;
    if (IsToggledOn()) FadeTo(*source, MaxVolume(), fadeTime);
    source->UnPause();
}

// With the toggle off or missing, the running tweens still end, but no fade begins and the action
// is not called.
void MusicManager::FadeIn(Action actionOnDone, float volume, float fadeTime) {
    const Handle<AudioSource> source = AudioSourceReal();
    if (!source) return;
    // Kills by target and not by id, which spares a delayed start, as that one belongs to the
    // instance.
    Tweens::Kill(source.Get());
    if (IsToggledOn()) FadeTo(*source, volume, fadeTime).OnComplete(actionOnDone);
}

// The source keeps playing at volume 0 afterwards; Stop is the call that ends it.
void MusicManager::FadeOut(Action actionOnDone, float fadeTime) {
    const Handle<AudioSource> source = AudioSourceReal();
    if (!source) return;
    Tweens::Kill(source.Get());
    FadeTo(*source, 0, fadeTime).OnComplete(actionOnDone);
}

// Without an animation time the pitch is set directly and neither callback runs. Otherwise the
// tween runs in real time, unaffected by the speed of the game.
void MusicManager::SetPitch(float pitch, float timeAnim, Action actionOnDone, std::function<void(float)> onUpdate) {
    const Handle<AudioSource> source = AudioSourceReal();
    if (!source) return;
    if (timeAnim <= 0) {
        source->pitch = pitch;
        return;
    }
    Tweens::Kill(source.Get());
    Tweens::Field(source.Get(), source->pitch, pitch, timeAnim)
        .SetId(kTweenId)
        .SetRealTime()
        .OnUpdate([=] {
            if (IsToggledOn()) CallIfSet(onUpdate, source->volume);
        })
        .OnComplete(actionOnDone);
}

Routine MusicManager::Load(Loaded onDone, std::string fileId, std::string fileUrl, bool autoPlay, bool downloadToPlay) {
    if (fileId.empty()) co_return InitDefaultMusic();
    // The id becomes part of a file name and a resource path below, so it is checked before either
    // is built.
    if (!Files::IsPlainName(fileId)) {
        Log::Error("[MusicManager] Refused the song id " + fileId);
        co_return CallIfSet(onDone, nullptr, FileStatus::Fail);
    }
    // The current song is not loaded again. With autoPlay it starts from the beginning, whatever
    // the game state, since this way does not pass through Adopt.
    if (AudioClip() && AudioClip()->name == fileId) {
        if (autoPlay) Play();
        co_return CallIfSet(onDone, AudioClip(), FileStatus::Success);
    }

    const Loaded adopt = Adopt(onDone, fileId, autoPlay);
    const std::string fileName = fileId + ".mp3";
    if (fileUrl.empty()) {
        co_await FileExtend::DOLoadRes<kb::AudioClip>(adopt, "tracks/" + fileId);
    } else if (!Contains(fileUrl, "http")) {
        // An address without "http" in it is taken for a file.
        co_await FileExtend::DOLoadAudioClip(adopt, fileUrl, fileName, true);
    } else if (std::filesystem::exists(FileExtend::FileNameToPath(fileName))) {
        // A song that is on disk already needs neither a connection nor permission to download.
        co_await FileExtend::DOGet<kb::AudioClip>(adopt, fileUrl, fileName);
    } else if (downloadToPlay && FileExtend::IsConnected()) {
        UILoadGame::SetStatus("Only one download to play...");
        co_await FileExtend::DOGet<kb::AudioClip>(adopt, fileUrl, fileName);
    } else {
        // The default music fills in, and the status tells the two cases apart: NoInternet if a
        // download was wanted, NotFound if it was not allowed.
        InitDefaultMusic();
        CallIfSet(onDone, nullptr, downloadToPlay ? FileStatus::NoInternet : FileStatus::NotFound);
    }
}

// Leaves out Adopt, so the clip keeps its own name and autoPlay holds in other states than Idle.
Routine MusicManager::DoPlay(std::string fileName, bool autoPlay, Done onDone) {
    const Loaded play = [onDone, autoPlay](Clip clip, FileStatus /*status*/) {
        if (clip) Init(onDone, clip, autoPlay);
    };
    co_await FileExtend::DOLoadRes<kb::AudioClip>(play, fileName);
}

}  // namespace kb
