#pragma once

#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"

// The recording doubles the succession tabs' tests give the faces they
// reach: items, HUD, tooltips, UI framework, strings, platform.
struct SuccessionFaces {
  SuccessionFaces();
  ~SuccessionFaces();

  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
};
