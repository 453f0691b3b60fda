#pragma once

#include <functional>
#include <memory>
#include <string>

#include "features/tooltips/controls/ToolTipControl.h"

// The open sequences both storage sides share: the single tooltip of a
// material or consumable with its move button.
class StorageTooltips {
 public:
  static bool IsStackTab(const std::string& tab) { return tab == "material" || tab == "consume"; }
  static void OpenMoveSingle(ItemSingleTooltip& single, const ToolTipControl::Item& item,
                             const engine::Vector3& position, std::shared_ptr<ToolTipControl::Objects> inside,
                             std::function<void()> close, std::function<void()> move);
};
