#pragma once

#include "services/AbsentSubsystem.h"
#include "services/CraftingFace.h"

// No crafting: no window opens.
class NullCrafting final : public CraftingFace {
 public:
  void OpenFusion() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
