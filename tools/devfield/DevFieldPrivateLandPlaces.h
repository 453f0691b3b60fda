#pragma once

#include <set>

#include <nlohmann/json.hpp>

namespace devfield {

// Where the objects of a private land may stand, as the client's edit mode
// lets them stand once placed. Every object stands on a surface: the land's
// grid ("grid": tiles along x and z) for an object whose parent is 0 or the
// land (1), or the top panel "panel" of its parent object. Its footprint
// lies wholly within its surface, or within a top of an object standing on
// the same surface (the client presses the footprint onto each panel, so
// the height it stands at does not matter here); it reaches no higher above
// the bottom of what it stands on than that one's height limit (the land's
// is its skin's); and its box shares no tile of a height with any other
// object of the land but those it stands in or on and those standing on it.
//
// The land's description: "sizes" by structure key (tiles along x and z and
// the height; 1 x 1 x 0 when missing), "tops" by structure key (panel id,
// corner offset [x, y, z] in tiles from the object's corner and base, size
// [x, z]) and "heightLimits" by structure key, in tiles. An object's tile is
// the tile of its surface under its footprint's corner: a top panel turns
// with its object, while every object is turned by its own quarter turns
// (x, z) -> (z, -x) on the land, whatever it stands on. A land without a
// grid takes any place, and so does a parent without "tops" for what stands
// on it.
class DevFieldPrivateLandPlaces {
 public:
  // Tiles the client sends are refused beyond this before any sum of them is formed.
  static constexpr int kTileBound = 1 << 20;

  // Whether the objects of `ids` among `objects` stand so; the others are
  // taken as they stand.
  static bool AreValid(const nlohmann::json& land, const nlohmann::json& objects, const std::set<int>& ids);
};

}  // namespace devfield
