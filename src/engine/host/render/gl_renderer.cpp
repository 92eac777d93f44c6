#include "engine/host/render/gl_renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>
#include <malloc.h>

#include "base/log.h"
#include "engine/host/texture.h"

namespace kivo {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexSource = R"(
  attribute vec2 a_position;
  attribute vec2 a_uv;
  attribute vec4 a_color;
  uniform vec2 u_pixelSize;
  varying vec2 v_uv;
  varying vec4 v_color;
  void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position * u_pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
  }
)";

constexpr const char* kFragmentPrelude = R"(
  precision highp float;
  uniform sampler2D u_texture;
  varying vec2 v_uv;
  varying vec4 v_color;
)";

constexpr const char* kTexturedSource = "void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }";
constexpr const char* kPlainSource = "void main() { gl_FragColor = v_color; }";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    std::array<char, 1024> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    base::warn("Cannot compile a shader: {}", reason.data());
  }
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint buildProgram(const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexSource);
  attachShader(program, GL_FRAGMENT_SHADER, kFragmentPrelude + fragmentSource);
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kUv, "a_uv");
  glBindAttribLocation(program, kColor, "a_color");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  base::warn("Cannot link a shader");
  glDeleteProgram(program);
  return 0;
}

void setUniform(GLuint program, const Uniform& uniform) {
  const GLint location = glGetUniformLocation(program, uniform.name);
  const float* values = uniform.values.data();
  switch (uniform.values.size()) {
    case 1:
      return glUniform1fv(location, 1, values);
    case 2:
      return glUniform2fv(location, 1, values);
    case 3:
      return glUniform3fv(location, 1, values);
    case 4:
      return glUniform4fv(location, 1, values);
    case 3 * 3:
      return glUniformMatrix3fv(location, 1, GL_FALSE, values);
    case 4 * 4:
      return glUniformMatrix4fv(location, 1, GL_FALSE, values);
    default:
      base::warn("The shader parameter {} has {} numbers", uniform.name, uniform.values.size());
  }
}

void setSampler(Sampler sampler, bool mipmapped) {
  const GLint filter = sampler.filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = sampler.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void setBlend(Blend blend, bool opaque) {
  // A software renderer fills much faster when it need not read what was there.
  if (opaque && blend == Blend{}) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // OpenGL ES has this factor for the source only.
  if (blend.destination == BlendFactor::SrcAlphaSaturate) blend.destination = BlendFactor::One;
  // The frame's own alpha stays 1, or a compositor would let the desktop through.
  glBlendFuncSeparate(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination), GL_ZERO, GL_ONE);
}

/// Levels 1 and on of the bound texture, whose level 0 is `pixels`, from our own code: the software renderer takes a
/// tenth of a second over a large picture's, and makes them on the game's thread.
void uploadMipmaps(const Bitmap& pixels) {
  Bitmap level = pixels.width() > 1 || pixels.height() > 1 ? pixels.halved() : Bitmap();
  for (int index = 1; !level.empty(); ++index) {
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 &level.at(0, 0));
    level = level.width() == 1 && level.height() == 1 ? Bitmap() : level.halved();
  }
}

/// What a texture holds, read back through a framebuffer of its own, since OpenGL ES cannot read a texture directly.
Bitmap readTexture(GLuint name, int width, int height) {
  GLint drawingTo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingTo);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  Bitmap pixels(width, height);
  // Its rows come in the order in which they were uploaded.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &pixels.at(0, 0));
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingTo));
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

/// The rows of a texture of coverage to the bound texture, at two bytes a texel rather than four: sampled, luminance
/// and alpha give the same four channels.
void uploadCoverage(const Texture::Upload& rows, bool first) {
  const auto width = static_cast<std::size_t>(rows.width);
  std::vector<std::uint8_t> pairs;
  pairs.reserve(width * static_cast<std::size_t>(rows.bottom - rows.top) * 2);
  for (std::size_t at = width * static_cast<std::size_t>(rows.top); at < width * static_cast<std::size_t>(rows.bottom);
       ++at)
    pairs.insert(pairs.end(), {rows.coverage[at], rows.coverage[at]});
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  if (first) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, rows.width, rows.bottom, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 pairs.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, rows.width, rows.bottom - rows.top, GL_LUMINANCE_ALPHA,
                    GL_UNSIGNED_BYTE, pairs.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Up to this many texels, a picture that may be drawn small gets mipmaps as soon as it is uploaded.
constexpr int kSmallTexels = 256 * 256;
/// What the software renderer uploads in about half a millisecond: a large picture, while the last frame is kept, goes
/// up a band of rows of this size at a time, so that no frame waits for it whole.
constexpr int kBandTexels = 1 << 17;

void setAttribute(Attribute attribute, GLint components, const float& first) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first);
}

}  // namespace

