#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/render/gl/gpu.h"
#include "engine/render/mesh_batches.h"

namespace kb {

// Turns pictures into pixels in the current context.
class Painter {
public:
    // `windowTakesScene`: the window's own framebuffer has the depth and stencil that a scene needs.
    explicit Painter(bool windowTakesScene);

    void PaintToWindow(const Picture& picture);
    // Returns when the picture is finished.
    void PaintOffscreen(const Picture& picture);
    std::vector<Pixel> PaintToPixels(const Picture& picture);

    // Of the last picture.
    int drawCalls = 0, triangles = 0;
    // A picture painted to pixels is painted a band at a time, in targets of at most about this many pixels.
    int mostPixelsInABand = 1 << 16;

private:
    struct Targets {
        RenderTarget scene, resolved, output;
    };

    void PaintScreen(const Picture& picture, bool toWindow);
    // Returns the target that holds the picture, or none when it went to the window.
    const RenderTarget* Paint(const Picture& picture, Targets& targets, bool toWindow);
    void PaintShadows(const MeshBatches& batches, const Mat4& shadowView, int size);
    void PaintShot(const Shot& shot, const MeshBatches& batches, const Mat4& shadowView, bool withBackground);
    void PaintMeshes(const Shot& shot, std::span<const MeshBatches::Batch> batches, const Mat4& shadowView);
    void PaintHidden(const Shot& shot, std::span<const MeshBatches::Batch> batches);
    void PaintSky(const Sky& sky);
    void PaintOverlay(const OverlayList& list, const Mat4& worldToClip, bool inWorld);
    void DrawInstances(const MeshBatches::Batch& batch);
    void BindShadowTarget(int size);

    Gpu gpu;
    Targets screenTargets;
    std::set<std::pair<LightShadows, bool>> rehearsed;  // With and without anti-aliasing.
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    GlObject overlayBuffer{GlObject::Kind::Buffer}, overlayArray{GlObject::Kind::VertexArray};
    GlObject shadowMap, shadowFramebuffer;
    int shadowMapSize = 0;
    // What was handed over last, to be drawn.
    class Sync {
    public:
        explicit Sync(GLsync sync = nullptr) : sync(sync) {}
        Sync(Sync&& other) noexcept : sync(std::exchange(other.sync, nullptr)) {}
        Sync& operator=(Sync&& other) noexcept {
            std::swap(sync, other.sync);
            return *this;
        }
        ~Sync() {
            if (sync) glDeleteSync(sync);
        }
        bool Done() const { return !sync || glClientWaitSync(sync, 0, 0) != GL_TIMEOUT_EXPIRED; }

    private:
        GLsync sync;
    };
    void HandOver();

    int paintsUnderway = 0;
    bool inParts = false;
    int trianglesUnsent = 0;
    Sync handedOver;
    const bool windowTakesScene;
};

}  // namespace kb
