#pragma once

#include "features/tooltips/testing/TooltipTestBed.h"

// The tooltip test bed with the shared tooltips' templates packed (the
// single tooltip, the twin tooltip, the detail panel and its dye section),
// the view manager made and a local player of level 30.
class TooltipViewsTestBed : public TooltipTestBed {
 protected:
  void SetUp() override;
  // Packs the templates; call after adding any of the test's own.
  void PackViews();
};
