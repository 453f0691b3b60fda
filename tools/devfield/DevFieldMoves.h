#pragma once

namespace KVNF { class Position; }

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Moves of a character standing in the field: a move-pad position update
// (pushed to the others in its capsule as a position push) and a move
// action, to a point or a reserved one (pushed to them as the character's
// move command). Either keeps where the move ends as the character's place.
// A move that names a position with a NaN or infinite coordinate or angle
// is refused whole: nothing kept, nothing pushed.
class DevFieldMoves {
 public:
  static constexpr int kMove = 0;         // the move action's command id
  static constexpr int kReserveMove = 11;

  static void Register(DevFieldRegistry& registry);
  // Whether a position names a point: every coordinate and the angle finite.
  static bool IsPoint(const KVNF::Position& at);

 private:
  static void OnPositionUpdate(DevFieldCall& call);
  static void OnMoveAction(DevFieldCall& call);
};

}  // namespace devfield
