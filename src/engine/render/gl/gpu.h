#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace kb {

// Owns one object of the graphics driver. It may outlive its context, and is then just stale.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    operator GLuint() const { return name; }
    bool IsLive() const { return name != 0 && !context.expired(); }

private:
    Kind kind = Kind::Buffer;
    GLuint name = 0;
    std::weak_ptr<void> context;
};

// A pair of shaders from assets/shaders, compiled with some macros.
class Program {
public:
    // Throws std::runtime_error when it does not compile.
    Program(const std::string& name, const std::string& macros);

    void Use() const { glUseProgram(program); }
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Color rgb) { Set(uniform, Vec3(rgb.r, rgb.g, rgb.b)); }

private:
    GLint Find(std::string_view uniform);

    GlObject program{GlObject::Kind::Program};
    std::map<std::string, GLint, std::less<>> locations;
};

// Colour and depth to draw into.
class RenderTarget {
public:
    // Binds it, making it anew when the size or the samples have changed. Throws when the driver refuses.
    void Bind(int width, int height, int samples, bool withDepth);
    GLuint Framebuffer() const { return framebuffer; }

private:
    GlObject framebuffer, color, depth;
    glm::ivec4 shape;
};

// The next smaller level of a mipmap: each side halved, rounding down but to no less than 1, each pixel the mean of
// the two by two that it covers. `pixels` are premultiplied, `width` by `height`; an odd last row or column is left
// out.
std::vector<Pixel> HalvedLevel(std::span<const Pixel> pixels, int width, int height);

// Keeps copies of textures and meshes, and the compiled programs, in the current context.
class Gpu {
public:
    static constexpr int kPictureUnit = 0, kShadowUnit = 1;

    Gpu();

    // Produces a deferred texture's pixels unless the card has them.
    static void Prepare(const Texture& texture);
    void Bind(const Texture& texture);
    // Lets go of the card's copies of transient textures and of meshes not drawn for a while.
    void DropIdle();
    // Binds its vertex array, with attributes 0 to 3 set up.
    void Bind(const Mesh& mesh);
    Program& GetProgram(const std::string& name, bool textured = false, int shadowTaps = 0);

private:
    static bool Holds(const Texture& texture);
    void Admit(const Texture& texture);

    std::shared_ptr<void> life;
    std::vector<std::weak_ptr<Texture::Resident>> transients;
    std::vector<std::weak_ptr<Mesh::Resident>> meshes;
    std::map<std::tuple<std::string, bool, int>, Program> programs;
};

// Points an attribute at a member of the records in the bound array buffer.
void SetAttribute(GLuint index, int components, GLenum type, std::size_t stride, std::size_t offset, int divisor = 0);

}  // namespace kb
