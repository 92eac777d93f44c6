#include "game/table/balls/sphere.h"

#include "engine/host/canvas.h"

namespace rozu {
namespace {

// The map is read nine times a pixel. Mipmaps would blur the numbers, and show a seam where the longitude wraps.
const kivo::Shader kSphereShader{R"(
uniform mat3 u_move;
uniform float u_pixel;  // One window pixel, in radii.

const float kPi = 3.14159265;
const vec3 kLight = vec3(0.099, 0.099, 0.990);

vec3 normalAt(vec2 p) { return normalize(vec3(p, sqrt(max(1.0 - dot(p, p), 0.0)))); }

vec3 surfaceAt(vec2 p) {
  vec3 n = u_move * normalAt(p);
  float u = atan(-n.x, -n.z) / (2.0 * kPi);
  float v = smoothstep(-kPi / 2.0, kPi / 2.0, asin(clamp(n.y, -1.0, 1.0)));
  return texture2D(u_texture, vec2(u, v)).rgb;
}

void main() {
  vec3 surface = vec3(0.0);
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) surface += surfaceAt(v_uv + vec2(x, y) * u_pixel * 0.3) / 9.0;
  }
  float brightness = dot(normalAt(v_uv), kLight) * 0.7 + 0.4;
  float coverage = clamp((1.0 - length(v_uv)) / u_pixel + 0.5, 0.0, 1.0);
  gl_FragColor = vec4(min(surface * brightness, 1.0), 1.0) * coverage * v_color;
}
)"};

}  // namespace

Sphere::Sphere(kivo::TexturePtr map) : map_(std::move(map)) {}

void Sphere::draw(kivo::Canvas& canvas) {
  const double pixelsPerRadius = canvas.pixelScale() * kDiameter / 2;
  if (!map_ || pixelsPerRadius <= 0) return;

  const std::array<float, 9> move = surfaceMatrix(orientation_);
  const std::array<float, 1> pixel{static_cast<float>(1 / pixelsPerRadius)};
  const std::array<kivo::Uniform, 2> uniforms{{{"u_move", move}, {"u_pixel", pixel}}};
  // The smoothed edge reaches beyond the disc.
  const double reach = 1 + pixel[0];
  canvas.setSampler({.wrap = kivo::TextureWrap::Repeat});
  canvas.drawShaded(kSphereShader, uniforms, *map_, kivo::Box::anchored({kDiameter * reach, kDiameter * reach}),
                    kivo::Box::anchored({2 * reach, 2 * reach}));
}

std::array<float, 9> surfaceMatrix(const physics::Quaternion& orientation) {
  // Mirroring y reverses the turns about x and z. The rows of that rotation are the columns of its inverse.
  const float w = orientation.w;
  const float x = -orientation.x;
  const float y = orientation.y;
  const float z = -orientation.z;
  // clang-format off
  return {1 - 2 * (y * y + z * z), 2 * (x * y - w * z),     2 * (x * z + w * y),
          2 * (x * y + w * z),     1 - 2 * (x * x + z * z), 2 * (y * z - w * x),
          2 * (x * z - w * y),     2 * (y * z + w * x),     1 - 2 * (x * x + y * y)};
  // clang-format on
}

}  // namespace rozu
