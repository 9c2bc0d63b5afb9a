#include "frame.glsl"

in vec4 vPosition;
in vec4 vColor;
in vec4 vUvAndFinish;
in vec3 vNormal;
#ifdef LIT
in vec3 vInVolume;
in vec3 vInShadowMap;
#include "lighting.glsl"
#endif

uniform sampler2D uTexture;

#ifdef EARTH
#include "earth.glsl"
#endif

out vec4 fragment;

void main() {
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec4 color = vColor;
#ifdef EARTH
  color = vec4(Earth(vPosition.xyz, normal, vColor), 1.0);
#endif
#ifdef TEXTURED
  color *= texture(uTexture, vUvAndFinish.xy);
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#ifdef LIT
  color.rgb = Shade(color.rgb, vPosition.xyz, normal, vUvAndFinish.z, vUvAndFinish.w);
  color.rgb = mix(color.rgb, uFog.rgb, min(vPosition.w, 0.85));
#endif
#ifndef BLENDED
  color.a = 1.0;
#endif
  fragment = color;
}
