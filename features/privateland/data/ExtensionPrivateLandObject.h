#pragma once

#include <memory>

namespace Data::PrivateLand {

class DataPlacementObject;

// The game-machine switch of a placed object. Outside edit mode, and in
// edit mode for a machine that is playable and open, it asks the server
// (open for a shown state of 1, close for 0). In edit mode otherwise it
// toggles the shown state through the placement-change source: opening a
// machine whose coins are below its minimum bet fills it with its default
// chips when the player has enough, else says so and opens it as it is. A
// machine placed in this edit says its new state at once; any other is sent
// as a temporary save and says it on the server's acceptance.
class ExtensionPrivateLandObject {
 public:
  static void GameMachineOnOff(const std::shared_ptr<DataPlacementObject>& object);
  // The state message of a machine for its shown state (open or closed).
  static void ShowStateMessage(const DataPlacementObject& object);
};

}  // namespace Data::PrivateLand
