#pragma once

namespace Mirel {

// The touch processes of the field screen.
enum class PlayToucheType : int { NONE = 0, DPAD = 1, SKILL_DPAD = 2, PICK_3D = 3, PICK_3D_TWO_TOUCHE = 4, UI = 5, MAX = 6 };

}  // namespace Mirel
