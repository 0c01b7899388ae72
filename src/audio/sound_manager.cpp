/*
 * Plays short sounds by name. Play looks the clip up in a shared table, loading it on first use,
 * and gives it to an idle player from a pool, or to a temporary one when none is idle. The pool is
 * filled in BeforeFirstFrame, after WhenCreated has set the instance that the players take their
 * volume from.
 */
#include "audio/sound_manager.h"

#include <map>

#include "audio/music_manager.h"
#include "engine/canvas/toggle.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/tween/tween.h"

namespace kb {
namespace {

// Clips by name, kept between plays so that a sound is loaded once. A name that is there already
// keeps its first clip, as emplace does not overwrite.
std::map<std::string, std::shared_ptr<AudioClip>> allSounds;
const ResetWithScene reset(allSounds);

}  // namespace

SoundManager::SoundObj::SoundObj(std::string name, Transform& parent)
    : gameObject(SceneObject::Create(std::move(name), &parent)), aSource(gameObject->Add<AudioSource>()) {
    // Read once, when the player is made: a later change of volumeMax does not reach the players
    // in the pool.
    aSource->volume = instance->volumeMax;
}

void SoundManager::WhenCreated() {
    instance = this;
    parrentTransform = transform;
}

void SoundManager::BeforeFirstFrame() {
    // Without this option the pool stays empty too, and each sound gets a temporary player.
    if (loadAllSoundsAtStart) {
        LoadAllSounds();
        for (int i = 0; i < soundObjTempList; ++i) soundObjList.emplace_back("SoundObj", PlayersParent());
    }
    if (soundToggle) {
        soundToggle->onValueChanged.Subscribe(this, &SoundManager::ToggleSound);
    } else {
        Log::Warning(TAG() + " soundToggle NULL");
    }
    // The intro needs both switches: the music's here, and the sound's own inside Play.
    if (MusicManager::IsOn()) Play(soundIntro);
}

void SoundManager::LoadAllSounds(std::string path) {
    if (path.empty() && instance) path = instance->soundPath;
    const auto clips = AudioClip::LoadAll(path);
    if (clips.empty()) return Log::Error("[LoadAllSounds] " + path + " is not correct!?");
    for (const auto& clip : clips) allSounds.emplace(clip->name, clip);
}

Transform& SoundManager::PlayersParent() { return parrentTransform ? *parrentTransform : transform; }

// A toggle that was assigned and is gone counts as off.
bool SoundManager::IsMuted() const { return soundToggle ? !soundToggle->IsOn() : soundToggle.Life().Serial() != 0; }

// Does nothing without an instance, without a name or when muted. A name that cannot be loaded is
// not remembered, so the next call tries the load again.
void SoundManager::Play(const std::string& fileName) {
    if (!instance || fileName.empty() || instance->IsMuted()) return;
    if (!allSounds.contains(fileName)) {
        const auto clip = AudioClip::Load(instance->soundPath + "/" + fileName);
        if (!clip) {
            return Log::Warning(TAG() + " There is no sound file with the name [" + fileName +
                                "] in any of the Resources folders.\n Check that the spelling of the fileName (without "
                                "the extension) is correct or if the file exists in under a Resources folder");
        }
        allSounds.emplace(fileName, clip);
    }
    instance->PlayTemp(allSounds.at(fileName));
}

void SoundManager::TestComboSound() {
    for (const auto& [name, clip] : allSounds) Play(name);
}

// Takes the first idle player. Without setPos, that player stays where an earlier sound may have
// put it.
void SoundManager::PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos, Vec3 pos) {
    const auto idle =
        std::ranges::find_if(soundObjList, [](const SoundObj& player) { return !player.aSource->IsPlaying(); });
    if (idle == soundObjList.end()) return PlayClipAt(clip, setPos, pos);
    if (setPos) idle->gameObject->transform.SetPosition(pos);
    idle->aSource->PlayOneShot(clip);
}

void SoundManager::PlayClipAt(const std::shared_ptr<AudioClip>& clip, bool setPos, Vec3 pos) {
    // Holds only handles, so the scene object outlives this local and needs the delayed call below
    // to remove it.
    const SoundObj player("TempAudio - " + clip->name, PlayersParent());
    if (setPos) player.gameObject->transform.SetPosition(pos);
    player.aSource->PlayOneShot(clip);
    // Real time, as the sound itself runs.
    const auto remove = [object = player.gameObject] { object->Destroy(); };
    Tweens::DelayedCall(player.gameObject.Get(), clip->Length(), remove, true);
}

void SoundManager::ToggleSound(bool isOn) {
    // Only switching on clicks; switching off is silent.
    if (isOn) Play("sfx_click");
}

}  // namespace kb
