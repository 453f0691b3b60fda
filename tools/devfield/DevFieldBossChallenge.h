#pragma once

namespace devfield {

class DevFieldRegistry;

// The tower boss challenge's requests. The dev world runs no boss
// challenge of its own: entering the tower (action 1) is answered and
// moves no one, a clear choice (action 2) is refused as there is no
// cleared challenge to choose for, and leaving (action 3) is answered and
// then pushes the player's tower-dungeon state of no challenge, which puts
// the client's boss challenge HUD at rest.
class DevFieldBossChallenge {
 public:
  static constexpr int kEnter = 1;
  static constexpr int kSelect = 2;
  static constexpr int kLeave = 3;
  static constexpr int kRefused = 1;
  static constexpr int kStatusNone = 8;

  static void Register(DevFieldRegistry& registry);
};

}  // namespace devfield
