#include "engine/render/gl/painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cstddef>

#include "engine/platform/device.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/rehearsal.h"

namespace kb {
namespace {

constexpr int kSamples = 4;
// Drawn by the processor, a scene is begun only once it is handed over, so a scene handed over in parts is drawn while
// the rest is still being sent. Smaller parts would cost more to hand over than they gain, and a part is handed over
// only once the one before it is drawn: each part waiting to be drawn holds megabytes of its own.
constexpr int kTrianglesInAPart = 2000;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// A deferred texture may paint a picture of its own, which must not happen in the middle of this one.
void ProduceTextures(const Picture& picture) {
    const auto produce = [](const OverlayList& list) {
        for (const OverlayList::Batch& batch : list.Batches()) {
            if (batch.texture) Gpu::Prepare(*batch.texture);
        }
    };
    for (const Shot& shot : picture.shots) {
        for (const MeshDraw& draw : shot.meshes) {
            if (draw.material.texture) Gpu::Prepare(*draw.material.texture);
        }
        produce(shot.sprites);
    }
    produce(picture.interface);
}

void Clear(std::optional<Color> color) {
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// Into the framebuffer that is bound.
void Copy(const RenderTarget& from, glm::ivec2 fromSize, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

void SetLighting(Program& program, const Shot& shot, const Mat4& shadowView) {
    const Daylight& daylight = shot.sun.daylight;
    const Fog fog = shot.fog.value_or(Fog{});
    program.Set("worldToClip", shot.worldToClip);
    program.Set("worldToShadow", ComposeMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * shadowView);
    program.Set("shadowTexel", 1.0f / static_cast<float>(std::max(shot.sun.shadowMapSize, 1)));
    program.Set("eye", shot.eye);
    program.Set("toSun", Vec4(-Normalized(shot.sun.direction), shot.sun.shadowStrength));
    program.Set("sunColor", daylight.sun);
    program.Set("skyColor", daylight.sky);
    program.Set("groundColor", daylight.ground);
    program.Set("rimColor", daylight.rim);
    program.Set("fogColor", fog.color);
    program.Set("fogRange", Vec2(fog.start, 1 / std::max(fog.end - fog.start, 0.001f)));
}

Pixel WithStraightAlpha(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    return pixel;
}

}  // namespace

Painter::Painter(bool windowTakesScene) : windowTakesScene(windowTakesScene) {
    using Vertex = OverlayList::Vertex;
    glBindVertexArray(overlayArray);
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, premultiplied));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::PaintToWindow(const Picture& picture) { PaintScreen(picture, true); }

void Painter::PaintOffscreen(const Picture& picture) {
    PaintScreen(picture, false);
    glFinish();
}

std::vector<Pixel> Painter::PaintToPixels(const Picture& picture) {
    const int width = picture.width, height = picture.height;
    std::vector<Pixel> bottomUp, pixels(width * height);
    // A multisampled target holds four samples of every pixel and of its depth. A large picture whose shots look the
    // same whatever part of it is painted is painted in bands of equal height, the last one overlapping the one before,
    // each into a target of its own size.
    const bool inBands = picture.antiAliasing && picture.renderScale >= 1 && picture.interface.Batches().empty() &&
                         std::ranges::none_of(picture.shots, [](const Shot& shot) {
                             return shot.sky || shot.sun.shadows != LightShadows::None;
                         });
    const int bands =
        inBands ? std::clamp((width * height - 1) / std::max(mostPixelsInABand, 1) + 1, 1, std::max(height, 1)) : 1;
    const int rows = (height + bands - 1) / bands;
    Targets targets;
    for (int first = 0; first < height; first += rows) {
        first = std::min(first, height - rows);
        Picture band;
        const Picture* painting = &picture;
        if (bands > 1) {
            band = picture;
            band.height = rows;
            // The clip space of rows [first, first + rows), counted from the bottom, stretched over the band.
            Mat4 toBand(1);
            toBand[1][1] = static_cast<float>(height) / static_cast<float>(rows);
            toBand[3][1] = static_cast<float>(height - 2 * first - rows) / static_cast<float>(rows);
            for (Shot& shot : band.shots) shot.worldToClip = toBand * shot.worldToClip;
            painting = &band;
        }
        const RenderTarget& painted = *Paint(*painting, targets, false);
        bottomUp.resize(width * rows);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, painted.Framebuffer());
        glReadPixels(0, 0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        for (int y = 0; y < rows; ++y) {
            const auto row = bottomUp.begin() + y * width;
            std::transform(row, row + width, pixels.begin() + (height - 1 - first - y) * width, WithStraightAlpha);
        }
    }
    return pixels;
}

void Painter::PaintScreen(const Picture& picture, bool toWindow) {
    if (!picture.shots.empty() && rehearsed.emplace(picture.shots.front().sun.shadows, picture.antiAliasing).second) {
        Paint(RehearsalFor(picture), screenTargets, toWindow);
    }
    Paint(picture, screenTargets, toWindow);
}

const RenderTarget* Painter::Paint(const Picture& picture, Targets& targets, bool toWindow) {
    // Making a texture can paint a picture of its own, before this one is begun.
    struct Nested {
        explicit Nested(int& depth) : depth(++depth) {}
        ~Nested() { --depth; }
        int& depth;
    } const nested(paintsUnderway);
    ProduceTextures(picture);
    drawCalls = triangles = 0;
    // A graphics card draws as it is sent; some build the whole of each target's picture at once, and a part handed
    // over would make them store it and load it again. A picture taken to pixels is awaited whole, and in parts such
    // pictures raised the peak of a long run by 3 MiB.
    inParts = !Device::hasGraphicsCard && &targets == &screenTargets;
    trianglesUnsent = 0;
    handedOver = Sync();
    const glm::ivec2 size(picture.width, picture.height);
    const glm::ivec2 sceneSize(glm::ceil(Vec2(size) * std::clamp(picture.renderScale, 0.1f, 1.0f)));
    // A scene of the picture's own size with no samples to resolve is the picture, and the interface goes on top of
    // it: copying it over would wait for all of it to be drawn, and copy every pixel.
    const bool copied = picture.antiAliasing || sceneSize != size || (toWindow && !windowTakesScene);
    const auto bindScene = [&] {
        if (toWindow && !copied) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
        } else {
            targets.scene.Bind(sceneSize.x, sceneSize.y, picture.antiAliasing ? kSamples : 0, true);
        }
    };

