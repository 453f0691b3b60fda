#pragma once

#include <string>

#include "world/capsule/CapsuleEnums.h"

// One alternative destination a portal carries with its template: the
// destination capsule's tag, its portal and a weight.
struct MultiDestCapsule {
  std::string destCapsuleTagId;
  PortalIndex destPortalIndex = NONE_0;
  int rate = 1;
};
