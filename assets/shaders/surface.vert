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
#ifdef LIT
out vec3 vInVolume;     // Where the light volume is read: a spacing off the surface.
out vec3 vInShadowMap;  // Where the sun's depth map is read: a little off the surface.
#endif

void main() {
  vec3 position;
  Place(position, vNormal);
  gl_Position = uWorldToClip * vec4(position, 1.0);
  vPosition = vec4(position, gl_Position.w * uFog.w);
  vColor = aColor * uTint;
  vUvAndFinish = vec4(aUv + uTextureOffset, aFinish);
#ifdef LIT
  vec3 normal = normalize(vNormal);
#ifdef TWO_SIDED
  // Its light is read on the side that is seen.
  if (dot(normal, uEye.xyz - position) < 0.0) normal = -normal;
#endif
  vec3 probe = mix(position, uEye.xyz, uEye.w);
  vInVolume = (probe + normal * uSky.w) * vec3(uWorldToVolume[0].x, uWorldToVolume[1].y, uWorldToVolume[2].z) +
              uWorldToVolume[3].xyz;
  vInShadowMap = (uWorldToShadow * vec4(probe + normal * uToSun.w, 1.0)).xyz;
#endif
}