    if (picture.shots.empty()) {
        bindScene();
        Clear(kBlack);
    }
    for (const Shot& shot : picture.shots) {
        const std::optional<Mat4> shadowView = FitShadowView(shot);
        const MeshBatches batches(shot, shadowView);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, std::span(batches.instances).size_bytes(), batches.instances.data(),
                     GL_STREAM_DRAW);
        if (shadowView) PaintShadows(batches, *shadowView, shot.sun.shadowMapSize);
        if (shadowView && inParts) HandOver();
        bindScene();
        PaintShot(shot, batches, shadowView.value_or(Mat4(1)), &shot == &picture.shots.front());
    }

    const RenderTarget* painted = toWindow ? nullptr : &targets.scene;
    if (copied) {
        // Samples can be resolved only into the same size and format.
        const bool resolveFirst = picture.antiAliasing && (toWindow || sceneSize != size);
        if (resolveFirst) {
            targets.resolved.Bind(sceneSize.x, sceneSize.y, 0, false);
            Copy(targets.scene, sceneSize, sceneSize);
        }
        if (toWindow) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
        } else {
            targets.output.Bind(size.x, size.y, 0, false);
            painted = &targets.output;
        }
        Copy(resolveFirst ? targets.resolved : targets.scene, sceneSize, size);
    } else if (handedOver.Done()) {
        // Handed over on its own, the scene is drawn while the interface is gathered, in no more room than each needs.
        glFlush();
    }

    Mat4 pixelsToClip = glm::orthoLH_NO<float>(0, size.x, 0, size.y, -1, 1);
    pixelsToClip[2] = Vec4(0);
    PaintOverlay(picture.interface, pixelsToClip, false);
    // Not while another is painted: a texture made ready for it and let go now would be made in the midst of it.
    if (nested.depth == 1) gpu.DropIdle();
    return painted;
}

