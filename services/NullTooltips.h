/*
 * Declares the tooltip service that does nothing visible, for use through TooltipsFace. The
 * overrides fall into commands, which return nothing, and queries, which return false, zero, an
 * empty function or a null manager. No tooltip state is held, so the answers do not depend on
 * earlier commands.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/TooltipsFace.h"

// No tooltips: nothing opens, nothing to hide.
class NullTooltips final : public TooltipsFace {
 public:
  void SetTooltipPosition(const engine::Vector3& position) override;
  void ClearTooltipPosition() override;
  void HideAllTooltip() override;
  void HideSingleTooltip() override;
  void HideTwinTooltip() override;
  void ShowItemSummary(int itemKey) override;

  bool IsSingleTooltipShow() override;
  // May return an empty function, so test the result before calling it.
  std::function<void()> SingleTooltipEquipButtonAction() override;
  bool IsTwinTooltipShow() override;
  void InputTwinTooltipEquipButton() override;
  void ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) override;
  void ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) override;
  // The result is null here, and the grid methods below take the manager by reference, so check
  // the pointer before dereferencing it for them.
  std::shared_ptr<InventoryTooltipManager> CreateGridTooltipManager(int controlType,
                                                                    std::function<void()> toggleAllOff) override;
  void SetGridTooltipInvenType(InventoryTooltipManager& manager, int invenType) override;
  void SetGridTooltipPosition(InventoryTooltipManager& manager, const engine::Vector3& position) override;
  void SetGridTooltipSettings(InventoryTooltipManager& manager, const GridTooltipSettings& settings) override;
  // The value read here is not linked to SetGridTooltipEquipMode; code that needs the mode it set
  // must keep its own copy.
  int GridTooltipEquipMode(InventoryTooltipManager& manager) override;
  void SetGridTooltipEquipMode(InventoryTooltipManager& manager, int equipMode) override;
  void GridControlHideTooltip(InventoryTooltipManager& manager, int index, int selectedIndex, bool anyToggleOn) override;
  void HideGridTooltip(InventoryTooltipManager& manager) override;
  void HideAllGridTooltips(InventoryTooltipManager& manager) override;
  void CleanupGridTooltip(InventoryTooltipManager& manager) override;
  // A false result means nothing was opened, so there is no matching tooltip to hide later.
  bool OpenGridTooltip(InventoryTooltipManager& manager, const GridTooltipRequest& request) override;

 private:
  // The single data member, shared by the overrides; it holds no tooltip position, settings or
  // visibility.
  AbsentSubsystem absent_{kFaceName};
};
