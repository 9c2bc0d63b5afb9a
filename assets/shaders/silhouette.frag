uniform vec4 uTint;
#ifdef CUTOUT
uniform sampler2D uTexture;
in vec2 vUv;
#endif

out vec4 fragment;

void main() {
#ifdef CUTOUT
  if (texture(uTexture, vUv).a < 0.5) discard;
#endif
  fragment = uTint;
}
