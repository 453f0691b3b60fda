#pragma once

// What an emotion item shows: a picture, a motion of the character, or an
// effect (loaded, but without a tab of its own).
enum class UIEmoticonItemType : int { Emoticon0 = 0, Motion = 1, Effect = 2, Max = 3 };
