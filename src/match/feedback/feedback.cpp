/*
 * Carries feedback states from the code that reports them to events wired in a scene, with
 * optional delays. A FeedbackHandlerManager runs the handlers on its object and may pass the state
 * on to FeedbackManager, whose broadcast reaches the listeners. Data travels beside the broadcast,
 * in one queue per state on the manager's instance, and receivers fetch it with GetData.
 */
#include "match/feedback/feedback.h"

namespace kb {
namespace {

// The action is taken by value so that it lives in the routine's own frame throughout the wait.
Routine CallAfter(float delay, Action action) {
    co_await Seconds(delay);
    CallIfSet(action);
}

}  // namespace

void FeedbackManager::DelayCall(float delay, Action action) {
    if (delay <= 0) {
        CallIfSet(action);
    } else if (instance) {
        instance->StartRoutine(CallAfter(delay, std::move(action)));
    }
}

void FeedbackManager::RaiseAfter(float delay, const Component& owner, const FeedbackStateEvent& event) {
    // The event is held by reference, so it must be a member of the owner: the check on the owner
    // is what keeps the reference from being used after its object has gone.
    DelayCall(delay, [owner = Handle<const Component>(owner), &event] {
        if (owner) event.Raise();
    });
}

void FeedbackManager::Send(FeedbackState fs) { onFeedbackListener.Raise(fs); }

void FeedbackManager::Send(FeedbackState fs, FeedbackData data) {
    // Queued before the broadcast, so that a listener can already fetch it while it is being
    // called. Without an instance the state is still sent, but the data is dropped.
    if (instance) instance->feedbackDatas[fs].push(data);
    Send(fs);
}

FeedbackData FeedbackManager::GetData(FeedbackState fs) {
    if (!instance) return {};
    auto& queue = instance->feedbackDatas[fs];
    if (queue.empty()) return {};
    FeedbackData oldest = queue.front();
    // Each record is handed out once; with two listeners for one record, the second gets the next
    // record or a blank one.
    queue.pop();
    return oldest;
}

void FeedbackHandlerManager::WhenCreated() {
    for (FeedbackHandler* handler : object.GetAll<FeedbackHandler>()) {
        // Handlers are collected once, so one added to the object later is not run.
        allHandlers[handler->feedbackState].push_back(handler);
    }
}

void FeedbackHandlerManager::DoFeedback(FeedbackState fs, bool notificationToManager) {
    for (const auto& handler : allHandlers[fs]) {
        // Checked at each step, since a handler may have been destroyed since it was collected.
        if (handler) handler->Handle();
    }
    if (notificationToManager) FeedbackManager::Send(fs);
}

void FeedbackHandlerManager::DoFeedback(FeedbackState fs, FeedbackData data, bool notificationToManager) {
    // False here keeps the state from being broadcast twice, the first time without its data.
    DoFeedback(fs, false);
    if (notificationToManager) FeedbackManager::Send(fs, data);
}

void FeedbackListener::WhenEnabled() {
    FeedbackManager::onFeedbackListener.Subscribe(this, [this](FeedbackState fs) {
        // The delay runs on the manager and looks only at whether this listener exists, so
        // disabling it during the wait does not stop the event.
        if (fs == feedbackState) FeedbackManager::RaiseAfter(delay, *this, listenEvents);
    });
}

void FeedbackListenerManager::BeforeFirstFrame() {
    FeedbackManager::onFeedbackListener.Subscribe(this, &FeedbackListenerManager::Relay);
}

void FeedbackListenerManager::Relay(FeedbackState fs) const {
    switch (fs) {
        case FeedbackState::ActionPerfect:
            return OnActionPerfect.Raise();
        case FeedbackState::ActionNormal:
            return OnActionNormal.Raise();
        case FeedbackState::ActionMiss:
            return OnActionMiss.Raise();
        case FeedbackState::InRange:
            return OnInRange.Raise();
        case FeedbackState::Checkpoint_1:
            return OnCheckpoint_1.Raise();
        case FeedbackState::Checkpoint_2:
            return OnCheckpoint_2.Raise();
        case FeedbackState::Checkpoint_3:
            return OnCheckpoint_3.Raise();
        case FeedbackState::ActionHit:
            return OnActionHit.Raise();
        default:
            return;
    }
}

}  // namespace kb
