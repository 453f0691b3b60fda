#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/rows/ActorKlassType.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "services/ItemsFace.h"
#include "ui/widgets/itemicon/UIInvenItemAppendUIType.h"

class GameItemData;
class UIInvenItem;

namespace engine {
class Sprite;
class Transform;
class UiMaterial;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

// The view model of one item icon: what the icon is to show, as plain
// values. Each change-noticing setter stores a new value and raises the
// dirty flag of its aspect, so that the icon's deferred drawing draws only
// what changed and then lowers the flags. Main thread only.
class InvenItemContext {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using Row = std::shared_ptr<const GameItemData>;
  using ToggleListener = std::function<void(UIInvenItem*, bool)>;
  using DoubleClickListener = std::function<void(UIInvenItem*, int)>;
  using ClickListener = std::function<bool(UIInvenItem*, int, bool)>;
  using CloseListener = std::function<void(std::int64_t)>;

  // ---- shared and per-widget drawing state (kept by Reset) ----
  // Up and down arrows of the deferred arrow mark, one pair for every view
  // model; entries are none until someone fills them.
  static std::shared_ptr<std::array<engine::Ref<engine::Sprite>, 2>> StatusIconSprite;
  engine::Ref<engine::UiMaterial> InactivedMaterial;
  engine::Ref<engine::UiMaterial> GrayscaleMaterial;
  bool IsInit = false;
  std::string CurPartsDivisionIconImgName;
  std::string ItemEquipEmptyIcon;
  bool IsSyncLoadItemImage = false;
  std::string ItemImagePath;
  int InActiveLayer = -1;
  int RarityGradeValue = -1;

  // ---- stored for callers ----
  bool UseTooltip = false;
  engine::Ref<engine::Transform> TooltipParent;
  bool IsComparisonNeeded = false;
  ToggleListener ChangedValueEvent;
  DoubleClickListener OnDoubleClickInvenItemListener;
  ClickListener OnClickedInvenItemListener;
  CloseListener CloseBtnEvent;
  bool IsDestroy = false;

  // ---- what the icon shows ----
  std::int64_t ItemId = -1;
  Row ItemData;
  int Index = -1;
  int ItemKey = -1;
  int EquipSlotType = -1;
  std::string PartsDivisionType;
  int EnchantLevel = 0;
  int Tier = 0;
  int RarityGrade = -1;
  bool IsNewBadge = false;
  bool IsEquipStatus = false;
  bool IsActiveUI = true;
  ActorKlassType KlassType = ActorKlassType::None;
  bool IsLocked = false;
  std::string ItemIconPath;
  std::string EmptySlotIconPath;
  int EmptySlotType = -1;
  bool IsCheckIconActive = false;
  std::int64_t CheckIconCount = 1;
  bool IsOverFlowItemLayer = false;
  int AttributeValue = -1;
  std::string CountText;
  engine::Color CountTextColor = engine::Color::White();
  bool IsArrowIconActive = false;
  bool IsArrowUp = true;
  bool IsDoubleClickButtonActive = false;
  std::string DoubleClickButtonText;
  bool IsRedDot = false;
  int DisassembleLockState = 0;
  InvenItemIconPreset IconPreset = InvenItemIconPreset::None;
  bool IsToggleSelectFrame = false;
  bool IsToggleOn = false;
  bool IsToggleInteractable = true;
  engine::Ref<engine::UiMaterial> IconMaterial;
  bool IsOnlyViewIcon = false;
  bool IsBottomInfoActive = false;
  std::int64_t StockCount = 0;
  std::int64_t EquippedCount = 0;
  std::int64_t PrivateShopCount = 0;

  // ---- dirty flags ----
  bool IsDirty = false;
  bool IsPartsDivisionTypeDirty = false;
  bool IsEnchantLevelDirty = false;
  bool IsTierDirty = false;
  bool IsRarityGradeDirty = false;
  bool IsNewBadgeDirty = false;
  bool IsEquipStatusDirty = false;
  bool IsActiveUIDirty = false;
  bool IsItemIconPathDirty = false;
  bool IsEmptySlotIconPathDirty = false;
  bool IsCheckIconActiveDirty = false;
  bool IsOverFlowItemLayerDirty = false;
  bool IsAttributeValueDirty = false;
  bool IsCountTextDirty = false;
  bool IsArrowIconActiveDirty = false;
  bool IsDoubleClickButtonActiveDirty = false;
  bool IsRedDotDirty = false;
  bool IsDisassembleLockStateDirty = false;
  bool IsToggleStateDirty = false;
  bool IsIconMaterialDirty = false;
  bool IsBottomInfoActiveDirty = false;
  bool IsLockedDirty = false;

