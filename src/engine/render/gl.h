#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

/// The little of OpenGL ES 3.0 that the engine uses. Making or using any of it needs an open Display; destroying it
/// does not.
namespace engine::gl {

/// The multisampling that every OpenGL ES 3.0 driver offers.
inline constexpr int kSamples = 4;

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Owns one GL object. An object that outlives its context went with it, and is not deleted again.
class Handle {
public:
    using Deleter = void (*)(unsigned id);

    Handle() = default;
    Handle(unsigned id, Deleter deleter);
    Handle(Handle&& other) noexcept { Swap(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    unsigned Id() const { return id_; }

    /// The display calls this when it closes its context.
    static void ForgetAll();

private:
    void Swap(Handle& other) noexcept;

    unsigned id_ = 0;
    unsigned context_ = 0;
    Deleter deleter_ = nullptr;
};

class Program {
public:
    /// The sources come without a version line or a default precision. Throws Error with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    /// Set a uniform of the program in use. A name that the program lacks is ignored.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, Color value);
    void Set(std::string_view name, const Mat4& value);
    void Set(std::string_view name, std::span<const Vec4> values);

private:
    int Location(std::string_view name);

    Handle handle_;
    std::map<std::string, int, std::less<>> locations_;
};

enum class Usage { Static, Stream };

class Buffer {
public:
    enum class Kind { Vertices, Indices };

    explicit Buffer(Kind kind);

    void Bind() const;
    void Upload(std::span<const std::byte> bytes, Usage usage);

private:
    Handle handle_;
    Kind kind_;
};

/// One input of the vertex shader. Its place in the list is its `layout(location = N)`.
struct Attribute {
    enum class Type { Float, NormalizedByte, Byte };  ///< All three reach the shader as floats.

    int components = 0;
    Type type = Type::Float;
    std::size_t offset = 0;
};

/// Indexed triangles on the GPU.
class VertexArray {
public:
    VertexArray(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices, Usage usage) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices, usage);
    }
    void Draw(int firstIndex, int indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, Usage usage);

    Handle handle_;
    Buffer vertices_{Buffer::Kind::Vertices};
    Buffer indices_{Buffer::Kind::Indices};
};

/// Clamped at its edges. The first row uploaded lies at v = 0.
class Texture {
public:
    enum class Format { Rgba, Red };
    enum class Filter { Nearest, Linear, Mipmapped };

    /// Its pixels are undefined until uploaded or drawn.
    Texture(int width, int height, Format format = Format::Rgba, Filter filter = Filter::Linear);
    explicit Texture(const Bitmap& bitmap, Filter filter = Filter::Linear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    unsigned Id() const { return handle_.Id(); }

    void Bind(int unit = 0) const;
    /// Replaces a rectangle with tightly packed pixels of the texture's format.
    void Upload(int x, int y, int width, int height, const void* pixels);
    void Upload(int x, int y, const Bitmap& bitmap);

private:
    Handle handle_;
    int width_;
    int height_;
    Format format_;
    Filter filter_;
};

/// Somewhere to draw, with depth and stencil. Its texture has the picture's bottom row at v = 0.
class Framebuffer {
public:
    /// With more than one sample it has no texture, and is resolved by copying.
    Framebuffer(int width, int height, int samples = 1);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Texture& ColorTexture() const { return color_.value(); }

    /// Both also set the viewport to the whole target.
    void Bind() const;
    static void BindScreen(int width, int height);

    /// Copies the colours into a framebuffer of the same size.
    void CopyTo(const Framebuffer& target) const;
    /// The same, to the bottom left of the screen. Not for several samples.
    void CopyToScreen() const;

private:
    void Blit(unsigned target) const;

    Handle handle_;
    std::optional<Texture> color_;
    Handle multisampledColor_;
    Handle depthStencil_;
    int width_;
    int height_;
};

/// Pixels from the bottom left of the target.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class Blend { Off, Alpha, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { Off, Back, Front };
enum class Stencil { Off, OncePerPixel };  ///< Once between clears.

/// Everything but the program and the textures that decides how triangles are drawn. Each pass applies its own, so
/// none has to restore anything.
struct State {
    Blend blend = Blend::Off;
    Depth depth = Depth::Off;
    Cull cull = Cull::Off;
    Stencil stencil = Stencil::Off;
    std::optional<PixelRect> scissor = std::nullopt;
};

void Apply(const State& state);
/// Clears depth and stencil, and the colours if one is given. Leaves the default State applied.
void Clear(std::optional<Color> color);
/// The bottom left of the bound target, top row first.
Bitmap ReadPixels(int width, int height);

std::string RendererName();
bool IsSoftwareRenderer();

struct Counters {
    int drawCalls = 0;
    int triangles = 0;
};

/// What was drawn since the last call.
Counters TakeCounters();

}  // namespace engine::gl
