#pragma once

#include "art/ui/Theme.h"

/// The surfaces that widgets are made of. The white ones are for tinting.
namespace quillory::Skins {

// These stretch to any size.
Sprite Window();
/// About 92 high.
Sprite Ribbon(Role role);
Sprite Raised(Role role);
/// Dark and see-through, to carry text over the world.
Sprite Pill();
/// Sunk into the paper.
Sprite Well();
/// White; lies on the paper, or speaks.
Sprite Card();
Sprite Track();
/// White; lies in a track.
Sprite Filling();

// These keep their shape.
Sprite Disc(Role role);
Sprite Knob();
/// Hangs from the bottom edge of a card.
Sprite BubbleTail();
Sprite JoystickBase();
/// A round button that is off.
Sprite Socket();
/// Glows round a disc three quarters its size.
Sprite Halo();
Sprite Crosshair();
/// Lies round the crosshair, to be filled radially.
Sprite ProgressRing();
/// White; shines behind a prize.
Sprite Rays();
/// White at the edges and clear in the middle; stretched over the screen, it closes in on the view.
Sprite Vignette();

}  // namespace quillory::Skins
