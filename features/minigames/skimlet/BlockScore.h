#pragma once

#include "features/minigames/skimlet/Physics2DBehaviour.h"

// The trigger in an obstacle pair's gap: the bird passing through it scores.
class BlockScore : public Physics2DBehaviour {
 public:
  void OnTriggerEnter2D(BoxCollider2D* other) override;
};
