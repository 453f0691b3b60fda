#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "features/tooltips/detail/ToolTipShortCutFlags.h"
#include "features/tooltips/detail/UIItemDetailTooltipAbilities.h"
#include "features/tooltips/detail/UIItemTooltipEventType.h"
#include "services/ITutorialDynamicItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

class GameStructureData;

namespace KVNF {
class sc_management_item_change_res;
}  // namespace KVNF

class UIIconTextButton;
class UIInvenItem;
class UIItemTooltipBaseItem;
class UIItemTooltipDyeColor;
class UIItemTooltipSymbolItem;

// One panel of item detail: icon, name, grade band and element, the
// capability symbols, the stat rows, the descriptive sections, the lock
// toggle, the sources button and the action and shortcut buttons that its
// owner switches on. Button presses go to the owner's event callback, after
// which the panel closes. Main thread only.
class UIItemDetailTooltipInvenPanel : public KVUI::UITemplateBehaviour<UIItemDetailTooltipInvenPanel>,
                                       public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find the item tooltip by (its item's key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_item_detail_tooltip";
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using EventCallback = std::function<void(UIItemTooltipEventType, std::int64_t itemId)>;
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/Tooltip/UIItemDetailTooltipInvenPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static constexpr const char* kLockQuestIcon = "UI/Mirel2/Inventory/tooltip_pop_lock_quest_icon.png";
  static constexpr const char* kLockIcon = "UI/Mirel2/Inventory/tooltip_pop_lock_icon.png";
  static constexpr const char* kLockOpenIcon = "UI/Mirel2/Inventory/tooltip_pop_lock_open_icon.png";
  static void BuildTemplate(engine::SceneObject& root);

  UIItemDetailTooltipInvenPanel();
  ~UIItemDetailTooltipInvenPanel() override;

  // ---- showing ----
  void Show(Item item, Item diffItem);
  void Show(Item item, InvenItemIconPreset preset);
  void Set(Item item, Item diffItem);
  void ShowForCollection(Item item);
  void SetForCollection(Item item);
  void SetForMaking(Item item);
  // The item name at x = 20 for equipment, 0 otherwise (y and z kept).
  void PlaceNameForMaking(const KVNFCopyClass::InvenItem& item);
  void ShowFusionCostumeResult(Item item);
  // A housing structure: the beauty points, the structure's icon with its
  // placement marks (wall or floor) and its size text in place of the item
  // icon and the buttons.
  void ShowStructureItem(const GameStructureData& db, Item item);
  void SetItem(Item item, Item diffItem);

  // ---- closing and state ----
  void Close();
  void CloseOnly();
  void Clear();
  void HideAllButtons();
  void HideAllShortCutButtons();
  void AlignButtons();
  bool IsAnyButtonShow() const;
  void SetHousingTooltipMode(bool on);
  void SetItemLockBtn(const KVNFCopyClass::InvenItem* item);
  void HideLeftPanelCloseButton();
  bool IsShow() const;
  int TargetLevel() const;
  void SetTargetLevel(int value) { targetLevel = value; }
  void SetCloseCallback(std::function<void()> action) { _closedCallback = std::move(action); }
  void SetLeftTooltipActive(std::function<void(bool)> action) { _diffTooltipFoldCallback = std::move(action); }
  void SetUpdateDisassembleLockStateCallback(std::function<void(std::int64_t, int)> action) {
    _OnUpdateDisassembleLockState = std::move(action);
  }
  void SetEventCallBack(EventCallback action) { _eventCallBack = std::move(action); }
  void SetAnchoredPosition(engine::Vector2 position);
  void MoveAnchoredPosition(engine::Vector2 delta);
  // The shown item's key for value type KEY_INT (1); else -1 (a tutorial
  // step may point at the tooltip of a given item).
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  void OnClickFoldButton();
  void OnClickDropItemBtn();

  // ---- actions (set after Clear and SetItem) ----
  void SetEquipButton_new();
  void SetUnEquipButton_new();
  void SetChoiceButton_new(bool isInteractable);
  void SetCancelButton();
  void SetOKButton_new();
  void SetDisassembleButton(bool isLock);
  void SetMoveButton();
  void OnClickEquipButton();
  void OnClickUnEquipButton();
  void SetShortCutButtons(ToolTipShortCutFlags::FLAG_USE_BUTTON_TYPE flag, std::function<void()> clickEvent);
  void DisableOverFlowItem(bool value);
  void OnClickItemLockBtn();
  void OnResponseLockItemList(const KVNF::sc_management_item_change_res& msg);
  void ShortCutToExchange();
  void ShortCutToPictorial();
  void ShortCutToCollection();
  void ShortCutToEnchant();
  void ShowContentMapMessage(const std::string& contentsType);
  // Whether the item may be equipped as the inventory screen shows it.
  bool IsPossibleEquipWeapon(const KVNFCopyClass::InvenItem& item) const;

  // ---- the stat rows ----
  void SetAbility(const KVNFCopyClass::InvenItem& item);
  void SetDummyAbility(const KVNFCopyClass::InvenItem& item);
  void SetDiffItem(Item diffItem, const KVNFCopyClass::InvenItem& item);
  UIItemDetailTooltipAbilities& Abilities() { return _abilities; }

  // ---- template references ----
  engine::Ref<UIInvenItem> _uiViewItemIcon;
  engine::Ref<engine::Image> _acTitleGradeBg;
  engine::Ref<engine::Text> acTitle;
  engine::Ref<engine::SceneObject> acItemPanel;
  engine::Ref<engine::Image> acAttribute;
  engine::Ref<engine::Text> acItemNameText;
  engine::Ref<engine::Button> _foldButton;
  engine::Ref<engine::Text> _foldButtonText;
  engine::Ref<engine::SceneObject> _openArrow;
  engine::Ref<engine::SceneObject> _closeArrow;
  engine::Ref<engine::Button> acCloseButton;
  engine::Ref<UIIconTextButton> acDisassembleButton;
  engine::Ref<engine::SceneObject> acDisassembleLockObj;
  engine::Ref<UIIconTextButton> acEquipButton;
  engine::Ref<UIIconTextButton> acUnequipButton;
  engine::Ref<UIIconTextButton> acUseButton;
  engine::Ref<UIIconTextButton> acCancelButton;
  engine::Ref<UIIconTextButton> acMoveButton;
  engine::Ref<engine::SceneObject> acButtonArea;
  engine::Ref<UIIconTextButton> acDropItemButton;
  engine::Ref<engine::Button> acItemLockButton;
  engine::Ref<engine::Image> acLockImg;
  engine::Ref<engine::SceneObject> content;
  engine::Ref<UIItemTooltipBaseItem> acDescItem;
  engine::Ref<UIItemTooltipBaseItem> acSkillItem;
  engine::Ref<UIItemTooltipBaseItem> acCollectionItem;
  engine::Ref<UIItemTooltipBaseItem> acCosmeticItem;
  engine::Ref<UIItemTooltipBaseItem> acEquipSetEffectItem;
  engine::Ref<engine::SceneObject> acShortCutButtonLayout;
  engine::Ref<engine::Button> acShortCutExchange;
  engine::Ref<engine::Text> acShortCutExchangeText;
  engine::Ref<engine::SceneObject> acShortCutExchangeContentLock;
  engine::Ref<engine::Button> acShortCutPictorial;
  engine::Ref<engine::Text> acShortCutPictorialText;
  engine::Ref<engine::SceneObject> acShortCutPictorialContentLock;
  engine::Ref<engine::Button> acShortCutCollection;
  engine::Ref<engine::Text> acShortCutCollectionText;
  engine::Ref<engine::SceneObject> acShortCutCollectionContentLock;
  engine::Ref<engine::Button> acShortCutEnchant;
  engine::Ref<engine::Text> acShortCutEnchantText;
  engine::Ref<engine::SceneObject> acShortCutEnchantContentLock;
  engine::Ref<engine::SceneObject> BatchPoint;
  engine::Ref<engine::Text> BatchPointText;
  engine::Ref<engine::Text> BatchPointTitleText;
  engine::Ref<engine::SceneObject> HousingStructureIcon;
  engine::Ref<engine::Image> StructureIcon;
  engine::Ref<engine::Text> StructureSizeText;
  engine::Ref<engine::Image> Bottom;
  engine::Ref<engine::Image> Side;
  engine::Ref<engine::Image> Land;
  UIItemTooltipShowType _showType = UIItemTooltipShowType::Default;

  // ---- state the owner sets ----
  bool isAutoClose = false;
  bool bShowLockImg = false;
  int lockItemInvenType = Define::Inventory::kCharInven;
  bool bForceDisableBtn = false;
  bool bOverFlowItem = false;
  bool bShowRequireLv = true;
  bool bAutoFolding = false;
  // The lock image's colour while the toggle is disabled (half transparent).
  engine::Color _disabledColor{1.0f, 1.0f, 1.0f, 0.5f};

  const Item& curItem() const { return _curItem; }
  const Item& diffInvenItem() const { return _diffInvenItem; }
  std::int64_t itemInstanceID() const { return _itemInstanceID; }
  int itemRequireLevel() const { return _itemRequireLevel; }
  const std::vector<UIItemTooltipSymbolItem*>& symbols() const { return _symbols; }
  UIItemTooltipDyeColor* dyeSection() const;
  engine::Sprite* itemLockSprite() const;
  engine::Sprite* itemUnLockSprte() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using SpriteSet = std::vector<engine::Ref<engine::Sprite>>;
  void InitControl();
  void HideAllContents();
  void FillHeader(const KVNFCopyClass::InvenItem& item);
  void SetGradeBand(int rarity);
  void SetSymbols(const KVNFCopyClass::InvenItem& item);
  void SetStructure(const GameStructureData& db, const KVNFCopyClass::InvenItem& item);
  std::string StructureSizeLabel(const GameStructureData& db, bool walldeco) const;
  void SetDyeColor(const KVNFCopyClass::InvenItem& item, bool hasModel, int dyeCount);
  void ShowLockSprite(engine::Sprite* sprite, bool locked);
  void LoadSprites(SpriteSet& set, const std::vector<std::string>& paths, std::function<void()> onLoaded);
  static bool IsLoaded(const SpriteSet& set, std::size_t size);
  void SetFoldArrows(bool shown);
  void ResetState();
  UIIconTextButton* PrepareButton(const engine::Ref<UIIconTextButton>& ref, bool overflowStep);
  void ReportAndClose(UIItemTooltipEventType type);
  void OnClickDisassemble();
  void SendLock(const ItemChangeRequest& req);
  void SetShortCut(engine::Button* button, engine::Text* label, engine::SceneObject* lock, const char* contentType,
                   const std::string& text, bool enabled, void (UIItemDetailTooltipInvenPanel::*route)());
  // Leaves the tooltip for a shortcut's target and runs `open`: at once, or
  // 10 ms after closing the contents shown under the top bar.
  void LeaveForShortCut(const engine::Ref<engine::SceneObject>& lock, const char* contentType,
                        std::function<void()> open);
  bool _disassembleLocked = false;
  // Counts the settings of the unequip button's place: the icon of an unequip
  // button lands only while that button still stands there.
  unsigned unequipIconLoad_ = 0;
  void ReleaseDye();
  bool IsPointerOutside(engine::Vector2 point) const;

  bool _isInit = false;
  Item _curItem;
  Item _diffInvenItem;
  std::int64_t _itemInstanceID = -1;
  int _itemRequireLevel = 0;
  int targetLevel = 0;
  engine::Ref<UIItemTooltipDyeColor> _uiTooltipDyeColor;
  engine::Ref<engine::Sprite> _itemLockSprite;
  engine::Ref<engine::Sprite> _itemUnLockSprte;
  SpriteSet classes;
  SpriteSet gradeBgs;
  std::vector<UIItemTooltipSymbolItem*> _symbols;
  UIItemDetailTooltipAbilities _abilities;
  std::function<void()> _closedCallback;
  EventCallback _eventCallBack;
  std::function<void(std::int64_t, int)> _OnUpdateDisassembleLockState;
  std::function<void(bool)> _diffTooltipFoldCallback;
  std::function<void()> ShortCutCallback;
  std::uint64_t _guid = 0;
  static std::vector<std::uint64_t> _lstGUID;
  static std::uint64_t _nextGuid;

};
