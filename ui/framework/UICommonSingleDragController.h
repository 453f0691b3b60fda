#pragma once

#include "ui/framework/UIDragRelay.h"

// Relays pointer and drag events of its object, one pointer at a time.
class UICommonSingleDragController : public UIDragRelay {
 public:
  UICommonSingleDragController() { SetMode(Mode::Single); }
};
