#pragma once

#include <optional>
#include <span>
#include <string>

namespace kivo {

/// Numbered as in OpenGL, which is how layouts and particle files store them.
enum class BlendFactor {
  Zero = 0,
  One = 1,
  SrcColor = 768,
  InvSrcColor = 769,
  SrcAlpha = 770,
  InvSrcAlpha = 771,
  DstAlpha = 772,
  InvDstAlpha = 773,
  DstColor = 774,
  InvDstColor = 775,
  SrcAlphaSaturate = 776,
};

[[nodiscard]] std::optional<BlendFactor> blendFactorFromNumber(int number);

/// How a picture is mixed with what lies under it. Everything drawn is already multiplied by its alpha, so the source
/// factors `SrcAlpha` and `One` look alike and neither leaves dark fringes.
struct Blend {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::InvSrcAlpha;

  friend constexpr bool operator==(Blend, Blend) = default;
};

inline constexpr Blend kAdditiveBlend{BlendFactor::One, BlendFactor::One};

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { ClampToEdge, Repeat };

/// How a texture is read between and beyond its texels.
struct Sampler {
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::ClampToEdge;

  friend constexpr bool operator==(Sampler, Sampler) = default;
};

/// A GLSL ES 1.00 fragment program, compiled on first use and known by its text from then on. These lines are put in
/// front of it:
///
///     precision highp float;
///     uniform sampler2D u_texture;  // premultiplied
///     varying vec2 v_uv;
///     varying vec4 v_color;         // the inherited colour, premultiplied
///
/// It must write a premultiplied colour.
struct Shader {
  std::string fragmentSource;
};

/// A shader parameter: 1 to 4 numbers are a float or a vector, 9 and 16 a matrix listed column by column.
struct Uniform {
  const char* name;
  std::span<const float> values;
};

}  // namespace kivo
