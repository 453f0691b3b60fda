#pragma once

namespace engine {

// Where a character controller touched something during its last move.
enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

}  // namespace engine
