// What holds for everything that one camera draws. FrameUniforms in SurfacePainter.cpp mirrors it.
layout(std140) uniform Frame {
  mat4 uWorldToClip;
  mat4 uWorldToShadow;
  mat4 uWorldToVolume;
  vec4 uEye;          // w: how far the light of a surface is looked up towards the eye, 0 to 1
  vec4 uToSun;        // w: metres off a surface that its shadow is looked up
  vec4 uSun;
  vec4 uSky;          // w: metres off a surface that the light volume is looked up
  vec4 uAmbient;      // w: the strength of the fixed lamps
  vec4 uGround;       // w: the lowest height that the volume is looked up at, in its own coordinates
  vec4 uUnderground;  // w: the ground level
  vec4 uFog;          // w: its density
};
