uniform sampler3D uLampVolume;  // Half the lamps' light, and how open the place is.
uniform sampler3D uFlowVolume;  // The way to the lamps, and how much sky is seen.
uniform sampler2DShadow uShadowMap;

#ifdef POINT_LIGHTS
uniform int uLightCount;
uniform vec4 uLightPlaces[4];  // w: 1 / range squared
uniform vec4 uLightColors[4];

vec3 PointLights(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = uLightPlaces[i].xyz - position;
    float squared = dot(toLight, toLight) + 1e-4;
    float share = squared * uLightPlaces[i].w;
    float reach = max(1.0 - share, 0.0);
    float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
    sum += uLightColors[i].rgb * (reach * reach / (1.0 + 4.0 * share) * facing);
  }
  return sum;
}
#endif

// Leaves the darker tones alone and rolls the brightest off towards white.
vec3 ToneCurve(vec3 color) {
  vec3 over = max(color - 0.75, 0.0);
  return color - over * over / (over + 0.3);
}

vec3 Shade(vec3 albedo, vec3 position, vec3 normal, float gloss, float glow) {
  vec3 inVolume = vec3(vInVolume.x, max(vInVolume.y, uGround.w), vInVolume.z);
  vec4 baked = textureLod(uLampVolume, inVolume, 0.0);
#ifdef HIGHLIGHTS
  vec4 flow = textureLod(uFlowVolume, inVolume, 0.0);
#else
  vec4 flow = vec4(0.5 + 0.15 * normal + vec3(0.0, 0.15, 0.0), 0.25);
#endif
  vec3 toLamps = flow.xyz * 2.0 - 1.0;
  vec3 lamps = baked.rgb * (uAmbient.w * max(1.1 + 1.1 * dot(normal, toLamps), 0.2));

  float sunlit = texture(uShadowMap, vec3(vInShadowMap.xy, min(vInShadowMap.z, 1.0)));
  sunlit *= clamp(dot(normal, uToSun.xyz) * 1.6, 0.0, 1.0);

  // Walls that face different ways differ a little, so that a room keeps its shape where no lamp reaches.
  float upward = normal.y * 0.5 + 0.5;
  vec3 around = mix(uGround.rgb, uAmbient.rgb, upward) * (1.0 + 0.07 * normal.x - 0.03 * normal.z);
  around += uSky.rgb * (flow.a * (0.2 + 0.2 * upward));
  // Corners keep some warmth: plain grey would look like dirt.
  vec3 open = 1.0 - (1.0 - baked.a) * vec3(0.92, 1.0, 0.98);
  // Under a lamp the rest gives way, or its warm light and the blue of night would add up to white.
  vec3 light = around * open / (1.0 + 0.5 * lamps.r) + lamps * (0.5 + 0.5 * open) + uSun.rgb * sunlit;

  float buried = clamp((uUnderground.w - position.y) * 0.5, 0.0, 1.0);
  light = mix(light, uUnderground.rgb * (0.75 + 0.5 * upward), buried);
#ifdef POINT_LIGHTS
  light += PointLights(position, normal);
#endif
  vec3 color = albedo * light;

#ifdef HIGHLIGHTS
  vec3 toEye = normalize(uEye.xyz - position);
  vec3 toLight = normalize(toLamps + uToSun.xyz * (4.0 * sunlit) + toEye * (0.3 + 4.0 * buried));
  float aligned = max(dot(normal, normalize(toLight + toEye)), 0.0);
  float highlight = aligned / (60.0 - 59.0 * aligned);
  float rim = 1.0 - max(dot(normal, toEye), 0.0);
  color += light * (gloss * (highlight * highlight * 0.9 + rim * rim * rim * 0.22));
#endif
  return mix(ToneCurve(color), albedo, glow);
}