void Painter::BindShadowTarget(int size) {
    if (size != shadowMapSize) {
        shadowMapSize = size;
        shadowMap = GlObject(GlObject::Kind::Texture);
        glActiveTexture(GL_TEXTURE0 + Gpu::kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glActiveTexture(GL_TEXTURE0 + Gpu::kPictureUnit);
        shadowFramebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, size, size);
}

void Painter::PaintShadows(const MeshBatches& batches, const Mat4& shadowView, int size) {
    BindShadowTarget(size);
    Clear({});
    // The outermost texels stay clear, and stand for everything beyond the map.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size - 2, size - 2);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // With only the far sides in the map, a lit face cannot shade itself. The offset is for two-sided things.
    glCullFace(GL_FRONT);
    glPolygonOffset(2.5f, 4);
    Program& program = gpu.GetProgram("shadow");
    program.Use();
    program.Set("worldToClip", shadowView);
    for (const MeshBatches::Batch& batch : batches.casters) {
        Switch(GL_POLYGON_OFFSET_FILL, batch.state.twoSided);
        DrawInstances(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
}

void Painter::PaintShot(const Shot& shot, const MeshBatches& batches, const Mat4& shadowView, bool withBackground) {
    // The sky covers the whole background, so it stands for clearing it, and it is drawn before all that covers it:
    // shading each of its pixels costs less than testing each pixel's depth after.
    const bool sky = withBackground && shot.sky;
    Clear(withBackground && !sky ? std::optional(shot.background) : std::nullopt);
    if (sky) PaintSky(*shot.sky);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Each pixel's stencil says whether the nearest solid thing there is marked.
    Switch(GL_STENCIL_TEST, !batches.hidden.empty());
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    PaintMeshes(shot, batches.opaque, shadowView);
    glDepthMask(GL_FALSE);
    PaintHidden(shot, batches.hidden);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    PaintMeshes(shot, batches.blended, shadowView);
    PaintOverlay(shot.sprites, shot.worldToClip, true);
}

void Painter::PaintMeshes(const Shot& shot, std::span<const MeshBatches::Batch> batches, const Mat4& shadowView) {
    const int shadowTaps = shot.sun.shadows == LightShadows::Soft ? 4 : 1;
    const Program* inUse = nullptr;
    for (const MeshBatches::Batch& batch : batches) {
        const MeshBatches::State& state = batch.state;
        Program& program = gpu.GetProgram("mesh", state.texture, state.shadowed ? shadowTaps : 0);
        if (&program != inUse) {
            inUse = &program;
            program.Use();
            SetLighting(program, shot, shadowView);
        }
        program.Set("surface", state.surface);
        glStencilFunc(GL_ALWAYS, state.marked ? 1 : 0, 0xFF);
        if (state.texture) {
            program.Set("uvTransform", state.uvTransform);
            gpu.Bind(*state.texture);
        }
        DrawInstances(batch);
    }
}

// Only behind what is nearer, and not where a marked mesh is in front. Marking each pixel once keeps the colour even
// where hidden parts overlap.
void Painter::PaintHidden(const Shot& shot, std::span<const MeshBatches::Batch> batches) {
    if (batches.empty()) return;
    Program& program = gpu.GetProgram("hidden");
    program.Use();
    program.Set("worldToClip", shot.worldToClip);
    program.Set("eye", shot.eye);
    glEnable(GL_BLEND);
    glDepthFunc(GL_GREATER);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    for (const MeshBatches::Batch& batch : batches) DrawInstances(batch);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
}

void Painter::DrawInstances(const MeshBatches::Batch& batch) {
    using Instance = MeshBatches::Instance;
    constexpr GLuint kFirstInstanceAttribute = 4;
    const Mesh& mesh = *batch.state.mesh;
    gpu.Bind(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        SetAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance),
                     batch.first * sizeof(Instance) + i * sizeof(Vec4), 1);
    }
    Switch(GL_CULL_FACE, !batch.state.twoSided);
    glFrontFace(batch.state.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.Indices().size(), GL_UNSIGNED_INT, nullptr, batch.count);
    ++drawCalls;
    triangles += mesh.TriangleCount() * batch.count;
    trianglesUnsent += mesh.TriangleCount() * batch.count;
    if (inParts && trianglesUnsent >= kTrianglesInAPart && handedOver.Done()) HandOver();
}

void Painter::HandOver() {
    glFlush();
    handedOver = Sync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    trianglesUnsent = 0;
}

void Painter::PaintSky(const Sky& sky) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    Program& program = gpu.GetProgram("sky");
    program.Use();
    program.Set("top", sky.top);
    program.Set("middle", sky.middle);
    program.Set("bottom", sky.bottom);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
    ++drawCalls;
}

void Painter::PaintOverlay(const OverlayList& list, const Mat4& worldToClip, bool inWorld) {
    if (list.Batches().empty()) return;
    glBindVertexArray(overlayArray);
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    Switch(GL_DEPTH_TEST, inWorld);
    const Program* inUse = nullptr;
    for (const OverlayList::Batch& batch : list.Batches()) {
        Program& program = gpu.GetProgram("overlay", batch.texture != nullptr);
        if (&program != inUse) {
            inUse = &program;
            program.Use();
            program.Set("worldToClip", worldToClip);
        }
        if (batch.texture) gpu.Bind(*batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++drawCalls;
        triangles += batch.count / 3;
    }
}

}  // namespace kb
