layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClipMargins;
layout(location = 4) in float aFieldLevel;

out vec2 vUv;
out vec4 vClipMargins;
flat out vec4 vColor;
flat out float vFieldLevel;

void main() {
  vUv = aUv;
  vClipMargins = aClipMargins;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vFieldLevel = aFieldLevel;
  gl_Position = aPosition;
}