  // Appended parts already made for the widget (kept by Reset).
  UIInvenItemAppendUIType AppendUIType = UIInvenItemAppendUIType::NONE;

  // ---- the bound item (the property) ----
  const Item& InvenItem() const { return invenItem_; }
  // Binds the item; a present item with its item record also sets ItemId
  // and ItemKey, none leaves them. Raises no flag.
  void AssignInvenItem(Item item);

  // ---- change-noticing setters ----
  void SetInvenItem(Item invenItem);
  void SetPartsDivisionType(const std::string& partsDivisionType);
  void SetEnchantLevel(int level);
  void SetTier(int tier);
  void SetRarityGrade(int rarityGrade);
  void SetNewBadge(bool isNewBadge);
  void SetEquipStatus(bool isEquipStatus);
  void SetActiveUI(bool isActiveUI, ActorKlassType klassType);
  void SetLocked(bool isLocked);
  void SetItemIconPath(const std::string& iconPath);
  void SetEmptySlotIcon(const std::string& path, int slotType);
  void SetCheckIconActive(bool active, std::int64_t count);
  void SetOverFlowItemLayer(bool value);
  void SetAttributeValue(int attributeValue);
  // Without a colour the stored colour stays.
  void SetCountText(const std::string& text, std::optional<engine::Color> color = std::nullopt);
  void SetArrowIcon(bool active, bool up);
  void SetDoubleClickButton(bool active, const std::string& text);
  void SetRedDot(bool isRedDot);
  void SetDisassembleLockState(int lockState);
  void SetToggleState(bool isOn, bool isInteractable);
  void SetIconMaterial(engine::UiMaterial* material);
  void SetBottomInfoActive(bool active);
  void SetStockCount(std::int64_t stockCount, std::int64_t equippedCount);
  void SetPrivateShopCount(std::int64_t count);
  void SetIconPreset(InvenItemIconPreset preset);

  // ---- plain setters ----
  void SetUseTooltip(bool useTooltip, engine::Transform* tooltipParent, bool isComparisonNeeded);
  void SetDoubleClickListener(DoubleClickListener listener) { OnDoubleClickInvenItemListener = std::move(listener); }
  void SetToggleListener(ToggleListener listener) { ChangedValueEvent = std::move(listener); }

  void ClearDirtyFlags();
  void Reset();
  // Takes every shown value of `other` (not the widget's own drawing
  // state) and raises every aspect flag, so that Apply draws the copy.
  void Copy(const InvenItemContext* other);
  bool IsContainAppendUIType(UIInvenItemAppendUIType type) const {
    return UIInvenItemAppendUITypeExtension::IsConatin(AppendUIType, type);
  }
  void AddAppendUIType(UIInvenItemAppendUIType type) { AppendUIType = AppendUIType | type; }

  // ---- queries on the bound item and row ----
  bool HasInvenItem() const { return invenItem_ != nullptr; }
  bool HasItemData() const { return ItemData != nullptr; }
  bool IsEquipmentItem() const;
  bool IsStackableItem() const;
  bool IsTierableItem() const;
  std::int64_t GetItemCount() const;
  bool IsItemEquipped() const;
  int GetItemLockState() const;
  bool IsNewItem() const;
  std::string GetItemName() const;
  std::string GetItemIconPath() const;

  // Two colours count as equal when their squared distance is below the
  // engine's epsilon.
  static bool SameColor(const engine::Color& a, const engine::Color& b);

 private:
  void MarkDirty(bool& flag) {
    IsDirty = true;
    flag = true;
  }
  void CopyValuesFrom(const InvenItemContext& other);
  void MarkAllAspectsDirty();
  void SetAllFlags(bool value);

  Item invenItem_;
};
