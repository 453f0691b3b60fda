#pragma once

#include "ui/framework/UICanvasChecker.h"

// Needs its canvas exactly while it is enabled.
class UIDefaultCanvasChecker : public UICanvasChecker {
 protected:
  void OnEnable() override { UseCanvas(); }
  void OnDisable() override { UnuseCanvas(); }
};
