#pragma once

#include <string_view>

// Events placed on animation clips, dispatched by a model's animation-event
// receiver. A clip event's function name, compared in lower case, names
// its code; any other name is NONE.
class MirelAnimationEventType {
 public:
  static constexpr int NONE = 0, END = 1, BEGIN_EFFECT = 2, END_EFFECT = 3, BEGIN_EFFECT_ATTRIBUTE = 4,
                       END_EFFECT_ATTRIBUTE = 5, BEGIN_EFFECT_ATTRIBUTE_SUMMON = 6, END_EFFECT_ATTRIBUTE_SUMMON = 7,
                       BEGIN_EFFECT_ATTACK_TRAIL = 8, CAMERA_SHAKE = 9, BEGIN_TRAIL = 10, SOUND = 11,
                       SOUND_ATTRIBUTE = 12, HIT = 13, BEGIN_CAMERA_EVENT = 14, FINISH_CAMERA_EVENT = 15, FACIAL = 16,
                       VISIBLE = 17, INVISIBLE = 18, DISSOLVE = 19, LIGHTNING = 20, SKIP = 21, VISIBLE_WEAPON = 22,
                       INVISIBLE_WEAPON = 23, BEGIN_VIGNETTE = 24, END_VIGNETTE = 25, TWINCLE_PLAY_START = 26,
                       END_TRAIL = 27, BEGIN_PULLING_LINE = 28, BEGIN_PULLING_LINE_HIT = 29,
                       BEGIN_PULLING_LINE_RETURN = 30, END_PULLING_LINE = 31, SOUND_STOP = 32, TWINCLE_PLAY_STOP = 33,
                       BEGIN_EFFECT_SKILL = 34, BEGIN_EMOTION_EFFECT_LAZER = 35;

  static int FromClipEventName(std::string_view functionName);
};
