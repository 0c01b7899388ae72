#include "services/ad_networks/advert_pause.h"

#include "audio/music_manager.h"
#include "engine/core/frame_time.h"
#include "engine/tween/tween.h"
#include "fighters/combat/damage_detector.h"
#include "match/game_state_manager.h"

namespace kb {

void AdvertPause::Take() {
    const Handle<AudioSource> music = MusicManager::AudioSourceReal();
    if (!std::exchange(taken, true)) {
        wasStopped = Time::Scale() == 0;
        musicWasPlaying = music && music->IsPlaying();
        stateWhenTaken = GameStateManager::CurrentState();
    }
    // Slow motion eases in real time, and would set the fight going under the advert.
    Tweens::Kill(kSlowMotionTween);
    Time::SetScale(0);
    if (music) music->Pause();
}

void AdvertPause::Release() {
    if (!std::exchange(taken, false)) return;
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::Pause) return;
    // Whoever had stopped the game before the advert is the one to start it again.
    if (!wasStopped || state != stateWhenTaken) Time::SetScale(1);
    if (const Handle<AudioSource> music = MusicManager::AudioSourceReal(); music && musicWasPlaying) music->UnPause();
}

}  // namespace kb
