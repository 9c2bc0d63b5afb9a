#pragma once

#include <vector>

#include "engine/effects/Variation.h"
#include "engine/render/Model.h"

namespace quillory {

/// How an emitter's particles are born, fly and look.
struct ParticleStyle {
  MaterialPtr material;
  MeshPtr chunk;  ///< About a metre across. Without one a particle is a square that faces the camera.

  int burst = 0;                  ///< Particles at the start.
  float rate = 0;                 ///< Particles a second after that,
  float rateSeconds = kInfinity;  ///< for this long.

  float radius = 0;        ///< They are born within this ball about the emitter,
  Vec3 box{0};             ///< widened by a box of this size.
  Vec3 direction = kUp;    ///< In the emitter's frame.
  float coneDegrees = 30;  ///< How far they may stray from the direction; 180 is every way.
  Spread speed = 1;        ///< Metres a second.
  Spread life = 1;         ///< Seconds.
  Spread size = 0.1f;      ///< Metres.
  Spread spin = 0;         ///< Degrees a second, either way. Those that do not spin are born upright.

  float gravity = 0;  ///< These two as in Flight.
  float drag = 0;

  std::vector<Color> colors;  ///< Each particle takes one.
  std::vector<Color> tintOverLife{kWhite};
  std::vector<float> sizeOverLife{1};
};

}  // namespace quillory
