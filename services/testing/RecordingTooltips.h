#pragma once

#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "services/TooltipsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the tooltip calls and keeps the default position (provide it with ScopedFace).
class RecordingTooltips : public TooltipsFace, public RecordingDouble {
 public:
  void SetTooltipPosition(const engine::Vector3& p) override;
  void ClearTooltipPosition() override;
  // The kept position, zero without one.
  engine::Vector3 TooltipPosition() override;
  void HideAllTooltip() override;
  void HideSingleTooltip() override;
  void HideTwinTooltip() override;
  // Notes the key and keeps the close hook.
  void ShowItemSummary(int itemKey, std::function<void()> onClose = nullptr) override;
  std::function<void()> lastSummaryClose;

  std::optional<engine::Vector3> position;

  bool IsSingleTooltipShow() override;
  // The view rectangle answered (none unless a test sets one).
  engine::RectTransform* SingleTooltipViewRect() override { return singleTooltipRect; }
  engine::RectTransform* singleTooltipRect = nullptr;
  std::function<void()> SingleTooltipEquipButtonAction() override;
  // Keep the objects added to the single tooltip's extra inside area, in
  // order, and take a removed one out.
  void AddSingleTooltipExtraInsideArea(engine::SceneObject& object) override;
  void RemoveSingleTooltipExtraInsideArea(engine::SceneObject& object) override;
  std::vector<engine::SceneObject*> singleTooltipInsideObjects;
  // Notes the call and keeps the list object handed over.
  void SetTwinTooltipExtraInsideArea(std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> objects) override;
  std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> twinTooltipExtraInsideArea;
  bool IsTwinTooltipShow() override;
  void InputTwinTooltipEquipButton() override;
  void PlaceTwinTooltipRightPanel(const engine::Vector2& anchoredPosition) override;
  std::optional<engine::Vector2> lastTwinRightPanelPosition;
  // Notes the kind, the item's id (0 without) and the compare item's id,
  // and keeps the request.
  void ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) override;
  void ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) override;
  // Notes the item's id and the position, keeps the request (as
  // lastIconTooltip), the position and the inside objects.
  void ShowTwinTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position,
                         const std::vector<engine::Ref<engine::SceneObject>>& extraInsideObjects) override;
  std::optional<engine::Vector3> lastTwinPosition;
  // Notes the item's id and the position, keeps the request (as
  // lastIconTooltip) and the position.
  void ShowSingleTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position) override;
  std::optional<engine::Vector3> lastSinglePosition;
  std::vector<engine::Ref<engine::SceneObject>> lastTwinInsideObjects;
  // Notes the item's id and keeps the request; the twin tooltip shows.
  void ShowServantItemTwinTooltip(const ServantItemTooltipRequest& request) override;
  std::optional<ServantItemTooltipRequest> lastServantItemTooltip;

  // Note the panel's object, the item's id and the compared item's id (0
  // without), and keep the last detail request.
  void ShowItemDetailPanel(engine::SceneObject& panel, const ItemDetailPanelRequest& request) override;
  void ShowItemDetailPanelForMaking(engine::SceneObject& panel, std::shared_ptr<KVNFCopyClass::InvenItem> item) override;
  void ShowItemSinglePanel(engine::SceneObject& panel, std::shared_ptr<KVNFCopyClass::InvenItem> item) override;
  void ShowAbilityComparison(engine::SceneObject& row, const std::string& statNameKey, double value,
                             double comparedValue) override;
  std::optional<ItemDetailPanelRequest> lastDetailPanel;
  // Notes the row's key and the rarity.
  void ShowItemDropInfomationPanel(const GameItemData& itemData, int rarity) override;

  // Every grid tooltip asked for (answered as `gridTooltipOpens`).
  bool OpenGridTooltip(InventoryTooltipManager& manager, const GridTooltipRequest& request) override;
  std::vector<GridTooltipRequest> gridTooltips;
  bool gridTooltipOpens = true;
  std::optional<ItemIconTooltipRequest> lastIconTooltip;
  // Grid services: made when `makeGridServices` (a token object each),
  // recorded with their settings, equip mode and "all toggles off" action.
  std::shared_ptr<InventoryTooltipManager> CreateGridTooltipManager(int controlType,
                                                                    std::function<void()> toggleAllOff) override;
  void SetGridTooltipInvenType(InventoryTooltipManager& manager, int invenType) override;
  void SetGridTooltipPosition(InventoryTooltipManager& manager, const engine::Vector3& position) override;
  void SetGridTooltipSettings(InventoryTooltipManager& manager, const GridTooltipSettings& settings) override;
  int GridTooltipEquipMode(InventoryTooltipManager& manager) override;
  void SetGridTooltipEquipMode(InventoryTooltipManager& manager, int equipMode) override;
  void GridControlHideTooltip(InventoryTooltipManager& manager, int index, int selectedIndex, bool anyToggleOn) override;
  void HideGridTooltip(InventoryTooltipManager& manager) override;
  void HideAllGridTooltips(InventoryTooltipManager& manager) override;
  void CleanupGridTooltip(InventoryTooltipManager& manager) override;
  // A handler that notes ("GridTooltipEvent", type, id).
  std::function<void(int eventType, std::int64_t itemId)> GridTooltipEventHandler(
      InventoryTooltipManager& manager) override;
  bool makeGridServices = true;
  int gridEquipMode = 0;
  GridTooltipSettings gridSettings;
  std::function<void()> gridToggleAllOff;
  bool singleTooltipShown = false;
  bool twinTooltipShown = false;
  std::function<void()> singleTooltipEquipAction;
  // The monster tooltip: its calls noted, its shown state and its close
  // callback kept.
  std::function<void()> monsterTooltipClose;
  void ShowMonsterTooltip(int actorKey, const std::string& monsterSuid, const std::string& levelText,
                          bool isAttributeIcon, std::function<void()> onCloseEvent) override;
  void HideMonsterTooltip() override;
  void SetMonsterTooltipPosition(const engine::Vector3& position) override;
  void ReleaseMonsterTooltip() override;
};
