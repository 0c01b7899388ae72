/*
 * Collects a graphic's vertex effects whenever it or an effect on its object is enabled, and marks
 * the layout dirty before raising the change event.
 */
#include "engine/canvas/graphic.h"

namespace kb {

void VertexEffect::WhenEnabled() {
    if (rect.parts.graphic) rect.parts.graphic->FindEffects();
}

void Graphic::WhenEnabled() {
    FindEffects();
    NotifyLayoutChanged();
}

void Graphic::FindEffects() {
    const std::vector<VertexEffect*> found = object.GetAll<VertexEffect>();
    effects.assign(found.begin(), found.end());
}

void Graphic::NotifyLayoutChanged() {
    if (!IsActiveAndEnabled()) return;
    rect.MarkLayoutDirty();
    onLayoutChanged.Raise();
}

}  // namespace kb
