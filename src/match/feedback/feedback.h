#pragma once

// Relays that turn a broadcast moment of play into the events that a scene wires up.

#include <map>
#include <queue>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

enum class FeedbackState {
    Start,
    End,
    ActionPerfect,
    ActionNormal,
    ActionMiss,
    InRange,
    Checkpoint_1,
    Checkpoint_2,
    Checkpoint_3,
    ActionHit,
    EndOfCombo
};

using FeedbackStateEvent = Event<>;

struct FeedbackData {
    int i = 0;
    float f = 0;
    Vec3 v3;
    Handle<Transform> tf;
};

class FeecbackBase : public Component {};

// Broadcasts feedback states, queues the data that travels with them, and hosts the relays' delays.
class FeedbackManager : public Component {
public:
    static inline Handle<FeedbackManager> instance;
    static inline Event<FeedbackState> onFeedbackListener;

    // With no delay it acts at once; with one, only when there is an instance.
    static void DelayCall(float delay, Action action);
    // The same for an event, which is dropped if its owner has gone by then.
    static void RaiseAfter(float delay, const Component& owner, const FeedbackStateEvent& event);
    static void Send(FeedbackState fs);
    static void Send(FeedbackState fs, FeedbackData data);
    // Takes the oldest record of that state; a blank one when there is none.
    static FeedbackData GetData(FeedbackState fs);

    void WhenCreated() override { instance = this; }

private:
    std::map<FeedbackState, std::queue<FeedbackData>> feedbackDatas;
};

class FeedbackHandler : public Component {
public:
    float delay = 0;
    FeedbackState feedbackState{};
    FeedbackStateEvent handleEvents;

    void Handle() { FeedbackManager::RaiseAfter(delay, *this, handleEvents); }
};

// Runs the handlers on its own object.
class FeedbackHandlerManager : public Component {
public:
    void DoFeedback(FeedbackState fs, bool notificationToManager);
    void DoFeedback(FeedbackState fs, FeedbackData data, bool notificationToManager);

    void WhenCreated() override;

private:
    std::map<FeedbackState, std::vector<Handle<FeedbackHandler>>> allHandlers;
};

// Answers one broadcast state while it is enabled.
class FeedbackListener : public Component {
public:
    float delay = 0;
    FeedbackState feedbackState{};
    FeedbackStateEvent listenEvents;

    void WhenEnabled() override;
    void WhenDisabled() override { FeedbackManager::onFeedbackListener.Unsubscribe(this); }
};

// Answers each broadcast state with an event of its own.
class FeedbackListenerManager : public Component {
public:
    FeedbackStateEvent OnActionHit, OnActionPerfect, OnActionNormal, OnActionMiss, OnInRange, OnCheckpoint_1,
        OnCheckpoint_2, OnCheckpoint_3, OnEndOfCombo;

    void BeforeFirstFrame() override;

private:
    void Relay(FeedbackState fs) const;
};

}  // namespace kb
