uniform mat4 uScreenToDirection;
uniform sampler2D uDay;
uniform sampler2D uNight;
uniform vec3 uHorizon;
uniform float uBlendFactor;

in vec2 vUv;

out vec4 fragment;

void main() {
  vec3 direction = normalize((uScreenToDirection * vec4(vUv * 2.0 - 1.0, 1.0, 0.0)).xyz);
  vec2 uv = vec2(atan(direction.x, direction.z) / 6.2832, asin(direction.y) / 3.1416 * 0.996) + 0.5;
  vec3 day = textureLod(uDay, uv, 0.0).rgb * mix(uHorizon, vec3(1.0), 0.8 * max(direction.y, 0.0));
  fragment = vec4(mix(day, textureLod(uNight, uv, 0.0).rgb, uBlendFactor), 1.0);
}
