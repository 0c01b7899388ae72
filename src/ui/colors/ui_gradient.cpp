/*
 * Recolours vertices by where each lies between the lowest and highest coordinate along one axis.
 */
#include "ui/colors/ui_gradient.h"

namespace kb {

void UIGradient::ModifyVertices(std::span<CanvasVertex> vertices) {
    const auto along = [axis = static_cast<int>(gradientType)](const CanvasVertex& v) { return v.position[axis]; };
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, along);
    for (CanvasVertex& vertex : vertices) {
        // An offset of 0.25 makes a vertex halfway along, at 0.5, sample the gradient at 0.25.
        Color color = effectGradient.Evaluate(InverseLerp(along(lowest), along(highest), along(vertex)) - offset);
        // Override matches neither test and so replaces colour and alpha outright.
        if (blendMode == Blend::Add) color = vertex.color + color;
        if (blendMode == Blend::Multiply) color = vertex.color * color;
        vertex.color = {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
    }
}

}  // namespace kb
