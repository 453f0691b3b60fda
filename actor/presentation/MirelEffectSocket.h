#pragma once

#include "actor/presentation/MirelBaseSocket.h"

// The socket component of a part model that brings effect objects of its
// own; the part loader moves them onto the actor's sockets.
class MirelEffectSocket : public MirelBaseSocket {
 public:
  // Fills the sockets from the first object of each socket name at or
  // below this object, depth first in child order.
  void ApplySocket();

  bool isKeepScale = false;
};
