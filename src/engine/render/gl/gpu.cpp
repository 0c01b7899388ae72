/*
 * Copies textures and meshes to the graphics card when they are first bound, compiles programs
 * when they are first asked for, and lets idle copies go. Each driver object carries a weak
 * reference to a token owned by the Gpu that was current when it was made, and so can tell whether
 * its context is still there. Textures and meshes own their card copies, while the Gpu only
 * watches them through weak lists. A Gpu must therefore exist before any object is made, and a
 * copy that was dropped or went stale is made again at the next Bind.
 */
#include "engine/render/gl/gpu.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/core/frame_time.h"
#include "engine/platform/resources.h"

namespace kb {
namespace {

// The token of the newest Gpu. It expires with that Gpu, which turns every object made under it
// stale at once.
std::weak_ptr<void> currentContext;

void AttachShader(GLuint program, GLenum stage, const std::string& file, const std::string& macros) {
    const auto body = Resources::ReadText("shaders/" + file);
    if (!body) throw std::runtime_error("the shader " + file + " is missing");
    const std::string source =
        "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" + macros + "#line 1\n" + *body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: the driver keeps it while it is attached to the program. Done before
    // the throw, so that a failed shader goes away along with its program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, log));
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
GlObject MakeAttachment(GLenum attachment, GLenum format, int width, int height, int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

Pixel Premultiplied(Pixel pixel) {
    if (pixel.a == 0) return {};
    // Adding 127 rounds to the nearest: 100 at alpha 130 gives (13000 + 127) / 255 = 51, where
    // plain division would give 50.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    return pixel;
}

// The card holds premultiplied colours, so that filtering pulls no dark fringe out of clear pixels.
void Upload(int x, int y, int width, int height, const std::vector<Pixel>& pixels) {
    constexpr int kRowsAtOnce = 64;  // So that the converted copy stays small.
    std::vector<Pixel> rows;
    // A height of 150 goes up as strips of 64, 64 and 22 rows. The texture must be bound already
    // and have its storage.
    for (int top = 0; top < height; top += kRowsAtOnce) {
        const int count = std::min(kRowsAtOnce, height - top);
        rows.assign(pixels.begin() + top * width, pixels.begin() + (top + count) * width);
        for (Pixel& pixel : rows) pixel = Premultiplied(pixel);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + top, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    }
}

// Made here rather than by the driver, which compiles a program of its own for that on first use and would stall
// the frame that first shows a mipmapped picture, or the start that rehearses one.
void UploadMipmaps(int width, int height, const std::vector<Pixel>& pixels) {
    // A single pixel has no smaller level.
    if (width <= 1 && height <= 1) return;
    // The first level is halved two rows at a time, so that no premultiplied copy of the whole picture is made.
    const int pair = std::min(height, 2);
    std::vector<Pixel> rows(static_cast<std::size_t>(width * pair)), level;
    level.reserve(static_cast<std::size_t>(std::max(width / 2, 1) * std::max(height / 2, 1)));
    // Stops before an odd last row, as HalvedLevel does: a height of 5 gives the pairs at 0 and 2,
    // hence 5 / 2 = 2 rows. With a height of 1, `pair` is 1 and the only row is still taken.
    for (int top = 0; top + pair <= height; top += 2) {
        std::transform(pixels.begin() + top * width, pixels.begin() + (top + pair) * width, rows.begin(),
                       Premultiplied);
        const std::vector<Pixel> row = HalvedLevel(rows, width, pair);
        level.insert(level.end(), row.begin(), row.end());
    }
    // On entry `level` already holds the pixels of level `number`, while width and height are
    // still those of the level before. The chain has to reach 1x1, because a texture with levels
    // missing is incomplete and cannot be sampled with a mipmap filter. A picture of 8x2 gets 4x1,
    // 2x1 and 1x1.
    for (int number = 1;; ++number) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        if (width == 1 && height == 1) return;
        level = HalvedLevel(level, width, height);
    }
}

}  // namespace

std::vector<Pixel> HalvedLevel(std::span<const Pixel> pixels, int width, int height) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    // Along a side of 1 the same pixel is taken twice.
    const int across = width > 1 ? 1 : 0, down = height > 1 ? width : 0;
    std::vector<Pixel> half(static_cast<std::size_t>(halfWidth * halfHeight));
    auto out = half.begin();
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const Pixel* corner = pixels.data() + (y * (down ? 2 : 1)) * width + x * (across ? 2 : 1);
            const std::array<const Pixel*, 4> four{corner, corner + across, corner + down, corner + down + across};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // Starting at 2 rounds the mean to the nearest: 10, 10, 11 and 11 give 44 / 4 =
                // 11, not 10.
                int sum = 2;
                for (const Pixel* pixel : four) sum += pixel->*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

GlObject::GlObject(Kind kind) : kind(kind), context(currentContext) {
    // clang-format off
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    // clang-format on
}

// Swapping hands the old object to `other`, whose destructor then deletes it. Assigning a
// temporary thus frees the old object at the end of the statement.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

GlObject::~GlObject() {
    // Names are only unique within a context. Deleting a stale one could destroy an unrelated
    // object that has the same number in a newer context.
    if (!IsLive()) return;
    // clang-format off
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    // clang-format on
}

Program::Program(const std::string& name, const std::string& macros) {
    AttachShader(program, GL_VERTEX_SHADER, name + ".vert", macros);
    AttachShader(program, GL_FRAGMENT_SHADER, name + ".frag", macros);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the shader " + name + " does not link");
    // glUniform acts on the program in use, so this must come before the samplers are set. Their
    // units never change and are set only here. A shader without one of them is no error: its
    // location is -1, which OpenGL ignores.
    Use();
    glUniform1i(Find("picture"), Gpu::kPictureUnit);
    glUniform1i(Find("shadowMap"), Gpu::kShadowUnit);
}

// Remembers each location, -1 included, so the driver is asked once per name. The map compares
// string views directly, so a string is built only on the first lookup.
GLint Program::Find(std::string_view uniform) {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        const std::string name(uniform);
        found = locations.emplace(name, glGetUniformLocation(program, name.c_str())).first;
    }
    return found->second;
}

// This and the other setters write to the program in use, so Use() must have been called on this
// one.
void Program::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}
void Program::Set(std::string_view uniform, Vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, Vec3 value) { glUniform3fv(Find(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, float value) { glUniform1f(Find(uniform), value); }

void RenderTarget::Bind(int width, int height, int samples, bool withDepth) {
    const glm::ivec4 wanted(width, height, samples, withDepth);
    if (shape != wanted) {
        // Forgotten until the new framebuffer proves complete, so that after a throw the next Bind
        // builds it again instead of trusting a half-made one.
        shape = {};
        framebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        color = MakeAttachment(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
        // The stencil says which pixels show a marked mesh, which must not show through itself.
        depth = withDepth ? MakeAttachment(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples)
                          : GlObject();
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", width, height));
        }
        shape = wanted;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

struct Texture::Resident {
    GlObject texture{GlObject::Kind::Texture};
    float lastDrawn = 0;
};

struct Mesh::Resident {
    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer}, indices{GlObject::Kind::Buffer};
    float lastDrawn = 0;
};

// `life` is declared before the other members and so is destroyed after them. The programs still
// count as live when they go and are really deleted, which needs the context to be current at that
// moment.
Gpu::Gpu() : life(std::make_shared<char>()) { currentContext = life; }

bool Gpu::Holds(const Texture& texture) { return texture.resident && texture.resident->texture.IsLive(); }

void Gpu::Prepare(const Texture& texture) {
    // Pixels() is called for its effect, not its result. Sheets are passed over because Admit
    // never reads their pixels.
    if (!texture.sheet && !Holds(texture)) texture.Pixels();
}

void Gpu::DropIdle() {
    const auto dropIdle = [](auto& held, auto letGo) {
        constexpr float kIdleSeconds = 45;
        // Last drawn at 100, a copy goes from 145 on. The absolute difference also catches a
        // restarted clock: drawn at 300 and now at 5 is 295 apart, so it goes, where a plain -295
        // would count as recent. Entries whose owner is gone are simply removed.
        std::erase_if(held, [&](const auto& weak) {
            const auto resident = weak.lock();
            // The clock starts again with each scene.
            if (resident && std::abs(Time::RealNow() - resident->lastDrawn) < kIdleSeconds) return false;
            if (resident) letGo(*resident);
            return true;
        });
    };
    // The owner keeps its Resident, now with an empty object, so Holds() turns false and the next
    // Bind admits the texture anew. Its pixels were given up in Admit and must then be produced
    // again.
    dropIdle(transients, [](Texture::Resident& resident) { resident.texture = GlObject(); });
    // A mesh keeps its own copy, so the card's may go: the things of a place left, or of one size on screen.
    dropIdle(meshes, [](Mesh::Resident& resident) { resident = {GlObject(), GlObject(), GlObject()}; });
}

void Gpu::Bind(const Texture& texture) {
    if (!Holds(texture)) Admit(texture);
    glBindTexture(GL_TEXTURE_2D, texture.resident->texture);
    if (texture.transient) texture.resident->lastDrawn = Time::RealNow();
    // Taking the list out of the texture sends each patch only once. Upload writes to the bound
    // texture, so this has to follow the bind.
    for (const Texture::Patch& patch : std::exchange(texture.unsent, {})) {
        Upload(patch.x, patch.y, patch.width, patch.height, patch.pixels);
    }
}

void Gpu::Admit(const Texture& texture) {
    texture.resident = std::make_shared<Texture::Resident>();
    glBindTexture(GL_TEXTURE_2D, texture.resident->texture);
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // OpenGL's default for this filter expects mipmaps, so a texture without them must be given
    // GL_LINEAR to be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A sheet gets storage only; its contents arrive as patches in Bind.
    if (texture.sheet) return;
    Upload(0, 0, texture.width, texture.height, texture.Pixels());
    if (texture.mipmaps) UploadMipmaps(texture.width, texture.height, texture.Pixels());
    if (!texture.transient) return;
    // Assigning an empty vector gives the memory back, which clear() would not. It must wait until
    // the mipmaps are made, since they read the same pixels.
    texture.pixels = std::vector<Pixel>();
    transients.push_back(texture.resident);
}

void Gpu::Bind(const Mesh& mesh) {
    // A live copy is bound as it is and nothing is sent again, so later changes to the mesh's
    // vectors do not reach the card by this path.
    if (mesh.resident && mesh.resident->vertexArray.IsLive()) {
        mesh.resident->lastDrawn = Time::RealNow();
        return glBindVertexArray(mesh.resident->vertexArray);
    }
    mesh.resident = std::make_shared<Mesh::Resident>();
    mesh.resident->lastDrawn = Time::RealNow();
    meshes.push_back(mesh.resident);
    // Bound before the buffers because a vertex array records the index buffer bound while it is
    // current. The vertex buffer is recorded by each SetAttribute call instead, so it must be
    // bound before those.
    glBindVertexArray(mesh.resident->vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.resident->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.resident->vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

// Each combination of name, texturing and taps is a program of its own. References stay good as
// more are added, since a map does not move its entries. If compiling throws, nothing is stored
// and the next call tries again.
Program& Gpu::GetProgram(const std::string& name, bool textured, int shadowTaps) {
    const std::tuple key(name, textured, shadowTaps);
    if (const auto found = programs.find(key); found != programs.end()) return found->second;
    const std::string macros =
        fmt::format("#define SHADOW_TAPS {}\n{}", shadowTaps, textured ? "#define TEXTURED\n" : "");
    return programs.try_emplace(key, name, macros).first->second;
}

// Writes into the bound vertex array. Types other than GL_FLOAT are normalised, so a colour byte
// of 255 reaches the shader as 1.0. A divisor of 0 advances per vertex, and 1 per instance.
void SetAttribute(GLuint index, int components, GLenum type, std::size_t stride, std::size_t offset, int divisor) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a buffer offset as a pointer.
    glVertexAttribPointer(index, components, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, divisor);
}

}  // namespace kb
