#pragma once

#include <array>

namespace KVNF { class Position; }

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Moves of a character standing in the field: a move-pad position update
// (pushed to the others in its capsule as a position push) and a move
// action, to a point or a reserved one (pushed to them as the character's
// move command). Either keeps where the move ends as the character's place.
//
// The server takes a move only from where it has the character: a move
// that names a position with a NaN or infinite coordinate or angle, one
// whose start lies more than kSlack from the character's last path (from
// the start of its last move to where that move ended, the stretch an
// honest client walks along between two sends), or one that goes further
// than the character's top speed allows is refused whole: nothing kept,
// nothing pushed to the others, and the mover is told where the server has
// it (a position push of its own id, at its place). A move action names as
// its start the place the client last stood still, which lags behind: its
// start is the server's place instead, and only its length is checked. What a move may cover
// is a budget on the world's clock: it fills at the top speed (the fastest
// of the sample world's move speeds) up to kLeadMs of it, as the client
// sends its target ahead of where it stands, and each move spends its
// length from the character's place.
class DevFieldMoves {
 public:
  static constexpr int kMove = 0;         // the move action's command id
  static constexpr int kReserveMove = 11;
  static constexpr float kSlack = 1.5f;   // world units
  static constexpr int kLeadMs = 1500;
  static constexpr float kDefaultTopSpeed = 8.0f;  // world units a second, when the sample world names none

  static void Register(DevFieldRegistry& registry);
  // Whether a position names a point: every coordinate and the angle finite.
  static bool IsPoint(const KVNF::Position& at);
  // The flat distance from a point to where the call's character may stand:
  // its last path, or its place before its first move there.
  static float DistanceFrom(const DevFieldCall& call, const std::array<float, 3>& point);
  // The character's top speed in world units a second.
  static float TopSpeed(const DevFieldCall& call);

 private:
  static void OnPositionUpdate(DevFieldCall& call);
  static void OnMoveAction(DevFieldCall& call);
};

}  // namespace devfield
