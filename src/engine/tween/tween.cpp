/*
 * Keeps the scene's running tweens and moves them on in its tween phase. Start puts a shared
 * TweenState in the list, and Tween values are handles to that state, so settings chained onto
 * Start are in place before the first advance. Advance turns elapsed time into a number of legs,
 * and Show runs the callbacks in order. Kill only marks a tween as ended; the list drops it at the
 * end of a phase.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame_time.h"
#include "engine/core/scene.h"

namespace kb {

struct TweenState {
    Handle<const Mortal> target;
    // Emptied when it runs, so that it runs once; what it returns becomes `apply`.
    std::function<Tweens::Apply()> begin;
    Tweens::Apply apply;
    Action onStart, onUpdate, onComplete;
    std::string id;
    // Includes the delay. A double, so that small steps still count in a tween that loops for a
    // long time.
    double elapsed = 0;
    float duration = 0, delay = 0;
    // Negative means endless; SetLoops never stores 0.
    int legs = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool started = false;
    bool completing = false;  // Stops an update callback that completes its own tween from doing so for ever.
    bool ended = false;

    bool IsActive() const { return !ended && target; }
};

namespace {

// The progress to apply after that many legs, whole and partial.
float Progress(const TweenState& tween, double legsDone, bool finished) {
    // A finished tween shows the end of its last leg, not the start of another: 2 legs done give
    // leg 1 at 1, where floor would give leg 2 at 0.
    const double leg = finished ? legsDone - 1 : std::floor(legsDone);
    const auto t = static_cast<float>(legsDone - leg);
    if (tween.loopType == LoopType::Incremental) return static_cast<float>(leg) + Eased(tween.ease, t);
    // Odd legs run backwards, so a Yoyo tween of 2 legs ends at its start value.
    const bool backwards = tween.loopType == LoopType::Yoyo && std::fmod(leg, 2) == 1;
    return Eased(tween.ease, backwards ? 1 - t : t);
}

// Any callback may kill the tween; what follows it is then skipped.
void Show(TweenState& tween, double legsDone, bool finished) {
    if (!std::exchange(tween.started, true)) CallIfSet(tween.onStart);
    if (tween.ended) return;
    // Comes after onStart, so the start value includes whatever that callback changed.
    if (tween.begin) tween.apply = std::exchange(tween.begin, {})();
    CallIfSet(tween.apply, Progress(tween, legsDone, finished));
    if (!tween.ended) CallIfSet(tween.onUpdate);
    // Marked as ended before onComplete, so the callback sees an inactive tween, and one that
    // onUpdate has already killed or completed does not complete here again.
    if (!finished || std::exchange(tween.ended, true)) return;
    CallIfSet(tween.onComplete);
}

void ShowGuarded(TweenState& tween, double legsDone, bool finished) {
    try {
        Show(tween, legsDone, finished);
    } catch (...) {
        // An exception ends this tween alone; it goes no further, so the rest of the list still
        // advances.
        tween.ended = true;
        Errors::ReportCurrent(tween.target ? tween.target->LogName() : "a tween");
    }
}

void Advance(TweenState& tween) {
    // Summed steps can fall just short of the delay or the end; this much slack saves waiting
    // another frame for them.
    constexpr double kRounding = 1e-5;
    const float step = tween.realTime ? Time::RealDelta() : Time::Delta();
    // While time stands still only a tween of no duration whose delay is over goes on, so a
    // DelayedCall of 0 seconds still fires.
    if (step == 0 && (tween.duration > 0 || tween.delay > tween.elapsed)) return;
    tween.elapsed += step;
    const double played = tween.elapsed - tween.delay;
    if (played < -kRounding) return;
    // A duration of 0 finishes at once whatever the legs, which also keeps it out of the division
    // below. With a delay of 0.1, a duration of 0.5 and 2 legs, 0.85 elapsed gives 1.5 legs done.
    const bool finished = tween.duration <= 0 || (tween.legs > 0 && played + kRounding >= tween.duration * tween.legs);
    ShowGuarded(tween, finished ? std::max(tween.legs, 1) : std::max(played, 0.0) / tween.duration, finished);
}

class TweenList {
public:
    TweenList() {
        Scene::Current().Every(Phase::Tweens, [this] { AdvanceAll(); });
    }

    static std::vector<std::shared_ptr<TweenState>>& All() { return Scene::Current().Service<TweenList>().tweens; }

private:
    // Tweens started by these callbacks wait for the next frame.
    void AdvanceAll() {
        // Uses an index because a callback may add tweens and move the vector's storage. Nothing
        // is erased until the loop is over, so the indices hold.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            if (tweens[i]->IsActive()) Advance(*tweens[i]);
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

template <class Matches>
std::vector<Tween> Select(Matches matches) {
    // Copies the handles out first, since completion callbacks run by KillEach may add to the
    // list.
    std::vector<Tween> found;
    for (const auto& tween : TweenList::All()) {
        if (tween->IsActive() && matches(*tween)) found.emplace_back(tween);
    }
    return found;
}

std::vector<Tween> WithTarget(const Mortal* target) {
    return Select([target](const TweenState& tween) { return tween.target.Get() == target; });
}

std::vector<Tween> WithId(std::string_view id) {
    // Without the check for an empty id, it would match the tweens that were never given one.
    return Select([id](const TweenState& tween) { return !id.empty() && tween.id == id; });
}

int KillEach(const std::vector<Tween>& tweens, bool complete) {
    for (const Tween& tween : tweens) tween.Kill(complete);
    return static_cast<int>(tweens.size());
}

template <class Value>
Tween With(const std::shared_ptr<TweenState>& state, Value TweenState::*field, Value value) {
    // Writes to the shared state, so all copies of the handle see the change; an empty handle is
    // left alone.
    if (state) (*state).*field = std::move(value);
    return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const { return With(state, &TweenState::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return With(state, &TweenState::delay, std::max(seconds, 0.0f)); }
Tween Tween::SetRealTime(bool realTime) const { return With(state, &TweenState::realTime, realTime); }
Tween Tween::SetId(std::string id) const { return With(state, &TweenState::id, std::move(id)); }
Tween Tween::OnStart(Action callback) const { return With(state, &TweenState::onStart, std::move(callback)); }
Tween Tween::OnUpdate(Action callback) const { return With(state, &TweenState::onUpdate, std::move(callback)); }
Tween Tween::OnComplete(Action callback) const { return With(state, &TweenState::onComplete, std::move(callback)); }

Tween Tween::SetLoops(int legs, LoopType type) const {
    With(state, &TweenState::loopType, type);
    // A stored 0 would never finish, because Advance takes only positive counts as having an end.
    return With(state, &TweenState::legs, legs == 0 ? 1 : legs);
}

bool Tween::IsActive() const { return state && state->IsActive(); }

void Tween::Kill(bool complete) const {
    if (!IsActive() || state->completing) return;
    const auto kept = state;  // A callback may overwrite this value.
    // An endless tween has no final leg to jump to, so it just ends.
    kept->completing = complete && kept->legs > 0;
    // This works even during the delay: onStart and `begin` run first if they have not yet.
    if (kept->completing) ShowGuarded(*kept, kept->legs, true);
    kept->ended = true;
}

namespace Tweens {

Tween Start(const Mortal* target, float duration, std::function<Apply()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->duration = duration;
    state->begin = std::move(begin);
    TweenList::All().push_back(state);
    return Tween(state);
}

Tween DelayedCall(const Mortal* target, float seconds, Action callback, bool realTime) {
    // With no duration and no `begin` there is nothing to apply, and completion comes as soon as
    // the delay is over.
    return Start(target, 0, {}).SetDelay(seconds).SetRealTime(realTime).OnComplete(std::move(callback));
}

int Kill(const Mortal* target, bool complete) { return KillEach(WithTarget(target), complete); }
int Kill(std::string_view id, bool complete) { return KillEach(WithId(id), complete); }
bool IsTweening(const Mortal* target) { return !WithTarget(target).empty(); }

}  // namespace Tweens
}  // namespace kb
