uniform sampler2D uPage;
uniform float uFieldRangePerUv;  // How much a distance field changes across the width of the page.

in vec2 vUv;
in vec4 vClipMargins;
flat in vec4 vColor;
flat in float vFieldLevel;  // 0 for a picture, below 0 for plain colour.

out vec4 fragColor;

// Halving a field wears thin strokes away, and it is smooth enough to be read coarsely.
const float kFieldMipBias = -2.0;
const float kPictureMipBias = -0.6;

void main() {
  bool isField = vFieldLevel > 0.0;
  vec4 texel = texture(uPage, vUv, isField ? kFieldMipBias : kPictureMipBias);

  vec4 slope = vec4(dFdx(vUv), dFdy(vUv));
  float pixelWidth = min(sqrt(0.5 * dot(slope, slope)) * uFieldRangePerUv, 2.0 * vFieldLevel);
  if (isField) texel = vec4(clamp((texel.a - vFieldLevel) / pixelWidth + 0.5, 0.0, 1.0));
  if (vFieldLevel < 0.0) texel = vec4(1.0);

  bool isClipped = any(lessThan(vClipMargins, vec4(0.0)));
  fragColor = isClipped ? vec4(0.0) : texel * vColor;
}
