uniform sampler2D uPage;

in vec2 vUv;
in vec4 vClipMargins;
flat in vec4 vColor;
flat in float vFieldLevel;  // 0 for a picture, below 0 for plain colour.
flat in vec2 vLook;         // The mipmap to read, and for a field the width of a pixel in its alpha.

out vec4 fragColor;

void main() {
#ifdef PLAIN
  vec4 texel = vec4(1.0);
#else
  vec4 texel = textureLod(uPage, vUv, vLook.x);
  if (vFieldLevel > 0.0) texel = vec4(clamp((texel.a - vFieldLevel) / vLook.y + 0.5, 0.0, 1.0));
  if (vFieldLevel < 0.0) texel = vec4(1.0);
#endif
  bool isClipped = any(lessThan(vClipMargins, vec4(0.0)));
  fragColor = isClipped ? vec4(0.0) : texel * vColor;
}
