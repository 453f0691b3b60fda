#pragma once

#include "ui/framework/Layer.h"

namespace Core::UI {

// The options of one layer: its canvas sorting order (the canvas draws at
// SortOrder + 1), extra shader channels, whether the back key may escape its
// views, whether it stops the escape walk, and whether it is fitted to the
// safe area.
struct LayerOptionAttribute {
  int SortOrder = 0;
  int ShaderChannels = 0;
  bool IsCanEscape = false;
  bool IsEscapeBlock = false;
  bool IsSaveAreaApply = false;

  static const LayerOptionAttribute& Of(Layer layer);
};

}  // namespace Core::UI
