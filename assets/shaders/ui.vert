layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClipMargins;
layout(location = 4) in float aFieldLevel;
layout(location = 5) in vec2 aLook;

out vec2 vUv;
out vec4 vClipMargins;
flat out vec4 vColor;
flat out float vFieldLevel;
flat out vec2 vLook;

void main() {
  vUv = aUv;
  vClipMargins = aClipMargins;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vFieldLevel = aFieldLevel;
  vLook = aLook;
  gl_Position = aPosition;
}
