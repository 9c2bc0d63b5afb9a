// Takes a vertex from its mesh to the world.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

#ifdef SKINNED
layout(location = 5) in vec2 aBones;
layout(location = 6) in float aSecondBoneWeight;
uniform vec4 uBones[96];  // Three rows a bone.

void Place(out vec3 position, out vec3 normal) {
  ivec2 first = ivec2(aBones) * 3;
  mat3x4 rows = mat3x4(mix(uBones[first.x], uBones[first.y], aSecondBoneWeight),
                       mix(uBones[first.x + 1], uBones[first.y + 1], aSecondBoneWeight),
                       mix(uBones[first.x + 2], uBones[first.y + 2], aSecondBoneWeight));
  position = vec4(aPosition, 1.0) * rows;
  normal = vec4(aNormal, 0.0) * rows;
}
#else
uniform mat4 uModel;

void Place(out vec3 position, out vec3 normal) {
  position = (uModel * vec4(aPosition, 1.0)).xyz;
  normal = mat3(uModel) * aNormal;
}
#endif
