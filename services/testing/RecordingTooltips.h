#pragma once

#include <functional>
#include <optional>

#include "services/TooltipsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the tooltip calls and keeps the default position (provide it with ScopedFace).
class RecordingTooltips : public TooltipsFace, public RecordingDouble {
 public:
  void SetTooltipPosition(const engine::Vector3& p) override {
    Note("SetTooltipPosition", p.x, p.y, p.z);
    position = p;
  }
  void ClearTooltipPosition() override {
    Note("ClearTooltipPosition");
    position.reset();
  }
  void HideAllTooltip() override { Note("HideAllTooltip"); }
  void HideSingleTooltip() override { Note("HideSingleTooltip"); }
  void HideTwinTooltip() override { Note("HideTwinTooltip"); }
  void ShowItemSummary(int itemKey) override { Note("ShowItemSummary", itemKey); }

  std::optional<engine::Vector3> position;

  bool IsSingleTooltipShow() override { return singleTooltipShown; }
  std::function<void()> SingleTooltipEquipButtonAction() override { return singleTooltipEquipAction; }
  bool IsTwinTooltipShow() override { return twinTooltipShown; }
  void InputTwinTooltipEquipButton() override { Note("InputTwinTooltipEquipButton"); }
  bool singleTooltipShown = false;
  bool twinTooltipShown = false;
  std::function<void()> singleTooltipEquipAction;
};
