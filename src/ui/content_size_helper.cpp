/*
 * Answers a text's layout changes by switching a size fitter off and on again, in a routine spread
 * over two frame ends.
 */
#include "ui/content_size_helper.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"

namespace kb {

void ContentSizeHelper::BeforeFirstFrame() {
    if (contentText) contentText->onLayoutChanged.Subscribe(this, &ContentSizeHelper::UpdateLayout);
}

// Hidden half way, it must not leave the fitter off.
void ContentSizeHelper::WhenDisabled() {
    if (contentSizeFitter && !object.IsActiveInHierarchy()) contentSizeFitter->SetEnabled(true);
}

void ContentSizeHelper::UpdateLayout() {
    // A change during a running refit starts no second one, so the off and on steps of two
    // routines cannot interleave.
    if (IsActiveAndEnabled() && contentSizeFitter && !refit.IsRunning()) refit = StartRoutine(Refit());
}

Routine ContentSizeHelper::Refit() {
    co_await EndOfFrame();
    contentSizeFitter->SetEnabled(false);
    co_await EndOfFrame();
    contentSizeFitter->SetEnabled(true);
}

}  // namespace kb
