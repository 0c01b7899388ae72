/*
 * Declares the counters of the match being played as static state, so that any code can read them
 * without finding the component. Setters that have an event raise it from the source file; those
 * written inline just store. The component itself is needed to listen for game states and
 * achievement changes, and for its screenshot setting. Both the private counters and the public
 * values below are handed to `reset`.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/per_scene.h"
#include "engine/core/scene_object.h"

namespace kb {

// Declaring these without their values is enough to pass them by value; their definitions must
// keep the default underlying type.
enum class GameState;
enum class NoteType;

// The counters of the match being played. The component books each match into the saved statistics.
class GameStatistics : public Component {
public:
    // Read through `instance` when a new perfect rank is reached, so without a component no such
    // screenshot is taken.
    bool takeScreenShotInGame = false;

    static inline Handle<GameStatistics> instance;
    static inline int coinEarn = 0;
    // What the result screen pays for a video instead.
    static inline int coinScale = 0;
    static inline float ProcessToStar = 0;
    static inline DateTime TimePlayInGameStart;
    // Whole seconds of the last stretch of play.
    static inline std::int64_t TimePlayInGameEnd = 0;
    static constexpr int perfectStep = 4;
    // Multiplied by perfectStep these give the hits that end each rank: 4, 12, 28, 60, 124, 252
    // and 508. They must keep rising, since progress within a rank is divided by the gap between
    // neighbours.
    static constexpr std::array<int, 7> perfectRanks{1, 3, 7, 15, 31, 63, 127};

    static inline Event<int> OnScoreChanged, OnPerfectScaleRankChanged, OnPerfectChanged, OnStarsChanged,
        OnLevelChanged;
    static inline Event<float> OnProcessChanged, OnTotalProcessChanged;
    // Perfect hits, rank, hits to the next rank, fraction of the way there.
    static inline Event<int, int, int, float> OnPerfectScaleChanged;

    static int Score() { return counters.score; }
    static void SetScore(int value);
    static float Process() { return counters.process; }
    static void SetProcess(float value);
    static float TotalProcess() { return counters.totalProcess; }
    static void SetTotalProcess(float value);
    static int CurrentPerfectRank() { return counters.perfectRank; }
    // Sets the rank without an event and without touching the hits.
    static void SetCurrentPerfectRank(int value) { counters.perfectRank = value; }
    static int PerfectToScale() { return counters.perfectToScale; }
    static void SetPerfectToScale(int value);
    static int Perfect() { return counters.perfect; }
    static void SetPerfect(int value);
    static int Stars() { return counters.stars; }
    static void SetStars(int value);
    static int Combo() { return counters.combo; }
    static void SetCombo(int value) { counters.combo = value; }
    static int Accurate() { return counters.accurate; }
    static void SetAccurate(int percent) { counters.accurate = percent; }
    static std::string Rank();
    static int NoteIndex() { return counters.noteIndex; }
    static void SetNoteIndex(int value) { counters.noteIndex = value; }
    static float NoteTime() { return counters.noteTime; }
    static void SetNoteTime(float value) { counters.noteTime = value; }
    static const std::string& Challenge() { return counters.challenge; }
    static void SetChallenge(int preLane, int curLane);
    static const std::string& Obstacle() { return counters.obstacle; }
    static void SetObstacle(NoteType nt, int lane);
    static int Level() { return counters.level; }
    // Takes only a lower value.
    static void SetLevel(int value);

    void WhenCreated() override;

private:
    struct Counters {
        // The -1 makes a first value of 0 count as a change, so setting a counter to 0 at the
        // start still reaches the subscribers.
        int score = -1, perfectRank = 0, perfectToScale = -1, perfect = -1, stars = 0, combo = 0, accurate = 0;
        // As SetLevel takes only lower values, a level above 1 is never accepted from here.
        int noteIndex = 0, level = 1;
        float process = 0, totalProcess = 0, noteTime = 0;
        std::string challenge, obstacle;
    };
    static Counters counters;
    static const ResetWithScene reset;

    void OnGameStateChanged(GameState current, GameState last);
    void OnStageProcessValueChanged(std::string key, float value, float process);
};

}  // namespace kb
