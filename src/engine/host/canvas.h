#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/host/color.h"
#include "engine/host/effects.h"
#include "engine/host/font_face.h"
#include "engine/host/geometry.h"
#include "engine/host/render/batcher.h"

namespace kivo {

class GlyphCache;
class Texture;

/// A corner of a textured triangle.
struct TexturedPoint {
  Vec2 position;
  Vec2 texel;
};

/// Immediate drawing in a presentation's own coordinates. Calls are queued, and neighbours that share a texture and a
/// blend go out as one draw call; transforms, colours and clips never split a batch.
class Canvas {
 public:
  /// Draws on `device`'s frame of `pixels`, which are the units until a transform is applied.
  Canvas(RenderDevice& device, GlyphCache& glyphs, Size pixels);

  /// Remembers the transform, colour, clips, blend and sampler until the matching `restore`.
  void save();
  void restore();

  /// Saves for as long as it lives.
  class Scope {
   public:
    explicit Scope(Canvas& canvas) : canvas_(canvas) { canvas_.save(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { canvas_.restore(); }

   private:
    Canvas& canvas_;
  };

  void transform(const Transform& inner);
  void translate(Vec2 offset);
  void scale(Vec2 factors);
  /// Clockwise, in radians.
  void rotate(double angle);
  /// Multiplies the current colour, which tints everything drawn.
  void tint(const Color& mask);
  /// Narrows the drawing to `box`, however it is turned, within the clips already in force.
  void clip(const Box& box);
  void setBlend(Blend blend);
  void setSampler(Sampler sampler);

  /// From local coordinates to window pixels.
  [[nodiscard]] const Transform& currentTransform() const { return state_.transform; }
  /// Window pixels to the local unit under the current transform: what to rasterise for if the result is to be sharp.
  [[nodiscard]] double pixelScale() const;

  /// Stretches the texels of `source` over `target`. Either box may have a negative width or height, which mirrors.
  void drawTexture(Texture& texture, const Box& target, const Box& source);
  void drawTriangle(Texture& texture, const std::array<TexturedPoint, 3>& corners);
  /// Fills `target` through `shader`, whose `v_uv` runs over `uv`. Costs a draw call of its own.
  void drawShaded(const Shader& shader, std::span<const Uniform> uniforms, Texture& texture, const Box& target,
                  const Box& uv);
  /// Draws a glyph with its pen on the baseline at `pen`, an em being `size` units. It is rasterised for the pixels
  /// that it covers, so it is sharp under any scale and in any window. A colour glyph, such as an emoji, keeps its own
  /// colours in a text of any colour, darkened only as far as the colour's brightest part is: in a black shadow it is
  /// a silhouette.
  void drawGlyph(const FontFacePtr& face, GlyphId glyph, double size, Vec2 pen);

  void fillRect(const Box& box);
  void strokeRect(const Box& box, double lineWidth = 1);
  /// These four have smoothed edges.
  void fillRoundedRect(const Box& box, double radius);
  void fillCircle(Vec2 centre, double radius);
  void strokeCircle(Vec2 centre, double radius, double lineWidth = 1);
  void drawLine(Vec2 from, Vec2 to, double lineWidth = 1);

  /// Sends what is queued to the graphics card.
  void flush();

 private:
  struct State {
    Transform transform;
    Color color;
    Blend blend;
    Sampler sampler;
    std::size_t clipEdges = 0;
  };

  struct OutlinePoint {
    Vec2 position;
    /// Of length 1.
    Vec2 outward;
  };
  /// One side of a strip that runs along an outline.
  struct BandEdge {
    double offset;
    double coverage;
  };

  [[nodiscard]] Vertex vertex(Vec2 local, Vec2 uv = {}, double coverage = 1) const;
  [[nodiscard]] std::array<Vertex, 4> quad(const Box& target, const Box& uv) const;
  [[nodiscard]] Material material(Texture* texture) const;
  void add(const Material& material, std::span<const Vertex> polygon);
  void fillSmoothly(std::span<const OutlinePoint> outline);
  void strokeSmoothly(const OutlinePoint& from, const OutlinePoint& to, double lineWidth);
  void fillBand(const OutlinePoint& from, const OutlinePoint& to, BandEdge inner, BandEdge outer);

  Batcher batcher_;
  GlyphCache& glyphs_;
  State state_;
  std::vector<State> saved_;
  std::vector<ClipEdge> clipEdges_;
};

}  // namespace kivo
