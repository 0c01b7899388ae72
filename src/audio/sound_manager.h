#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

struct AudioClip;
class AudioSource;
class Toggle;

// Plays the packaged sound effects by name, on a small pool of players.
class SoundManager : public Component {
public:
    static inline Handle<SoundManager> instance;

    bool loadAllSoundsAtStart = true;
    std::string soundPath = "Sounds";
    std::string soundIntro = "sfx_intro";
    float volumeMax = 0.75f;
    Handle<Toggle> soundToggle;
    int soundObjTempList = 10;
    // Where the players go: this object, from its creation.
    Handle<Transform> parrentTransform;

    static void Play(const std::string& fileName);
    // An empty path is `soundPath`.
    static void LoadAllSounds(std::string path = "");
    static std::string TAG() { return instance ? "[SoundManager] " : ""; }

    void UIPlay(const std::string& fileName) { Play(fileName); }
    void TestComboSound();
    void PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos = false, Vec3 pos = {});
    // On a player of its own, which goes when the clip ends.
    void PlayClipAt(const std::shared_ptr<AudioClip>& clip, bool setPos = false, Vec3 pos = {});
    void ToggleSound(bool isOn);

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    struct SoundObj {
        SoundObj(std::string name, Transform& parent);
        Handle<SceneObject> gameObject;
        Handle<AudioSource> aSource;
    };

    bool IsMuted() const;
    Transform& PlayersParent();

    std::vector<SoundObj> soundObjList;
};

}  // namespace kb
