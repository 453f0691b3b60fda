#pragma once

#include <cstdint>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Each character's private land, from the scenario's "privateLand" member:
//
//   "privateLand": {"capsule": "cap2", "skin": 801, "level": 3, "grid": [20, 20], "sizes": {"802": [2, 2, 2]},
//                   "tops": {"802": [{"id": 1, "tile": [0, 2, 0], "size": [2, 2]}]},
//                   "heightLimits": {"801": 4, "802": 4},
//                   "structureItems": {"802": 8102},
//                   "objects": [{"id": 5, "key": 802, "itemKey": 8102, "parent": 0, "panel": 0,
//                                "tile": [2, 0, 3], "rotate": 90}]}
//
// The land is the capsule named there; the character's part ("privateland")
// keeps its own objects once it has changed them, and whether it edits.
// Every object stands placed from one of the character's housing items
// (inventory 8, by its id): a scenario object from the first item of its
// "itemKey" with a copy left, and is not placed when the character holds
// none. An item stays in the inventory while it is placed, its record
// telling how many of its copies stand (equipped, with that count); it has
// as many copies to place as its count, and a removed object frees its
// copy. A
// channel entry into the land is answered as a private-land room with the
// land's skin and structures, and a relay start there carries the owner's
// private-stage state. The housing action requests edit the land: edit start
// (1) keeps the objects as they are, a temporary save (4) adds, moves and
// removes objects (an id of 0, 1 or one in use for a new object, or an
// unknown id to move or remove, refuses the whole save, and so does a new
// object from an item the character does not hold in its housing inventory
// (7), from an item of another key than the structure's where the land's
// "structureItems" names it (8), or from an item all of whose copies stand
// placed (10)), save and exit (2)
// keeps the edits, exit (3) brings the kept objects back, and removing all
// (6) empties the land. On a land with a "grid" a save is refused too (17)
// when it places or moves an object where the client would not let it
// stand (DevFieldPrivateLandPlaces: off its surface, inside another object
// or over the height limit of what it stands on), as the sample's settings
// and structure rows give them. Each accepted change is pushed
// after the answer as a channel update: the structures changed or removed
// and the owner's private-stage update. A land with "editTutorials": true
// then sends the owner, at each edit start, the first unfinished tutorial
// of the trigger "landEdit" (DevFieldTutorial). The game machines' and
// mannequins' actions (DevFieldPrivateLandMachines,
// DevFieldPrivateLandMannequins) are answered only while the character
// stands in its land (else kResultRoomType); a machine's state and a
// mannequin's pieces go with the land's items to the owner.
class DevFieldPrivateLand {
 public:
  static constexpr const char* kFeature = "privateland";
  static constexpr int kRoomTypePrivateLand = 7;
  static constexpr int kResultStatus = 1;
  static constexpr int kResultRoomType = 4;
  static constexpr int kResultActionType = 5;
  static constexpr int kResultIdUsed = 6;
  static constexpr int kResultItemNotFound = 7;
  static constexpr int kResultItemKeyNotFound = 8;
  static constexpr int kResultItemUseCountOver = 10;
  static constexpr int kResultInvalidId = 19;
  static constexpr int kResultTileRefused = 17;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The scenario's land (an empty object without one).
  static const nlohmann::json& Land(const DevFieldCall& call);
  // The objects standing on the character's land (its own once it changed
  // them, else the scenario's as placed from its items).
  static const nlohmann::json& Objects(const DevFieldCall& call);
  // The item ids of the housing objects standing on the character's land
  // (its own objects once it changed them, else the scenario's).
  static std::set<std::int64_t> PlacedItemIds(const DevFieldCall& call);

 private:
  static void OnAction(DevFieldCall& call);
};

}  // namespace devfield
