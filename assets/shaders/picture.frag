uniform sampler2D uPicture;

in vec2 vUv;

out vec4 fragment;

void main() { fragment = texture(uPicture, vUv); }
