// A model's shape in one colour. Instances of it are spread round a circle on the screen, which makes an outline.
#include "place.glsl"

layout(location = 2) in vec2 aUv;

uniform mat4 uWorldToClip;
#ifdef SPREAD
uniform vec2 uSpread;  // The circle's radius in clip space.
uniform vec3 uEye;
#endif
#ifdef CUTOUT
out vec2 vUv;
#endif

void main() {
  vec3 position, normal;
  Place(position, normal);
#ifdef SPREAD
  // A little nearer, or the floor that the model stands on would hide the line.
  position = mix(position, uEye, 0.06);
#endif
  gl_Position = uWorldToClip * vec4(position, 1.0);
#ifdef SPREAD
  float angle = float(gl_InstanceID) * 0.7854;
  gl_Position.xy += vec2(cos(angle), sin(angle)) * uSpread * gl_Position.w;
#endif
#ifdef CUTOUT
  vUv = aUv;
#endif
}
