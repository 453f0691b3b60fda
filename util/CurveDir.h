#pragma once

// Curve direction of a projectile path. Values are those used in data and on the wire.
enum class CurveDir : int { Up = 2, Right = 3, Left = 4, Up_Right = 5, Up_Left = 6 };
