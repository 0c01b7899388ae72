#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace kb {

struct OverlayVertex {
    Vec3 position;
    Vec2 uv;  // From the texture's top left; see Sprite::Uv.
    Color color = kWhite;
};

// Unlit, blended, two-sided triangles, drawn in the order given. Neighbours with one texture share a draw call;
// changing the transform or the clip costs none. A null texture is plain white.
class OverlayList {
public:
    // Takes the positions that follow to screen pixels, or to the world.
    void SetTransform(const Mat4& value) { matrix = value; }
    // Cuts what follows to a rectangle in x and y, BEFORE the transform.
    void SetClip(std::optional<Rect> value) { clip = value; }
    // Whether what follows adds light rather than covers. Off at first.
    void SetAdditive(bool value) { additive = value; }

    // The corners go round the quad.
    void AddQuad(const std::shared_ptr<Texture>& texture, const OverlayVertex& a, const OverlayVertex& b,
                 const OverlayVertex& c, const OverlayVertex& d);
    // `uvAtMin` is shown at rect.min, the bottom left.
    void AddRect(const std::shared_ptr<Texture>& texture, Rect rect, Vec2 uvAtMin, Vec2 uvAtMax, Color color);

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel premultiplied;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        int first = 0, count = 0;
    };
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }
    // Puts the transform, the clip and the blending back as they were at first.
    void ResetModes();
    void Clear();

private:
    void AddPolygon(const std::shared_ptr<Texture>& texture, std::span<const OverlayVertex> corners);
    void AddFan(const std::shared_ptr<Texture>& texture, std::span<const OverlayVertex> corners);

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    Mat4 matrix;
    std::optional<Rect> clip;
    bool additive = false;
};

// Where the interface joins the picture. The event is raised only when a picture is drawn, which may be never or
// several times in a frame, so a handler must change nothing that the game can see.
struct Overlay {
    static Overlay& Get();

    // After the cameras, at full resolution, in screen pixels from the bottom left; z is ignored.
    Event<OverlayList&> OnDrawScreen;
    // Set by the canvas: takes the world positions of the screen's interface to screen pixels, for the particles that
    // are drawn over it. Without it they are pixels already.
    std::function<Mat4()> interfaceToScreen;
};

}  // namespace kb
