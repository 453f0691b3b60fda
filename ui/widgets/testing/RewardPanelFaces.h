#pragma once

// The recording faces that the reward panels call beyond the widgets' test
// bed: system rows, items, tooltips and the directing views. A test fixture
// derives from it beside its test bed. Built in RewardPanelFaces.cpp.

#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"

namespace widgets_test {

struct RewardPanelFaces {
  RewardPanelFaces();
  ~RewardPanelFaces();

  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
};

}  // namespace widgets_test
