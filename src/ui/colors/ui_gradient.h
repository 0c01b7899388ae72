/*
 * Declares a vertex effect that mixes a gradient into the vertices it is given, with settings for
 * axis, blending and shift.
 */
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/tween/curve.h"

namespace kb {

// Colours the text or image on its object along its width or height.
class UIGradient : public VertexEffect {
public:
    // The value is the index into a vertex position, so Horizontal must stay 0 and Vertical 1.
    enum class Type { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    static Gradient Set(Color first, Color last) { return Gradient::Between(first, last); }
    static Gradient Default() { return Set(Color::Hex(0xA5004B), Color::Hex(0xC81919)); }

    Type gradientType = Type::Horizontal;
    Blend blendMode = Blend::Override;
    float offset = 0;
    Gradient effectGradient = Default();

    // A gradient without keys answers white, since front() needs at least one element.
    Color colorFirst() const { return HasKeys() ? effectGradient.colorKeys.front().color : kWhite; }
    Color colorLast() const { return HasKeys() ? effectGradient.colorKeys.back().color : kWhite; }

    void ModifyVertices(std::span<CanvasVertex> vertices) override;

private:
    bool HasKeys() const { return !effectGradient.colorKeys.empty(); }
};

}  // namespace kb