void GlRenderer::beginFrame(Size pixels, std::optional<FramePart> part) {
  if (width_ == 0) {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    canMipmap_ = extensions.find("GL_OES_texture_npot") != std::string_view::npos;
  }
  width_ = static_cast<int>(pixels.width);
  height_ = static_cast<int>(pixels.height);
  stats_ = {};
  const auto dropped = std::erase_if(textures_, [](const auto& entry) {
    const bool expired = entry.second.owner.expired();
    if (expired) glDeleteTextures(1, &entry.second.name);
    return expired;
  });
  // The software renderer keeps textures in this process's heap, which would keep the space that they leave. Giving it
  // back takes milliseconds, so another thread does it.
  trimPending_ = trimPending_ || dropped > 0;
  if (trimPending_ &&
      (!trimming_.valid() || trimming_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    trimPending_ = false;
    trimming_ = std::async(std::launch::async, [] { malloc_trim(0); });
  }
  glViewport(0, 0, width_, height_);
  glDisable(GL_DITHER);
  if (part) {
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom.
    glScissor(part->x, height_ - part->y - part->height, part->width, part->height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::draw(const Material& material, std::span<const Vertex> triangles) {
  bool opaque = material.shader == nullptr;
  if (material.texture) {
    const GlTexture* texture = bindTexture(material);
    if (!texture) return;
    opaque = opaque && texture->opaque;
  }
  if (!useProgram(material)) return;
  setBlend(material.blend,
           opaque && std::ranges::all_of(triangles, [](const Vertex& vertex) { return vertex.a >= 1; }));
  setAttribute(kPosition, 2, triangles[0].x);
  setAttribute(kUv, 2, triangles[0].u);
  setAttribute(kColor, 4, triangles[0].r);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(triangles.size() / 3);
}

bool GlRenderer::useProgram(const Material& material) {
  const char* stock = material.texture ? kTexturedSource : kPlainSource;
  const auto [known, isNew] = programs_.try_emplace(material.shader ? material.shader->fragmentSource : stock);
  if (isNew) known->second = buildProgram(known->first);
  const GLuint program = known->second;
  if (program == 0) return false;
  glUseProgram(program);
  const std::array pixelSize{2.0F / static_cast<float>(width_), -2.0F / static_cast<float>(height_)};
  setUniform(program, {"u_pixelSize", pixelSize});
  for (const Uniform& uniform : material.uniforms) setUniform(program, uniform);
  return true;
}

GlRenderer::GlTexture& GlRenderer::entryFor(Texture& texture) {
  GlTexture& entry = textures_[&texture];
  if (entry.owner.expired()) {
    // New, or at the address of one that was dropped during this frame.
    glDeleteTextures(1, &entry.name);
    entry = {.owner = texture.weak_from_this()};
  }
  return entry;
}

bool GlRenderer::mayMipmap(const Material& material) const {
  // A texture of coverage cannot be read back to make its mipmaps, and glyphs are drawn at the size they were made.
  return canMipmap_ && material.sampler.filter == TextureFilter::Linear && material.texture->texels() == Texels::Colour;
}

bool GlRenderer::prepare(const Material& material, std::chrono::steady_clock::time_point deadline) {
  if (!material.texture) return true;
  Texture& texture = *material.texture;
  GlTexture& entry = entryFor(texture);
  const bool mipmapped = material.minified && mayMipmap(material);
  while (texture.hasNewPixels() && std::chrono::steady_clock::now() < deadline)
    upload(texture, entry, mipmapped, mayMipmap(material), kBandTexels);
  if (texture.hasNewPixels()) return false;
  // Makes the mipmaps that drawing would, if it has to read them back.
  static_cast<void>(bindTexture(material));
  return true;
}

const GlRenderer::GlTexture* GlRenderer::bindTexture(const Material& material) {
  GlTexture& texture = entryFor(*material.texture);
  const bool mipmapped = material.minified && mayMipmap(material);
  upload(*material.texture, texture, mipmapped, mayMipmap(material), std::numeric_limits<int>::max());
  if (texture.name == 0) return nullptr;

  glBindTexture(GL_TEXTURE_2D, texture.name);
  // A picture first drawn full size and now small: its pixels are gone, but the texture has them.
  if (mipmapped && !std::exchange(texture.hasMipmaps, true))
    uploadMipmaps(readTexture(texture.name, texture.width, texture.height));
  setSampler(material.sampler, mipmapped);
  return &texture;
}

void GlRenderer::upload(Texture& texture, GlTexture& target, bool mipmapped, bool mayMipmap, int mostTexels) {
  const Texture::Upload rows = texture.pendingUpload();
  if (!rows.pixels && !rows.coverage) return;
  const bool first = target.name == 0;
  if (first) glGenTextures(1, &target.name);
  glBindTexture(GL_TEXTURE_2D, target.name);
  if (rows.coverage) {
    uploadCoverage(rows, first);
    if (first) {
      target.width = rows.width;
      target.height = rows.bottom;
    }
    return texture.uploaded();
  }
  const Bitmap& pixels = *rows.pixels;
  const int bottom = std::min(rows.bottom, rows.top + std::max(1, mostTexels / std::max(pixels.width(), 1)));
  if (first) {
    target.width = pixels.width();
    target.height = pixels.height();
    target.filling = rows.top > 0 || bottom < rows.bottom;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 target.filling ? nullptr : &pixels.at(0, 0));
  }
  if (!first || target.filling) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, pixels.width(), bottom - rows.top, GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.at(0, rows.top));
  }
  if (bottom < rows.bottom) return texture.uploaded(bottom);
  // Whether this completes the picture's first upload, or changes rows of one that was complete.
  const bool filled = first || std::exchange(target.filling, false);
  target.opaque = filled && texture.opaque();
  // Made here while the pixels are at hand, also for a small picture that may yet be drawn smaller: reading one back
  // takes longer than making them.
  target.hasMipmaps = filled && (mipmapped || (mayMipmap && pixels.width() * pixels.height() <= kSmallTexels));
  if (target.hasMipmaps) uploadMipmaps(pixels);
  texture.uploaded(bottom);
}

Bitmap GlRenderer::readFrame() const {
  Bitmap frame(width_, height_);
  // OpenGL counts rows from the bottom.
  for (int y = 0; y < height_; ++y)
    glReadPixels(0, height_ - 1 - y, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, &frame.at(0, y));
  return frame;
}

}  // namespace kivo
