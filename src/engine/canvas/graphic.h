#pragma once

#include <span>

#include "engine/canvas/rect_transform.h"

namespace kb {

class CanvasPainter;

// A corner of a graphic's quad, in the graphic's own space.
struct CanvasVertex {
    Vec2 position, uv;
    Color color;
};

// Recolours the graphic on its object, each time that is drawn, while it is enabled.
class VertexEffect : public RectComponent {
public:
    // Never empty. The colours already include the graphic's; a text's outline and shadow are not among them.
    virtual void ModifyVertices(std::span<CanvasVertex> vertices) = 0;

    void WhenEnabled() override;
};

// Something that a canvas draws in a rect. An object has one at most.
class Graphic : public RectComponent {
public:
    Graphic() { rect.parts.graphic = this; }

    Color color = kWhite;
    // A touch on the rect stops here, however transparent the graphic is, and goes to the nearest handler from this
    // object up. On for images and off for texts: switch it off for decoration that lies over the playing field.
    bool takesPointer = true;
    // The size that the graphic would like has changed.
    Event<> onLayoutChanged;

    // Axis 0 is the width; 1 is the height at the present width.
    virtual float PreferredSize(int axis) = 0;
    virtual void Paint(CanvasPainter& painter) = 0;

    void WhenEnabled() override;
    void WhenDisabled() override { rect.MarkLayoutDirty(); }

protected:
    void NotifyLayoutChanged();

private:
    friend class CanvasPainter;
    friend class VertexEffect;
    void FindEffects();

    std::vector<Handle<VertexEffect>> effects;
};

}  // namespace kb
