#pragma once

#include <string>

#include "features/tutorials/directing/DirectingState.h"

// A phase's name ("none", "start", "loop", "end") and back; a name that is
// none of them reads as `none`.
class DirectingStateName {
 public:
  static std::string Of(DirectingState state);
  static DirectingState Parse(const std::string& name);
};
