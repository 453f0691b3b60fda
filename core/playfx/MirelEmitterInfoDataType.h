#pragma once

// How the emitters of one command fire: one emitter, one after another
// along a list, or several at the same moment.
enum class MirelEmitterInfoDataType : int {
  DEFAULT = 0,
  TRANSITION = 1,
  MULTI_TARGET_SAME_TIME = 2,
};
