#pragma once

#include "services/CraftingFace.h"
#include "services/testing/RecordingDouble.h"

// Records the crafting calls (provide it with ScopedFace).
class RecordingCrafting : public CraftingFace, public RecordingDouble {
 public:
  void OpenFusion() override;
};
