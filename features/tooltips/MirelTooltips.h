/*
 * Puts one object behind TooltipsFace, so that callers open, place and close item and monster
 * tooltips through request structs instead of touching the views. Calls for the single and twin
 * tooltips meet in one ToolTipShortCut, whose contexts and default position can be read through
 * ShortCut(). The grid calls work on an InventoryTooltipManager instead, which
 * CreateGridTooltipManager makes and the caller passes back in. A subscription to the play scene
 * ties the shared tooltips to that scene.
 */
#pragma once

#include <memory>
#include <vector>

#include "features/tooltips/controls/ToolTipShortCut.h"
#include "services/SceneLifecycle.h"
#include "services/TooltipsFace.h"

// The item tooltips as the other subsystems reach them: the holder of the
// shared single and twin tooltips with its default position, the item
// icons' tooltips, the equip key, the item source panel and the item
// grids' tooltip services, for the run. The play scene's end closes the
// shared tooltips without their close callbacks. Main thread only.
class MirelTooltips final : public TooltipsFace {
 public:
  MirelTooltips();
  ~MirelTooltips() override;

  // The reference points into this object and must not be kept longer than it.
  ToolTipShortCut& ShortCut() { return shortCut_; }

  void SetTooltipPosition(const engine::Vector3& position) override;
  void ClearTooltipPosition() override;
  engine::Vector3 TooltipPosition() override;
  void HideAllTooltip() override;
  void HideSingleTooltip() override;
  void HideTwinTooltip() override;
  void ShowItemSummary(int itemKey, std::function<void()> onClose = nullptr) override;

  bool IsSingleTooltipShow() override;
  engine::RectTransform* SingleTooltipViewRect() override;
  void AddSingleTooltipExtraInsideArea(engine::SceneObject& object) override;
  void RemoveSingleTooltipExtraInsideArea(engine::SceneObject& object) override;
  std::function<void()> SingleTooltipEquipButtonAction() override;
  // The list is shared, not copied: objects the caller adds after this call still count as inside,
  // until the twin tooltip's context is cleared.
  void SetTwinTooltipExtraInsideArea(std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> objects) override;
  bool IsTwinTooltipShow() override;
  void InputTwinTooltipEquipButton() override;
  void PlaceTwinTooltipRightPanel(const engine::Vector2& anchoredPosition) override;

  void ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) override;
  void ShowServantItemTwinTooltip(const ServantItemTooltipRequest& request) override;
  void ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) override;
  // The given position wins over the one from SetTooltipPosition: with {10, 20, 0} published and
  // {420, -30, 0} passed here, the tooltip's context holds 420 and -30.
  void ShowTwinTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position,
                         const std::vector<engine::Ref<engine::SceneObject>>& extraInsideObjects) override;
  void ShowSingleTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position) override;
  void ShowItemDetailPanel(engine::SceneObject& panel, const ItemDetailPanelRequest& request) override;
  void ShowItemDetailPanelForMaking(engine::SceneObject& panel, std::shared_ptr<KVNFCopyClass::InvenItem> item) override;
  void ShowItemSinglePanel(engine::SceneObject& panel, std::shared_ptr<KVNFCopyClass::InvenItem> item) override;
  void ShowAbilityComparison(engine::SceneObject& row, const std::string& statNameKey, double value,
                             double comparedValue) override;
  void ShowItemDropInfomationPanel(const GameItemData& itemData, int rarity) override;
  void ShowMonsterTooltip(int actorKey, const std::string& monsterSuid, const std::string& levelText,
                          bool isAttributeIcon, std::function<void()> onCloseEvent) override;
  void HideMonsterTooltip() override;
  void SetMonsterTooltipPosition(const engine::Vector3& position) override;
  void ReleaseMonsterTooltip() override;

  // Returns false when the request carries no item.
  bool OpenGridTooltip(InventoryTooltipManager& manager, const GridTooltipRequest& request) override;
  // The caller holds the owning pointer. This class keeps a weak one in grids_, so dropping the
  // caller's last reference ends the grid.
  std::shared_ptr<InventoryTooltipManager> CreateGridTooltipManager(int controlType,
                                                                    std::function<void()> toggleAllOff) override;
  void SetGridTooltipInvenType(InventoryTooltipManager& manager, int invenType) override;
  void SetGridTooltipPosition(InventoryTooltipManager& manager, const engine::Vector3& position) override;
  void SetGridTooltipSettings(InventoryTooltipManager& manager, const GridTooltipSettings& settings) override;
  int GridTooltipEquipMode(InventoryTooltipManager& manager) override;
  void SetGridTooltipEquipMode(InventoryTooltipManager& manager, int equipMode) override;
  void GridControlHideTooltip(InventoryTooltipManager& manager, int index, int selectedIndex,
                              bool anyToggleOn) override;
  void HideGridTooltip(InventoryTooltipManager& manager) override;
  void HideAllGridTooltips(InventoryTooltipManager& manager) override;
  void CleanupGridTooltip(InventoryTooltipManager& manager) override;
  // The handler may be kept longer than the grid: once the grid is gone, calling it does nothing.
  std::function<void(int eventType, std::int64_t itemId)> GridTooltipEventHandler(
      InventoryTooltipManager& manager) override;

 private:
  void CloseQuietly();

  // Members go in reverse order of declaration, so the scene subscription and the grid list are
  // gone before this holder is. Keep it declared first.
  ToolTipShortCut shortCut_;
  // The grids' services made here: those still alive at the end let go of
  // the holder before it goes.
  std::vector<std::weak_ptr<InventoryTooltipManager>> grids_;
  SceneLifecycle::Subscription playScene_;
};
