#pragma once

#include "ui/framework/UiParts.h"

// The part, its object made inactive: the login's templates build some
// parts hidden until the scene shows them.
template <class TPart>
TPart* HiddenPart(TPart* part) {
  UiParts::Show(part, false);
  return part;
}
