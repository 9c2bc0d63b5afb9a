// Each channel of uTexture holds one earth texture, as a place between that texture's dark and pale colours: three
// look-ups then blend all four from all sides.
uniform mat4 uDarkColors;
uniform mat4 uPaleColors;
uniform sampler2D uStrata;
uniform vec3 uEarthScale;  // Tiles a metre, strata a metre, and the height of the top.

vec3 Earth(vec3 position, vec3 normal, vec4 weights) {
  vec3 tiled = position * uEarthScale.x;
  vec3 sides = normal * normal;
  sides *= sides;
  vec4 shades = texture(uTexture, tiled.zy) * sides.x + texture(uTexture, tiled.xz) * sides.y +
                texture(uTexture, tiled.xy) * sides.z;
  float shade = dot(shades, weights) / (sides.x + sides.y + sides.z);
  vec3 color = mix((uDarkColors * weights).rgb, (uPaleColors * weights).rgb, shade);

  float height = position.y - uEarthScale.z + (shade - 0.5) * 0.2;
  vec2 inStrata = vec2((position.x + position.z) * 0.1, clamp(1.0 + height * uEarthScale.y, 0.005, 0.995));
  return color * textureLod(uStrata, inStrata, 0.0).rgb;
}
