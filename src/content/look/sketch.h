#pragma once

#include <functional>
#include <vector>

#include "engine/render/texture.h"

namespace kb::look {

// A flat shape, as the distance to its edge: negative inside. y is up.
struct Figure {
    std::function<float(Vec2)> distance;

    static Figure Disc(Vec2 center, float radius);
    static Figure Oval(Vec2 center, Vec2 radii);
    static Figure Box(Vec2 center, Vec2 halfSize, float cornerRadius);
    static Figure Stroke(std::vector<Vec2> points, float halfWidth);
    static Figure Polygon(std::vector<Vec2> points);
    // The first point is straight up.
    static Figure Star(int points, float outerRadius, float innerRadius);

    // Growing rounds the corners; a negative amount shrinks.
    Figure Grown(float amount) const;
    Figure Edge(float halfWidth) const;
    Figure Moved(Vec2 offset) const;
    // Anticlockwise about the origin.
    Figure Turned(float degrees) const;
    // The right half and its reflection.
    Figure Mirrored() const;
};

Figure operator|(const Figure& a, const Figure& b);
Figure operator&(const Figure& a, const Figure& b);
Figure operator-(const Figure& a, const Figure& b);

// A small picture painted in layers, with smooth edges.
class Sketch {
public:
    // The origin is the middle of the picture.
    Sketch(int width, int height, float pixelsPerUnit = 1);

    void Fill(const Figure& figure, Color color);
    // From `top` at y = reach to `bottom` at y = -reach.
    void Fill(const Figure& figure, Color top, Color bottom, float reach);
    void Paint(const std::function<Color(Vec2)>& colorAt);
    std::vector<Pixel> Pixels() const;

    const int width, height;

private:
    float Coverage(float distance) const;
    Vec2 PointAt(int x, int y) const;
    void Blend(int x, int y, Color over);

    float pixelsPerUnit;
    std::vector<Color> colors;
};

}  // namespace kb::look
