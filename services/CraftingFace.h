#pragma once

#include <string_view>

#include "services/FaceSlot.h"

// Enchanting, crafting, fusion and dyeing: the windows the HUD opens.
class CraftingFace {
 public:
  static constexpr std::string_view kFaceName = "crafting";
  static constexpr int kSubsystem = 21;

  virtual ~CraftingFace() = default;

  static CraftingFace& Get() { return FaceSlot<CraftingFace>::Get(); }
  static CraftingFace& Null();

  // FusionControl.Open: the fusion window.
  virtual void OpenFusion() = 0;
};
