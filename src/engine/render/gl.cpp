/*
 * Wraps OpenGL ES 3.0 objects in owners that delete them, and puts drawing state, clearing and
 * reading behind a few calls. Each object's id sits in a Handle that remembers its context, so
 * that ForgetAll can disown old objects at one stroke. Objects bind themselves before they change
 * and stay bound, so callers cannot rely on an earlier binding. Shaders that do not compile or
 * link, and framebuffers that are not complete, throw Error. GL calls need a current context on
 * the calling thread.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace engine::gl {
namespace {

// GLSL accepts #version only at the very start, so sources given to Program must not bring their
// own.
constexpr std::string_view kShaderPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLogSize = 2048;

// The number of the context in use. A handle with another number belongs to a context that is
// gone.
unsigned currentContext = 0;
Counters counters;

// For the kinds of object that GL makes and deletes in arrays.
template <auto Generate, auto Delete>
Handle Make() {
    GLuint id = 0;
    Generate(1, &id);
    return {id, [](unsigned doomed) { Delete(1, &doomed); }};
}

Handle Compile(GLenum stage, std::string_view source) {
    // Owned from the start, so the throw below deletes the shader too.
    Handle shader(glCreateShader(stage), glDeleteShader);
    const std::string text = std::string(kShaderPreamble).append(source);
    const char* characters = text.c_str();
    // Without a length GL reads up to a terminating zero, which a string_view need not have; text
    // provides it.
    glShaderSource(shader.Id(), 1, &characters, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    std::array<char, kLogSize> log{};
    glGetShaderInfoLog(shader.Id(), kLogSize, nullptr, log.data());
    throw Error(std::string("A shader does not compile: ") + log.data());
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
Handle AttachStorage(GLenum attachment, GLenum format, int width, int height, int samples) {
    Handle storage = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
    // With 0 samples this is ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    return storage;
}

GLenum TargetOf(Buffer::Kind kind) {
    return kind == Buffer::Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

GLenum LayoutOf(Texture::Format format) {
    return format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Handle::Handle(unsigned id, Deleter deleter) : id_(id), context_(currentContext), deleter_(deleter) {}

Handle& Handle::operator=(Handle&& other) noexcept {
    // The old object goes to the other handle and is deleted when that one dies, not at the
    // assignment.
    Swap(other);
    return *this;
}

Handle::~Handle() {
    // A new context may hand out the same ids again, so deleting by an old one could destroy an
    // object that is in use.
    if (id_ != 0 && context_ == currentContext) deleter_(id_);
}

void Handle::ForgetAll() {
    // Nothing is deleted here, as a context takes its objects with it.
    ++currentContext;
}

void Handle::Swap(Handle& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(context_, other.context_);
    std::swap(deleter_, other.deleter_);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : handle_(glCreateProgram(), glDeleteProgram) {
    // Both shaders are released when the constructor ends, but GL keeps a deleted shader for as
    // long as it is attached to a program.
    const Handle vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const Handle fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(handle_.Id(), vertex.Id());
    glAttachShader(handle_.Id(), fragment.Id());
    glLinkProgram(handle_.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(handle_.Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, kLogSize> log{};
    glGetProgramInfoLog(handle_.Id(), kLogSize, nullptr, log.data());
    throw Error(std::string("A shader program does not link: ") + log.data());
}

void Program::Use() const {
    glUseProgram(handle_.Id());
}

// As with the other overloads, GL writes to the program in use, so call Use first.
void Program::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(std::string_view name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, Vec4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view name, const Mat4& value) {
    // No transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
    // An empty span has no first element to point at; the uniform then keeps its old values.
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values[0]));
}

int Program::Location(std::string_view name) {
    if (const auto known = locations_.find(name); known != locations_.end()) return known->second;
    const std::string key(name);
    // A name that the program lacks, or that the linker dropped as unused, gives -1. That is
    // remembered as well, and GL silently ignores writes to it.
    return locations_[key] = glGetUniformLocation(handle_.Id(), key.c_str());
}

Buffer::Buffer(Kind kind) : handle_(Make<glGenBuffers, glDeleteBuffers>()), kind_(kind) {}

void Buffer::Bind() const {
    glBindBuffer(TargetOf(kind_), handle_.Id());
}

void Buffer::Upload(std::span<const std::byte> bytes, Usage usage) {
    Bind();
    // Replaces the whole store, so the size may differ from one upload to the next.
    glBufferData(TargetOf(kind_), std::ssize(bytes), bytes.data(),
                 usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

VertexArray::VertexArray(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : handle_(Make<glGenVertexArrays, glDeleteVertexArrays>()) {
    // A vertex array records the index buffer bound to it and, for each attribute, the vertex
    // buffer bound when its pointer is set. So the array is bound first, and both buffers before
    // the attributes.
    glBindVertexArray(handle_.Id());
    vertices_.Bind();
    indices_.Bind();
    // Locations count up in the order of the list, so the shader's inputs must be numbered the
    // same way.
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // With a buffer bound, the last argument is an offset in bytes, not an address. Normalized
        // bytes reach the shader as 0..1, so 255 becomes 1.
        glVertexAttribPointer(location++, components, type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              type == Attribute::Type::NormalizedByte, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(offset));
    }
}

void VertexArray::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                              Usage usage) {
    // The index buffer's binding belongs to the bound vertex array. Without this line the upload
    // would put these indices into whichever array was bound last.
    glBindVertexArray(handle_.Id());
    vertices_.Upload(vertices, usage);
    indices_.Upload(std::as_bytes(indices), usage);
}

void VertexArray::Draw(int firstIndex, int indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(handle_.Id());
    // GL wants the start in bytes: index 6 lies at 6 * 4 = 24.
    const std::size_t offset = static_cast<std::size_t>(firstIndex) * sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    ++counters.drawCalls;
    counters.triangles += indexCount / 3;
}

Texture::Texture(int width, int height, Format format, Filter filter)
    : handle_(Make<glGenTextures, glDeleteTextures>()),
      width_(width),
      height_(height),
      format_(format),
      filter_(filter) {
    Bind();
    // Null reserves the storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height, 0, LayoutOf(format),
                 GL_UNSIGNED_BYTE, nullptr);
    const GLint enlarging = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Until Upload has made the smaller levels, a mipmapped texture is incomplete and samples as
    // black.
    const GLint reducing = filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarging;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reducing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap, Filter filter) : Texture(bitmap.Width(), bitmap.Height(), Format::Rgba, filter) {
    Upload(0, 0, bitmap);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, handle_.Id());
}

void Texture::Upload(int x, int y, int width, int height, const void* pixels) {
    Bind();
    // Rows come without padding. At GL's default of 4, a one-channel picture 5 wide would be read
    // as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, LayoutOf(format_), GL_UNSIGNED_BYTE, pixels);
    // The smaller levels are made again after each upload, so many small uploads to a mipmapped
    // texture are costly.
    if (filter_ == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload(int x, int y, const Bitmap& bitmap) {
    Upload(x, y, bitmap.Width(), bitmap.Height(), bitmap.Pixels().data());
}

Framebuffer::Framebuffer(int width, int height, int samples)
    : handle_(Make<glGenFramebuffers, glDeleteFramebuffers>()), width_(width), height_(height) {
    Bind();
    // OpenGL ES 3.0 has no multisampled textures, so colour goes to a renderbuffer and color_
    // stays empty. CopyTo a framebuffer without samples turns the result into a texture.
    if (samples > 1) {
        multisampledColor_ = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    } else {
        color_.emplace(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Id(), 0);
    }
    depthStencil_ = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw into a picture of this size");
    }
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, handle_.Id());
    glViewport(0, 0, width_, height_);
}

void Framebuffer::BindScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void Framebuffer::CopyTo(const Framebuffer& target) const {
    Blit(target.handle_.Id());
}

void Framebuffer::CopyToScreen() const {
    Blit(0);
}

void Framebuffer::Blit(unsigned target) const {
    // The scissor cuts blits too, and an earlier Apply may have left it on.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Both rectangles are the same, as GL demands when it resolves samples. Afterwards the target
    // is bound for drawing and this framebuffer for reading, while the viewport stays as it was.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Apply(const State& state) {
    // Each setting is written on each call, so a draw inherits none of them from the one before.
    Enable(GL_BLEND, state.blend != Blend::Off);
    // Blend::Alpha multiplies the colour by its alpha here; otherwise blending takes it as
    // premultiplied. Alpha itself adds up alike for both: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    glBlendFuncSeparate(state.blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Enable(GL_DEPTH_TEST, state.depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    // Depth::Test compares without writing. With Depth::Off the mask stays open, but draws write
    // no depth while the test is disabled.
    glDepthMask(state.depth != Depth::Test);
    Enable(GL_CULL_FACE, state.cull != Cull::Off);
    glFrontFace(GL_CW);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    Enable(GL_STENCIL_TEST, state.stencil == Stencil::OncePerPixel);
    // A pixel passes while its lowest stencil bit is 0 and is then set to 1, so overlapping
    // triangles colour it once. The stencil must be cleared before such a pass.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Enable(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) glScissor(state.scissor->x, state.scissor->y, state.scissor->width, state.scissor->height);
}

void Clear(std::optional<Color> color) {
    // glClear obeys the scissor and the depth mask, so what the last draw left set could keep
    // parts from being cleared.
    Apply({});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Bitmap ReadPixels(int width, int height) {
    Bitmap bitmap(width, height);
    // GL starts at the bottom row; the flip puts the top row first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    bitmap.FlipVertically();
    return bitmap;
}

std::string RendererName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    // GL returns null when it has no answer, and a std::string cannot be made from that.
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRenderer() {
    const std::string name = RendererName();
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (name.find(software) != std::string::npos) return true;
    }
    return false;
}

Counters TakeCounters() {
    // Starts again from zero, so each call reports what was drawn since the one before.
    return std::exchange(counters, {});
}

}  // namespace engine::gl
