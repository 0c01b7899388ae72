/*
 * Paints small pictures from shapes that are given as distance functions. Moving, growing or
 * combining a Figure wraps its function in another, so nothing is computed until Fill asks about a
 * pixel. Sketch turns the distance into a soft-edged opacity and blends the colour over what is
 * already there, so the order of fills is the order of layers.
 */
#include "content/look/sketch.h"

#include <limits>

namespace kb::look {
namespace {

// A little over one pixel, so that edges stay smooth when the picture is drawn smaller.
constexpr float kEdgePixels = 1.4f;
// An oval only estimates its distance, and may say too much.
constexpr float kTrustedDistance = 0.7f;

// Projects p onto the line and clamps the share to 0..1, so that past an end the distance is to
// that end. The ends must differ, as their squared distance is the divisor.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    return glm::length(p - a - along * Clamp01(glm::dot(p - a, along) / glm::dot(along, along)));
}

}  // namespace

Figure Figure::Disc(Vec2 center, float radius) {
    return {[=](Vec2 p) { return glm::length(p - center) - radius; }};
}

Figure Figure::Oval(Vec2 center, Vec2 radii) {
    return {[=](Vec2 p) {
        const float scaled = glm::length((p - center) / radii);
        const float slope = glm::length((p - center) / (radii * radii));
        // For radii (4, 2) and a point 8 to the right of the centre, scaled is 2 and slope 0.5,
        // which gives 4. At the centre itself slope is 0, so the smaller radius is the answer.
        return slope > 0 ? scaled * (scaled - 1) / slope : -std::min(radii.x, radii.y);
    }};
}

Figure Figure::Box(Vec2 center, Vec2 halfSize, float cornerRadius) {
    return {[=](Vec2 p) {
        // The corner radius lies within halfSize: with half size 10 and radius 3, a point 10 to
        // the right has beyond.x = 3, and 3 - 3 puts it on the edge.
        const Vec2 beyond = glm::abs(p - center) - halfSize + cornerRadius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
    }};
}

Figure Figure::Stroke(std::vector<Vec2> points, float halfWidth) {
    return {[=](Vec2 p) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
        }
        return nearest - halfWidth;
    }};
}

Figure Figure::Polygon(std::vector<Vec2> points) {
    return {[=](Vec2 p) {
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        Vec2 a = points.back();
        for (const Vec2& b : points) {
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            // Counts the sides crossed to the right of p; an odd number means inside. The first
            // test also skips level sides, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
            a = b;
        }
        return inside ? -nearest : nearest;
    }};
}

Figure Figure::Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return Polygon(std::move(corners));
}

Figure Figure::Grown(float amount) const {
    return {[inner = distance, amount](Vec2 p) { return inner(p) - amount; }};
}

Figure Figure::Edge(float halfWidth) const {
    return {[inner = distance, halfWidth](Vec2 p) { return std::abs(inner(p)) - halfWidth; }};
}

Figure Figure::Moved(Vec2 offset) const {
    return {[inner = distance, offset](Vec2 p) { return inner(p - offset); }};
}

Figure Figure::Turned(float degrees) const {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    // To turn the shape, the point is turned the other way: at 90 degrees (0, 1) looks up (1, 0).
    return {[inner = distance, c, s](Vec2 p) { return inner({c * p.x + s * p.y, c * p.y - s * p.x}); }};
}

Figure Figure::Mirrored() const {
    return {[inner = distance](Vec2 p) { return inner({std::abs(p.x), p.y}); }};
}

Figure operator|(const Figure& a, const Figure& b) {
    return {[a, b](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }};
}

Figure operator&(const Figure& a, const Figure& b) {
    return {[a, b](Vec2 p) { return std::max(a.distance(p), b.distance(p)); }};
}

Figure operator-(const Figure& a, const Figure& b) {
    return {[a, b](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }};
}

Sketch::Sketch(int width, int height, float pixelsPerUnit)
    : width(width), height(height), pixelsPerUnit(pixelsPerUnit), colors(width * height, kClear) {}

// Opacity is 1 from 0.7 pixels inside the edge, one half on it, and 0 from 0.7 pixels outside.
float Sketch::Coverage(float distance) const { return Clamp01(0.5f - distance * pixelsPerUnit / kEdgePixels); }

void Sketch::Fill(const Figure& figure, Color color) { Fill(figure, color, color, 1); }

Vec2 Sketch::PointAt(int x, int y) const {
    // Row 0 is the top, and points are pixel centres: 4 pixels at one to the unit run from -1.5 to
    // 1.5.
    return (Vec2(x, height - 1 - y) - Vec2(width - 1, height - 1) * 0.5f) / pixelsPerUnit;
}

void Sketch::Blend(int x, int y, Color over) {
    Color& under = colors[y * width + x];
    if (over.a >= 1) {
        under = over;
    } else if (over.a > 0) {
        // Alpha is not premultiplied, so colours mix by their share of the result: 0.5 over 0.5
        // gives alpha 0.75 and two thirds of the new colour. Over a clear pixel the new colour is
        // taken whole.
        const float alpha = over.a + under.a * (1 - over.a);
        under = Lerp(under, over, over.a / alpha).WithAlpha(alpha);
    }
}

void Sketch::Fill(const Figure& figure, Color top, Color bottom, float reach) {
    for (int y = 0; y < height; ++y) {
        const Color color = Lerp(bottom, top, InverseLerp(-reach, reach, PointAt(0, y).y));
        for (int x = 0; x < width;) {
            const float distance = figure.distance(PointAt(x, y));
            const Color over = color.WithAlpha(color.a * Coverage(distance));
            // Far from the edge, the next pixels are on the same side of it.
            const float clear = std::abs(distance) * pixelsPerUnit * kTrustedDistance - kEdgePixels / 2;
            // At 10 pixels from the edge clear is 6.3, so one distance serves 7 pixels. Taking at
            // least one keeps the loop moving.
            const int end = std::min(width, x + 1 + (clear > 0 ? static_cast<int>(clear) : 0));
            if (over.a <= 0) x = end;
            for (; x < end; ++x) Blend(x, y, over);
        }
    }
}

void Sketch::Paint(const std::function<Color(Vec2)>& colorAt) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Blend(x, y, colorAt(PointAt(x, y)));
    }
}

std::vector<Pixel> Sketch::Pixels() const {
    std::vector<Pixel> pixels(colors.size());
    std::ranges::transform(colors, pixels.begin(), &Pixel::From);
    return pixels;
}

}  // namespace kb::look
