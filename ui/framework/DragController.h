#pragma once

#include "ui/framework/UIDragRelay.h"

// Relays drags of its object; one pointer id is shared by every drag
// controller, so only one of them is dragged at a time in the whole client.
class DragController : public UIDragRelay {
 public:
  DragController() { SetMode(Mode::Shared); }
};
