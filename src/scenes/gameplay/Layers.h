#pragma once

#include "engine/scene/Layer.h"

/// The layers of the gameplay scene. Walls, floors and fixed furniture are on "Default".
namespace quillory::Layers {

inline const Layer kDefault;
inline const Layer kGround{"Ground"};                ///< Earth that can be dug.
inline const Layer kStoreInterior{"StoreInterior"};  ///< Floors and walls that can be redecorated.
inline const Layer kInteractable{"Interactable"};
inline const Layer kFurniture{"Furniture"};  ///< What the player can move.
inline const Layer kDoors{"Doors"};          ///< Solid, but left out of the navigation mesh.
inline const Layer kPeople{"People"};
inline const Layer kPlayer{"Player"};
inline const Layer kTools{"Tools"};              ///< What is in the player's hands; only the tool camera draws it.
inline const Layer kLoot{"Loot"};                ///< Can be looked at, and is not in the player's way.
inline const Layer kFurnishings{"Furnishings"};  ///< Fixed furniture that the lower tiers leave out from afar.
inline const Layer kClutter{"Clutter"};          ///< Small things that the lower tiers draw only close by.
inline const Layer kZones{"Zones"};              ///< Volumes and unseen barriers that no look or press stops at.

}  // namespace quillory::Layers
