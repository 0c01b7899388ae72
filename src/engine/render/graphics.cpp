/*
 * Connects the engine's drawing requests to the painter of the current surface. A frame is painted
 * at once, a capture becomes a texture painted when its pixels are needed, and a capture to a file
 * only joins a queue.
 */
#include "engine/render/graphics.h"

#include "engine/core/per_scene.h"
#include "engine/render/gl/gl_surface.h"
#include "engine/render/gl/painter.h"
#include "engine/render/render_world.h"

namespace kb {
namespace {

const ResetWithScene reset(Graphics::renderScale, Graphics::antiAliasing);

}  // namespace

// The size is read first because the picture is moved into the closure, which keeps the scene as
// it was gathered.
std::shared_ptr<Texture> DrawLater(Picture picture) {
    const int width = picture.width, height = picture.height;
    return Texture::Deferred(width, height, [picture = std::move(picture)] {
        return GlSurface::Current().GetPainter().PaintToPixels(picture);
    });
}

void Graphics::DrawFrame() { GlSurface::Current().GetPainter().PaintOffscreen(RenderWorld::Get().GatherScreen()); }

std::shared_ptr<Texture> Graphics::CaptureScreen() { return DrawLater(RenderWorld::Get().GatherScreen()); }

void Graphics::CaptureScreenToFile(FilePath path) { RenderWorld::Get().pendingCaptures.push_back(std::move(path)); }

int Graphics::DrawCalls() { return GlSurface::Exists() ? GlSurface::Current().GetPainter().drawCalls : 0; }
int Graphics::TrianglesDrawn() { return GlSurface::Exists() ? GlSurface::Current().GetPainter().triangles : 0; }

Graphics::Driver Graphics::DescribeDriver() {
    const auto ask = [](GLenum what) {
        // Without a surface there is no context to ask, and a null answer must not reach
        // std::string.
        const GLubyte* answer = GlSurface::Exists() ? glGetString(what) : nullptr;
        return std::string(answer ? reinterpret_cast<const char*>(answer) : "");
    };
    return {ask(GL_RENDERER), ask(GL_VENDOR), ask(GL_VERSION)};
}

}  // namespace kb
