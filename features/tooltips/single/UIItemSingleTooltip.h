/*
 * Declares a pooled popup view that can be opened on two kinds of subject: an inventory item, held
 * by shared pointer, or a bare master data row. Each Show overload takes one of these, and the
 * private helpers take the item as a pointer next to the row, so both forms can run through the
 * same drawing steps. A caller fills in the buttons and the position through the setters, which
 * are separate calls from Show. Closing has two ways out that differ in whether CloseCallback
 * runs, so the choice between Hide and HideOnly matters to whoever set it.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipEventType.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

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
class GameItemData;
class UIIconTextButton;
class UIItemTooltipAbilityItem;
class UIItemTooltipSymbolItem;

// The single item tooltip's view: the item's icon, name, description,
// level rows and capability symbols, the quest-lock button, the sources
// button, up to four action buttons and the three short-cut buttons. A
// touch outside it (and outside the objects that count as inside) closes
// it with its close callback.
class UIItemSingleTooltip : public Core::UI::BaseUIView<UIItemSingleTooltip>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/Tooltip/UIItemSingleTooltip";
  static constexpr const char* kBuilder = "UIItemSingleTooltip";
  static constexpr const char* kLockQuestIcon = "UI/Mirel2/Inventory/tooltip_pop_lock_quest_icon.png";
  // The format pads the number to two digits, so grade 3 gives a path ending in top03.png and
  // grade 12 one ending in top12.png.
  static constexpr const char* kGradeBgFormat = "UI/Mirel2/Inventory/UI_Equip_info_pop_top{:02}.png";
  static constexpr int kExchangeContents = 147;
  static constexpr int kPictorialContents = 61;
  static constexpr int kCollectionContents = 128;
  // The view name given here is spelled the same as kBuilder and as the last part of
  // kTemplatePath, so a rename has to touch all three.
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIItemSingleTooltip",
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The item comes as a shared pointer of the type curItem has, so a copy kept there holds the
  // item alive for as long as the tooltip refers to it.
  void Show(std::shared_ptr<KVNFCopyClass::InvenItem> item);
  void Show(const GameItemData& itemData);
  void ShowResourceView(const GameItemData& itemData);
  void SetUseButton(const std::string& title, std::function<void()> action);
  void SetEquipButton(const std::string& title, std::function<void()> action);
  void SetMoveButton(const std::string& title, std::function<void()> action);
  void SetDisassembleButton(const std::string& title, std::function<void()> action, bool isLock);
  // One clickEvent is taken for the whole set of short-cut buttons, not one for each button.
  void SetShortCutButtons(unsigned flag, std::function<void()> clickEvent);
  void HideShortCutButtons();
  void SetTooltipPosition(const engine::Vector3& position);
  // Runs and forgets the close callback, then closes.
  void Hide() override;
  // Closes without the close callback.
  void HideOnly();
  bool IsShow() const override;
  void OnClickItemLockBtn();
  void OnClickDropItemButton();

  // ---- template references ----
  engine::Ref<engine::Image> _acTitleGradeBg;
  engine::Ref<engine::Text> acNameText;
  engine::Ref<engine::Text> acDescText;
  engine::Ref<engine::SceneObject> acUIInvenItem;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::SceneObject> acItemPanel;
  engine::Ref<engine::SceneObject> acTextBox;
  engine::Ref<UIIconTextButton> acDisassembleButton;
  engine::Ref<engine::SceneObject> acDisassembleLockObj;
  engine::Ref<UIIconTextButton> acUseButton;
  engine::Ref<UIIconTextButton> acEquipButton;
  engine::Ref<UIIconTextButton> acMoveButton;
  engine::Ref<engine::SceneObject> acButtonArea;
  engine::Ref<engine::Button> acDropItemButton;
  engine::Ref<engine::SceneObject> _lock;
  engine::Ref<engine::SceneObject> acItemLock;
  engine::Ref<engine::Button> acItemLockButton;
  engine::Ref<engine::Image> acLockImg;
  engine::Ref<engine::SceneObject> acLevelItems;
  engine::Ref<engine::Text> acItemInfoText;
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
  UIItemTooltipShowType _showType = UIItemTooltipShowType::Default;

  // ---- run-time state ----
  std::vector<engine::Ref<UIItemTooltipSymbolItem>> symbols;
  std::vector<engine::Ref<UIItemTooltipAbilityItem>> _itemLevels;
  std::shared_ptr<KVNFCopyClass::InvenItem> curItem;
  engine::Ref<engine::Sprite> itemLockSprite;
  // The loaded lock icon goes back to the asset loader.
  void ReleaseLockSprite();
  std::vector<engine::Ref<engine::Sprite>> gradeBgs;
  std::function<void()> CloseCallback;
  int itemRequireLevel = 0;
  std::function<void()> ShortCutCallback;
  bool isAutoClose = false;
  bool isShowRequireLv = true;
  // Null until somebody sets it, so it has to be tested before it is walked. The vector is shared,
  // not copied: an object added later through another holder of the pointer counts for this view
  // too.
  std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> extraInsideArea;

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Tells the three short-cut buttons apart, so that wiring, running, the content lock and the
  // contents number can each be one function with a parameter. A new value here needs an answer in
  // all of those functions.
  enum class ShortCut { Exchange, Pictorial, Collection };

  void InitOnce();
  // The steps every form from a row starts with: cleared, on top, shown, its icon.
  void OpenForRow(const GameItemData& itemData);
  void ClearOption();
  void ShowIcon(const KVNFCopyClass::InvenItem* item, const GameItemData* data);
  void ShowSymbols(bool tradeable, const GameItemData& data);
  void SetLevelRows(const KVNFCopyClass::InvenItem* item, const GameItemData& data);
  void SetTexts(const GameItemData& data, const std::string& dropText);
  void SetItemLockBtn(const KVNFCopyClass::InvenItem* item);
  void SetTitleGradeBg();
  void ApplyGradeBg();
  void ClearButtons();
  void SetActionButton(const engine::Ref<UIIconTextButton>& button, const std::string& title,
                       std::function<void()> action, bool levelGated);
  void OnClickDisassemble(const std::function<void()>& action);
  void WireShortCut(const engine::Ref<engine::Button>& button, ShortCut which, bool pressable);
  void RunShortCut(ShortCut which);
  const engine::SceneObject* ContentLockOf(ShortCut which) const;
  static int ContentsOf(ShortCut which);
  static int LocalPlayerLevel();

  bool _isInit = false;
  bool _gradeLoading = false;
  // Shared ownership keeps the row alive after the caller's reference has gone, and the const
  // keeps the view from changing data that others may hold.
  std::shared_ptr<const GameItemData> _shownData;
  // The icon shows an inventory item (its rarity goes with the sources),
  // not a master data row.
  bool _shownItem = false;
};
