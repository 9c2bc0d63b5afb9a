#include "frame.glsl"
#include "place.glsl"

layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aFinish;

uniform vec4 uTint;
uniform vec2 uTextureOffset;

out vec4 vPosition;  // w: fog
out vec4 vColor;
out vec4 vUvAndFinish;
out vec3 vNormal;

void main() {
  vec3 position;
  Place(position, vNormal);
  gl_Position = uWorldToClip * vec4(position, 1.0);
  vPosition = vec4(position, gl_Position.w * uFog.w);
  vColor = aColor * uTint;
  vUvAndFinish = vec4(aUv + uTextureOffset, aFinish);
}
