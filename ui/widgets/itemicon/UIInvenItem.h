#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/ActorKlassType.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "services/ITutorialDynamicItem.h"
#include "services/ItemCoolTimer.h"
#include "services/ItemsFace.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/itemicon/InvenItemContext.h"
#include "ui/widgets/itemicon/UIInvenItemAppendUIType.h"

class GameItemData;
class GameFixRewardItem;
class UIItemAttributeFX;
class UIItemCoolTime;

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class Toggle;
class Transform;
class UiMaterial;
}  // namespace engine

namespace KVNF {
class InvenItem;
}

namespace KVNFCopyClass {
class InvenItem;
}

// The square item icon of every item list and item view: the item's icon,
// rarity frame, tier and enchant texts, counts, item-type and attribute
// icons and its marks (equip, new, locks, greyed, overflow, check, arrow,
// red dot), a double-click button and a cool-time display. Its own object
// carries a toggle, the click surface: each change calls the screen's
// listeners and may open the item tooltip.
//
// Two ways to set it up: the immediate operations draw at once; the
// deferred ones write into the view model (Context) and Apply draws what
// changed. Every template part may be absent and is then skipped. Main
// thread only.
class UIInvenItem : public KVUI::UITemplateBehaviour<UIInvenItem>, public ItemCoolTimer, public ITutorialDynamicItem {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using Row = std::shared_ptr<const GameItemData>;
  // (icon, index, new toggle state) -> whether the icon may open its tooltip.
  using OnClickedInvenItemListener = std::function<bool(UIInvenItem*, int, bool)>;
  using ToggleListener = std::function<void(UIInvenItem*, bool)>;
  using DoubleClickListener = std::function<void(UIInvenItem*, int)>;

  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIInvenItem";
  static constexpr const char* kCloseBtnTemplatePath =
      "GUI/Templates/Inventory/InventoryParts/UIInvenItem_CloseBtn.template";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }

  // ---- template parts ----
  engine::Ref<engine::RichTextLabel> _richTextLabelSelectCount;
  engine::Ref<engine::SceneObject> _sceneObjectRedDot;
  engine::Ref<engine::SceneObject> _root;
  MirelImage itemIconImg;
  engine::Ref<engine::Transform> enchantEffectParent;
  engine::Ref<engine::Image> rarityGradeImg;
  engine::Ref<engine::Image> itemIconCoverImg;
  MirelImage itemEquipEmptyIconImg;
  engine::Ref<engine::SceneObject> lockedSlotIcon;
  engine::Ref<engine::Image> overFlowItemLayerBackImg;
  engine::Ref<engine::Image> overFlowItemLayerImg;
  engine::Ref<engine::Image> newBadgeImg;
  engine::Ref<engine::Image> arrowIconImg;
  engine::Ref<engine::Image> itemStatusImg;
  engine::Ref<engine::SceneObject> disAsembleLockedIcon;
  engine::Ref<engine::SceneObject> disAsembleQuestLockedIcon;
  engine::Ref<engine::Image> checkIconBackImg;
  engine::Ref<engine::Image> checkIconImg;
  engine::Ref<engine::SceneObject> bottomInfo;
  engine::Ref<engine::Image> starIconImg;
  engine::Ref<engine::RichTextLabel> elvText;
  engine::Ref<engine::RichTextLabel> countText;
  engine::Ref<engine::RichTextLabel> starLevelText;
  engine::Ref<engine::RichTextLabel> stockCountText;
  engine::Ref<UIItemAttributeFX> _uiItemAttributeFX;
  engine::Ref<engine::Image> inactiveLayerImg;
  engine::Ref<UIItemCoolTime> _uiItemCoolTime;
  engine::Ref<engine::Image> partsDivisionBackImg;
  MirelImage partsDivisionIconImg;
  engine::Ref<engine::Image> attributeIconImg;
  MirelImage genderLockMImg;
  MirelImage genderLockWImg;
  engine::Ref<engine::Button> doubleClickButton;
  engine::Ref<engine::RichTextLabel> doubleClickText;
  std::vector<engine::Ref<engine::Transform>> _appendUITransforms;
  UIInvenItemAppendUIType _appendUIType = UIInvenItemAppendUIType::NONE;

  // Preset last drawn.
  InvenItemIconPreset m_curIconPreset = InvenItemIconPreset::None;
  // Slot index set by the owning list.
  int Index = -1;
  // The click listener the owning screen sets.
  OnClickedInvenItemListener onClickedInvenItemListener;

  // The widget on `object`, built there from its template on first use
  // (UIInvenItemTemplate).
  static UIInvenItem* GetOrBuild(engine::SceneObject& object);

  // ---- binding and clearing ----
  UIInvenItem* SetData(Item invenItem, InvenItemIconPreset preset, bool bNotice, bool is_lock);
  void SetItemData(Row data);
  void SetItemData(int itemKey, int tier, int rarity);
  void SetItemData(int itemKey, int tier, int rarity, int enchantLv, int attribute);
  void SetData(const GameFixRewardItem& fixRewardItem);
  void SetData(int tier, int rarity, int enchantLv, int attribute);
  void InitSlot(bool isLock);
  void SetUIEmpty(bool value);
  void SetInvenitemData(const KVNFCopyClass::InvenItem& invenItem);
  void SetInvenitemData(const KVNF::InvenItem& invenItem);
  void InitControl();
  // Sets the widget up again with the parts its template has set since it
  // woke.
  void RebindParts();

  const Item& InvenItem() const { return m_InvenItem; }
  const Row& gameItemData() const { return m_ItemData; }
  engine::Transform* RootTransform() const;
  bool IsReddot() const;
  InvenItemContext& Context();
  bool IsInitContext() const { return _context != nullptr; }
  bool isOn() const;
  // Raises the toggle's change event.
  void SetisOn(bool value);
  engine::Toggle* Toggle();

  // ---- drawing ----
  void SetItemIcon(const std::string& iconPath, bool bNotice = false);
  void SetPartsDivisionType(const GameItemData* gameItemData);
  static std::string PartsDivisionPath(const GameItemData* gameItemData);
  void SetEmptySlotIcon(const std::string& path, int slotType);
  void SetEnableItemIconImg(bool value);
  void ActiveRarity(int rarity);
  void SetItemIconCover(bool value);
  void SetItemIconCoverImg(engine::Sprite* sprite);
  void SetEnchantLevelAndTier(int elv, int tier, bool showLvStr);
  void SetEnchantLevelAndTier();
  void SetStarTier(int tier);
  void SetEnchantLevel(int level, bool showLvStr);
  void SetActiveBottomInfo(bool value);
  void SetAttributeIcon(int attributeValue);
  void SetAttributeIcon();
  void ActiveEquipStatus();
  void ActiveNewStatusLabel();
  void ActiveDisassembleLock(int lockState);
  void SetDisassembleLock();
  void ActiveOverFlowItemLayer(bool value);
  void ActiveCheckIcon(bool value, std::int64_t count);
  void SetViewCheck(bool active) { ActiveCheckIcon(active, 1); }
  void SetArrowIcon(bool value, bool up);
  void SetViewArrow(bool is_view);
  void SetArrowUp(bool is_up);
  void SetUIActive(bool value, ActorKlassType klassType);
  void SetIconMaterial(engine::UiMaterial* mat);
  void SetOnlyViewIcon(bool value);
  void SetReddot(bool is_reddot);
  void ActiveDoubleClickButton(bool value, const std::string& text);
  void ActiveDoubleClickButtonByKey(bool value, const std::string& key);
  void SetInvenItemCount(std::int64_t count, bool diffView);
  void ActiveCountText(bool active, bool diffView);
  void SetCountText(const std::string& text);
  void SetCountTextColor(const engine::Color& color);
  void SetStockCount();
  void SetPrivateShopCount(std::int64_t count);
  void PlayRewardEffect();
  // Forwarded to the attribute effects, when the template has them.
  void PlayLoopFX(int attribute);
  void StopLoopFX();
  void PlayGlowFX(int attribute);
  void StopGlowFX();

  // ---- presets ----
  void SetPreset(InvenItemIconPreset preset);

  // ---- deferred set-up: builders write into the view model, Apply draws ----
  UIInvenItem* Set2(Item invenItem);
  UIInvenItem* SetItemData2(Row itemData);
  UIInvenItem* SetItemKey2(int itemKey);
  UIInvenItem* SetItemData2(int itemKey, int tier, int rarity, int enchantLv, int attribute);
  UIInvenItem* SetEnchantLevel2(int level);
  UIInvenItem* SetTier2(int tier);
  // The rarity index itself.
  UIInvenItem* SetRarityGrade2(int rarity);
  UIInvenItem* SetNewStatusLabel2(bool isNew);
  UIInvenItem* SetEquipStatus2(bool isEquipped);
  UIInvenItem* SetLocked2(bool isLocked);
  UIInvenItem* SetRedDot2(bool isRedDot);
  UIInvenItem* SetUIActive2(bool value, ActorKlassType klassType);
  UIInvenItem* SetItemIcon2(const std::string& iconPath, bool bNotice = false);
  UIInvenItem* SetEmptySlotIcon2(const std::string& path, int slotType);
  UIInvenItem* SetCheckIcon2(bool active, std::int64_t count);
  UIInvenItem* SetOverFlowItemLayer2(bool value);
  // -1 with a bound item takes the item's attribute.
  UIInvenItem* SetAttributeIcon2(int attributeValue);
  UIInvenItem* SetCountText2(const std::string& text, std::optional<engine::Color> color = std::nullopt);
  UIInvenItem* SetClickedInvenItemListener2(OnClickedInvenItemListener listener);
  UIInvenItem* SetArrowIcon2(bool active, bool up);
  UIInvenItem* SetDoubleClickButton2(bool active, const std::string& text);
  UIInvenItem* SetDisassembleLock2(int lockState);
  UIInvenItem* SetToggleState(bool isOn, bool isInteractable);
  UIInvenItem* SetIconMaterial2(engine::UiMaterial* material);
  UIInvenItem* SetStockCount(std::int64_t stockCount, std::int64_t equippedCount);
  UIInvenItem* SetPrivateShopCount2(std::int64_t count);
  UIInvenItem* SetPreset2(InvenItemIconPreset preset);
  UIInvenItem* SetPartsDivision(const GameItemData* gameItemData);
  UIInvenItem* SetUseTooltip2(bool isActive, engine::Transform* parent, bool is_comparison_needed);
  UIInvenItem* AddDoubleClickListener2(DoubleClickListener action);
  UIInvenItem* AddToggleListener2(ToggleListener toggle_change);
  UIInvenItem* SetSyncLoadItemImage(bool value);
  UIInvenItem* SetCloseBtnEvent(std::function<void(std::int64_t)> closeBtnEvent);
  UIInvenItem* SetAppendUIType(UIInvenItemAppendUIType appendUIType);
  // Shorthands that set and draw at once.
  UIInvenItem* ActiveOverFlowItemLayer2(bool value);
  UIInvenItem* ActiveDoubleClickButton2(bool value, const std::string& text = std::string());
  UIInvenItem* SetViewCheck2(bool active);
  UIInvenItem* ActiveCheckIcon2(bool value, std::int64_t count);
  UIInvenItem* ActiveDisassembleLock2(int lockState);
  // Does nothing: the deferred count comes from the preset.
  UIInvenItem* SetInvenItemCount2(std::int64_t count, bool diffView);
  // Resets the view model (drawn by the next Apply).
  void InitSlot2(bool isLock);
  // Draws the preset and every aspect that changed, then lowers the flags;
  // nothing without a change.
  UIInvenItem* Apply();

  // ---- queries ----
  bool IsLockedItem() const;
  static bool IsLockedItem(const KVNF::InvenItem& invenItem);

  // ---- interaction ----
  void AddToggleListener(ToggleListener toggle_change) { _changedValueEvent = std::move(toggle_change); }
  void AddDoubleClickListener(DoubleClickListener action) { _onDoubleClickInvenItemListener = std::move(action); }
  void SetIsOnWithoutNotify(bool value);
  UIInvenItem* SetUseTooltip(bool isActive, engine::Transform* parent, bool is_comparison_needed);
  bool UseTooltip() const { return _useTooltip; }
  void OnClickedInvenItem(UIInvenItem* uiInvenItem, int index, bool value);
  void OpenTooltip(bool value);
  void OpenTooltip(bool value, int shortCutFlag, std::function<void()> shortCutEvent);
  void SetOpenTooltip(bool value, int shortCutFlag, std::function<void()> shortCutEvent);
  void OnDoubleClickInvenItemButton();

  // ---- cool time and tutorial ----
  virtual bool IsCanPlayCoolTime(const MirelItemCoolTimeData& itemCoolTimeData) override;
  virtual void PlayCoolTime(float curTime, float targetTime) override;
  // The tutorial target search finds the icon through this: its index and
  // item key under "d_inventory_item", its equip slot under the equip part
  // tags.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Item m_InvenItem;
  Row m_ItemData;
  int _itemKey = -1;

 private:
  friend class UIInvenItemPresets;

  void OnToggleValueChanged(bool value);
  // Starts the high-enchant effect for items of level 12 and up, stops a
  // playing one otherwise.
  void CheckHighEnchantEffect();
  void CheckHighEnchantEffect(const Item& item);
  static bool IsEquippedByRule(const KVNFCopyClass::InvenItem& item);
  void DrawEquipStatus(const Item& item);
  void DrawCheckIcon(bool value, std::int64_t count, const Item& item);
  void DrawInvenItemCount(const Item& item, std::int64_t count, bool diffView);
  void DrawStockCount(const Item& item);
  // The deferred drawing.
  void ApplyItemIcon();
  void ApplyPartsDivision();
  void ApplyEnchantLevel();
  void ApplyTier();
  void ApplyRarity();
  void ApplyNewBadge();
  void ApplyActiveLook();
  void ApplyEmptySlotIcon();
  void ApplyAttribute();
  void ApplyCountText();
  void ApplyArrow();
  void ApplyToggleState();
  void ApplyLockedSlot();
  void ApplyAppendUI();
  void AttachCloseButton(engine::SceneObject& object);
  void LoadMirelImage(MirelImage& image, const std::string& path, bool sync);
  void StopHighEnchantEffect();
  // The toggle, when the one-time set-up has found one.
  engine::Toggle* ToggleButton() const;
  void SetToggleInteractable(bool value);
  void SetRaritySprites(int rarity, bool stone);
  void ShowRarity(int rarity, bool stone);
  void HideRarity();
  bool IsStoneRow() const;
  bool IsEquipmentForAttribute() const;
  void ShowAttributeSprite(int value);
  void HideAttributeIcon();
  void ShowClassMark(ActorKlassType klassType);
  void ShowGreyedLayer();
  void LoadSpriteInto(engine::Ref<engine::Image> image, const std::string& path, std::function<void(engine::Image&)> onArrival);
  void RefreshCoolTime();
  void HideObject(const engine::Ref<engine::SceneObject>& object);
  std::shared_ptr<KVNFCopyClass::InvenItem> FindEquippedOfSameSlot() const;

  static std::shared_ptr<std::array<engine::Ref<engine::Sprite>, 2>> statusIconSprite;

  engine::Ref<engine::UiMaterial> _inactivedMaterial;
  engine::Ref<engine::Toggle> _ToggleButton;
  bool _isInit = false;
  int _rarityGrade = -1;
  bool _isSMStone = false;
  bool _useTooltip = false;
  engine::Ref<engine::Transform> _tooltipParent;
  bool _isComparisonNeeded = false;
  ToggleListener _changedValueEvent;
  DoubleClickListener _onDoubleClickInvenItemListener;
  int _equipSlotType = -1;
  bool _isDestroy = false;
  bool isShowExtraEffect = false;
  bool coolTimeRegistered_ = false;
  std::unique_ptr<InvenItemContext> _context;
  // The widget's life, for late sprite results.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};
