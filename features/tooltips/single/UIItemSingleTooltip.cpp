/*
 * Builds and runs the one item tooltip view that is reused for each opening. A Show call first
 * resets what the last opening left, then fills icon, symbols, level rows and texts, and ends by
 * hiding the action and shortcut buttons; callers must therefore add buttons after Show. The
 * button setters read curItem and itemRequireLevel, which Show has just set. Closing goes either
 * through Hide, which runs the close callback once, or through HideOnly, which does not, and
 * disabling the view drops curItem. Code that still needs the item after closing has to copy it
 * first.
 */
#include "features/tooltips/single/UIItemSingleTooltip.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameQuestData.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tooltips/ItemEnable.h"
#include "features/tooltips/detail/ToolTipShortCutFlags.h"
#include "features/tooltips/detail/TooltipShortCutRoutes.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/detail/UIItemTooltipSymbolItem.h"
#include "features/tooltips/detail/TooltipTouch.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "ui/framework/ElementOutsideClick.h"

namespace {

// The property SetLevelRows reads the item's own level from.
constexpr int kItemLevelProperty = 18;
constexpr int kSymbolCount = 4;
// SetLevelRows addresses the rows by fixed position, 0 for the item level and 1 for the required
// level, so with fewer than two rows the required level is not shown.
constexpr int kLevelRowCount = 2;
// Serves both as the number of background sprites to load and as the highest rarity that has its
// own background.
constexpr int kGradeCount = 5;
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Creates the object tree and stores the references the rest of the class works through. No
// listeners are attached here; InitOnce does that on the first opening.
void UIItemSingleTooltip::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({440.0f, 620.0f});
  root.AddComponent<engine::Image>();
  auto* view = root.AddComponent<UIItemSingleTooltip>();
  engine::Transform* at = root.transform();
  view->_acTitleGradeBg = UiParts::Image(at, "TitleGradeBg", {440, 90}, {0, 265});
  view->acUIInvenItem = UiParts::Rect(at, "UIInvenItem", {80, 80}, {-160, 240});
  view->acNameText = UiParts::MarkupLabel(at, "NameText", {300, 40}, {50, 260});
  view->CloseBtn = UiParts::ShadedButton(at, "CloseBtn", {40, 40}, {195, 285});
  view->acItemPanel = UiParts::Rect(at, "ItemPanel", {300, 50}, {50, 215});
  // Symbols are spaced 70 apart from the left, at x = -110, -40, 30 and 100.
  for (int i = 0; i < kSymbolCount; ++i) {
    UIItemTooltipSymbolItem::Build(view->acItemPanel->transform(), "UIItemTooltipSymbolItem",
                                   {-110.0f + 70.0f * static_cast<float>(i), 0});
  }
  view->_lock = UiParts::Rect(at, "Lock", {80, 30}, {-160, 185});
  view->acItemLock = UiParts::Rect(at, "ItemLock", {48, 48}, {170, 215});
  view->acItemLockButton = UiParts::ShadedButton(view->acItemLock->transform(), "ItemLockButton", {48, 48});
  view->acLockImg = UiParts::Image(view->acItemLockButton->transform(), "LockImg", {40, 40});
  view->acLevelItems = UiParts::Rect(at, "LevelItems", {400, 80}, {0, 140});
  // Rows run downwards 40 apart, at y = 20 and y = -20.
  for (int i = 0; i < kLevelRowCount; ++i) {
    engine::SceneObject* row = UIItemTooltipAbilityItem::Build(view->acLevelItems->transform());
    engine::RectTransform::Of(row)->SetAnchoredPosition({0, 20.0f - 40.0f * static_cast<float>(i)});
  }
  view->acItemInfoText = UiParts::MarkupLabel(at, "ItemInfoText", {400, 30}, {0, 85});
  view->acTextBox = UiParts::Rect(at, "TextBox", {400, 150}, {0, 0});
  view->acDescText = UiParts::MarkupLabel(view->acTextBox->transform(), "DescText", {400, 150});
  view->acDropItemButton = UiParts::ShadedButton(at, "DropItemButton", {160, 40}, {-110, -100});
  view->acShortCutButtonLayout = UiParts::Rect(at, "ShortCutButtonLayout", {420, 50}, {0, -160});
  engine::Transform* shortCuts = view->acShortCutButtonLayout->transform();
  // Builds one shortcut button with its caption and a lock of the same size over it. Both are
  // children of the button, so they hide with it.
  const auto shortCut = [shortCuts](const char* name, float x, engine::Ref<engine::Button>& button,
                                    engine::Ref<engine::Text>& label, engine::Ref<engine::SceneObject>& lock) {
    button = UiParts::ShadedButton(shortCuts, name, {130, 44}, {x, 0});
    label = UiParts::MarkupLabel(button->transform(), "Text", {126, 40});
    lock = UiParts::Rect(button->transform(), "ContentLock", {130, 44});
  };
  shortCut("ShortCutExchange", -140, view->acShortCutExchange, view->acShortCutExchangeText,
           view->acShortCutExchangeContentLock);
  shortCut("ShortCutPictorial", 0, view->acShortCutPictorial, view->acShortCutPictorialText,
           view->acShortCutPictorialContentLock);
  shortCut("ShortCutCollection", 140, view->acShortCutCollection, view->acShortCutCollectionText,
           view->acShortCutCollectionContentLock);
  view->acButtonArea = UiParts::Rect(at, "ButtonArea", {420, 60}, {0, -250});
  engine::Transform* buttons = view->acButtonArea->transform();
  view->acDisassembleButton = UIIconTextButton::Build("DisassembleButton", buttons, {-150, 0});
  // A child of the disassemble button, yet it has its own active state, which is why ClearButtons
  // and SetDisassembleButton set it separately.
  view->acDisassembleLockObj = UiParts::Rect(view->acDisassembleButton->transform(), "DisassembleLock", {30, 30});
  view->acUseButton = UIIconTextButton::Build("UseButton", buttons, {-50, 0});
  view->acEquipButton = UIIconTextButton::Build("EquipButton", buttons, {50, 0});
  view->acMoveButton = UIIconTextButton::Build("MoveButton", buttons, {150, 0});
}

// ---- showing ----

void UIItemSingleTooltip::InitOnce() {
  // Runs its body on the first opening only. Repeating it would add a second listener to the drop,
  // close and lock buttons, and a single click would then act twice.
  if (_isInit) return;
  _isInit = true;
  // The list is rebuilt from the children of the panel. ShowSymbols treats the first entry as the
  // one for tradeability, so the order matters.
  symbols.clear();
  if (engine::SceneObject* panel = acItemPanel.Get()) {
    for (UIItemTooltipSymbolItem* symbol : panel->GetComponentsInChildren<UIItemTooltipSymbolItem>(true)) {
      symbol->InitControl();
      symbols.emplace_back(symbol);
    }
  }
  if (engine::Button* drop = acDropItemButton.Get()) {
    EngineEventExtensions::AddListener(drop->onClick, [this] { OnClickDropItemButton(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* close = CloseBtn.Get()) {
    EngineEventExtensions::AddListener(close->onClick, [this] { Hide(); }, UISoundType::PopupClose);
  }
  if (engine::Button* lock = acItemLockButton.Get()) {
    EngineEventExtensions::AddListener(lock->onClick, [this] { OnClickItemLockBtn(); }, UISoundType::ButtonClick);
  }
  UiParts::SetText(acItemInfoText, StringsFace::Text("map_info_item"));
  // The order of these rows decides which one SetLevelRows uses for which level.
  _itemLevels.clear();
  if (engine::SceneObject* levels = acLevelItems.Get()) {
    for (UIItemTooltipAbilityItem* row : levels->GetComponentsInChildren<UIItemTooltipAbilityItem>(true)) {
      _itemLevels.emplace_back(row);
    }
  }
  UiParts::Show(acDropItemButton, false);
}

// Opens the view for an item, which may be null or have no master data; the parts that need a row
// are then skipped. The item is stored before anything else is filled in because ShowIcon and
// SetTitleGradeBg read curItem.
void UIItemSingleTooltip::Show(std::shared_ptr<KVNFCopyClass::InvenItem> item) {
  InitOnce();
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  curItem = std::move(item);
  ClearOption();
  sceneObject()->SetActive(true);
  // Held as a local for the whole call, so the row stays valid while the parts below take it by
  // reference.
  const auto data = curItem ? curItem->itemData() : nullptr;
  _shownData = data;
  _shownItem = curItem != nullptr;
  ShowIcon(curItem.get(), data.get());
  if (data) {
    ShowSymbols(curItem && !DEZExtensions::IsBadge(curItem->record(), ItemBadge::NotTradeable), *data);
    SetLevelRows(curItem.get(), *data);
  }
  SetItemLockBtn(curItem.get());
  // A non-empty drop text from the item takes the place of the row's description.
  if (data) SetTexts(*data, curItem ? curItem->dropItemStr() : std::string());
  SetTitleGradeBg();
  if (_showType == UIItemTooltipShowType::OnlyInfo) UiParts::Show(acButtonArea, false);
  // Comes last, so an opening without button setters shows none. Calling a setter before Show
  // would have its button hidden again here.
  ClearButtons();
}

// The part shared by both openings for a master data row. It leaves curItem alone and clears
// _shownItem instead, which is how OnClickDropItemButton tells a row from an item.
void UIItemSingleTooltip::OpenForRow(const GameItemData& itemData) {
  InitOnce();
  ClearOption();
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  // Looks the row up again by key, so a later click does not depend on the caller's reference
  // still being valid.
  _shownData = GameItemData::Find(itemData.Key);
  _shownItem = false;
  ShowIcon(nullptr, &itemData);
}

void UIItemSingleTooltip::Show(const GameItemData& itemData) {
  OpenForRow(itemData);
  ShowSymbols(itemData.tradeType != 0, itemData);
  SetLevelRows(nullptr, itemData);
  SetTexts(itemData, {});
  if (_showType == UIItemTooltipShowType::OnlyInfo) UiParts::Show(acButtonArea, false);
  ClearButtons();
}

// A reduced form for a row: icon, name, description and sources button, without symbols or the
// lock area. Level rows stay hidden because ClearOption hid them and SetLevelRows is not called.
void UIItemSingleTooltip::ShowResourceView(const GameItemData& itemData) {
  OpenForRow(itemData);
  SetTexts(itemData, {});
  ClearButtons();
  UiParts::Show(_lock, false);
  for (const auto& symbol : symbols) UiParts::Show(symbol, false);
  UiParts::Show(acDropItemButton, true);
  if (engine::Button* drop = acDropItemButton.Get()) drop->SetInteractable(itemData.IsContainDropInfo());
}

// Undoes what the last opening may have changed. Use and equip are re-enabled because the level
// gate may have disabled them, and itemRequireLevel returns to 0 so that an item without a
// requirement does not inherit the previous one.
void UIItemSingleTooltip::ClearOption() {
  for (const auto& row : _itemLevels) {
    if (UIItemTooltipAbilityItem* ability = row.Get()) {
      ability->Clear();
      UiParts::Show(row, false);
    }
  }
  if (UIIconTextButton* use = acUseButton.Get()) use->button()->SetInteractable(true);
  if (UIIconTextButton* equip = acEquipButton.Get()) equip->button()->SetInteractable(true);
  itemRequireLevel = 0;
}

void UIItemSingleTooltip::ShowIcon(const KVNFCopyClass::InvenItem* item, const GameItemData* data) {
  engine::SceneObject* object = acUIInvenItem.Get();
  if (!object) return;
  UIInvenItem* icon = UIInvenItem::GetOrBuild(*object);
  // The raw pointer says whether this opening is for an item; the icon itself is given the shared
  // curItem. A row opening passes null here, so an item left in curItem is not drawn.
  if (item && curItem) {
    icon->SetData(curItem, InvenItemIconPreset::InventoryTooltip, false, false);
  } else if (data) {
    icon->SetItemData(GameItemData::Find(data->Key));
  }
  icon->SetOnlyViewIcon(true);
}

void UIItemSingleTooltip::ShowSymbols(bool tradeable, const GameItemData& data) {
  UiParts::Show(acDropItemButton, true);
  if (engine::Button* drop = acDropItemButton.Get()) drop->SetInteractable(data.IsContainDropInfo());
  UiParts::Show(_lock, true);
  for (const auto& symbol : symbols) UiParts::Show(symbol, true);
  // Only the first symbol reflects whether the item can be traded; the others are just shown.
  if (!symbols.empty() && symbols.front()) symbols.front()->Able(tradeable);
}

// Fills up to two rows. An item level that is missing or 0 leaves row 0 as ClearOption left it,
// and a master data row passes a null item and gets no item level at all.
void UIItemSingleTooltip::SetLevelRows(const KVNFCopyClass::InvenItem* item, const GameItemData& data) {
  if (item && !_itemLevels.empty() && _itemLevels[0]) {
    const KVNF::TextItem* level = DEZExtensions::Find(&item->record().property(), kItemLevelProperty);
    if (level && level->fvalue() > 0) {
      UIItemTooltipAbilityItem* row = _itemLevels[0].Get();
      row->StatName = "equip_itemlv";
      row->ItemValue = level->fvalue();
      row->SetValue(fmt::format("{}", level->fvalue()));
    }
  }
  // Returning here also leaves itemRequireLevel at 0, so hiding the requirement keeps it out of
  // the later button check as well.
  if (data.requireLv <= 0 || !isShowRequireLv || _itemLevels.size() < 2 || !_itemLevels[1]) return;
  UIItemTooltipAbilityItem* row = _itemLevels[1].Get();
  row->StatName = "equip_equiplv";
  row->ItemValue = data.requireLv;
  row->SetValue(std::to_string(data.requireLv));
  itemRequireLevel = data.requireLv;
  // A player at level 10 sees a requirement of 20 in red. At exactly 20 the comparison is false
  // and the normal colour is used.
  if (LocalPlayerLevel() < data.requireLv) {
    row->SetTextColor(kRed);
  } else {
    // Rows are reused, so the default colour must be set again or a red from an earlier item would
    // remain.
    row->SetTextColor(row->textDefaultColor);
  }
}

void UIItemSingleTooltip::SetTexts(const GameItemData& data, const std::string& dropText) {
  UiParts::SetText(acNameText, StringsFace::Text(data.GetItemNameKey()));
  // Without a drop text the description key is built from the row, so stringIdx "potion" becomes
  // "potion_desc".
  if (!dropText.empty()) {
    UiParts::SetText(acDescText, dropText);
  } else {
    UiParts::SetText(acDescText,
                     GameStringData::GetItemTooltipText(NullableString(fmt::format("{}_desc", data.stringIdx.str()))));
  }
}

void UIItemSingleTooltip::SetItemLockBtn(const KVNFCopyClass::InvenItem* item) {
  // Just lock state 2 gets this button. Other locked states still block disassembly, which tests
  // for any state above 0.
  const bool wanted = item && DEZExtensions::GetLockState(item->record()) == 2;
  if (acItemLock) {
    UiParts::Show(acItemLock, wanted);
  } else if (wanted && acItemLockButton) {
    // Without a separate lock panel the button's own parent has to be active, or the button would
    // stay invisible even after being shown.
    engine::Transform* parent = acItemLockButton->transform()->parent();
    if (parent && !parent->sceneObject()->activeSelf()) parent->sceneObject()->SetActive(true);
  }
  UiParts::Show(acItemLockButton, wanted);
  if (!wanted) return;
  if (engine::Button* button = acItemLockButton.Get()) button->SetInteractable(true);
  if (engine::Image* image = acLockImg.Get()) {
    image->SetColor(engine::Color::White());
    const engine::Ref<engine::Image> target(image);
    // The load may finish after the view or the image has been destroyed, so both are held as
    // references that are checked again in the callback.
    const engine::Ref<UIItemSingleTooltip> self(this);
    MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(), kLockQuestIcon,
                                                      [self, target](engine::Sprite* sprite) {
                                                        if (!self || !sprite) return;
                                                        // The old sprite is released before the new one is
                                                        // stored and set. ReleaseLockSprite clears the image
                                                        // when it shows the sprite being released, so
                                                        // running it later would blank the new icon.
                                                        self->ReleaseLockSprite();
                                                        self->itemLockSprite = engine::Ref<engine::Sprite>(sprite);
                                                        if (engine::Image* lockImage = target.Get()) lockImage->SetSprite(sprite);
                                                      });
  }
}

void UIItemSingleTooltip::OnClickItemLockBtn() {
  // Checks the state again at the click instead of relying on what it was when the button was
  // shown.
  if (!curItem || DEZExtensions::GetLockState(curItem->record()) != 2) return;
  // Stays empty when the item has no quest key or the quest is not found; the message box still
  // opens, with an empty title in its text.
  std::string title;
  const std::string& questKey = curItem->itemQuestKey();
  if (!questKey.empty()) {
    if (const auto quest = GameQuestData::Find_Single(NullableString(questKey))) {
      title = StringsFace::Text(quest->quest_title.str());
    }
  }
  UIFrameworkFace::MessageBox box;
  box.text = CompositeFormat::Format(StringsFace::Text("Lock_UI_MSG3"), {title});
  UIFrameworkFace::Get().Show(std::move(box));
}

// Loads the backgrounds on first need and reuses them afterwards. For a master data row without
// any held item the background is left as it is.
void UIItemSingleTooltip::SetTitleGradeBg() {
  if (!curItem || !_acTitleGradeBg) return;
  const bool loaded = gradeBgs.size() == kGradeCount && std::all_of(gradeBgs.begin(), gradeBgs.end(),
                                                                     [](const auto& sprite) { return sprite.Get(); });
  if (loaded) {
    ApplyGradeBg();
    return;
  }
  // A second opening during the load does not start another. The callback that ends the load calls
  // ApplyGradeBg, which reads curItem then, so the background follows the item shown at that time.
  if (_gradeLoading) return;
  _gradeLoading = true;
  gradeBgs.assign(kGradeCount, {});
  const engine::Ref<UIItemSingleTooltip> self(this);
  for (int i = 0; i < kGradeCount; ++i) {
    MirelAddressables::LoadAssetAsync<engine::Sprite>(
        sceneObject()->GetInstanceID(), fmt::format(fmt::runtime(kGradeBgFormat), i + 1),
        [self, i](engine::Sprite* sprite) {
          UIItemSingleTooltip* view = self.Get();
          if (!view) return;
          if (static_cast<int>(view->gradeBgs.size()) == kGradeCount) view->gradeBgs[i] = engine::Ref<engine::Sprite>(sprite);
          if (i != kGradeCount - 1) return;
          view->_gradeLoading = false;
          view->ApplyGradeBg();
        });
  }
}

void UIItemSingleTooltip::ApplyGradeBg() {
  engine::Image* image = _acTitleGradeBg.Get();
  if (!image || !curItem || gradeBgs.size() != kGradeCount) return;
  const int rarity = curItem->rarity();
  // Rarity 1 maps to index 0 and rarity 5 to index 4. Anything outside that range, such as 0 or 6,
  // falls back to index 0, which keeps the access in bounds.
  const int index = rarity >= 1 && rarity <= kGradeCount ? rarity - 1 : 0;
  if (engine::Sprite* sprite = gradeBgs[index].Get()) image->SetSprite(sprite);
}

// ---- buttons ----

void UIItemSingleTooltip::ClearButtons() {
  // The base state for the button setters, each of which shows only its own button. Hiding the
  // lock here keeps a lock from an earlier item from reappearing, and dropping ShortCutCallback
  // keeps an old click event from running for the new item.
  UiParts::Show(acDisassembleButton, false);
  UiParts::Show(acDisassembleLockObj, false);
  UiParts::Show(acUseButton, false);
  UiParts::Show(acEquipButton, false);
  UiParts::Show(acMoveButton, false);
  UiParts::Show(acShortCutButtonLayout, false);
  ShortCutCallback = nullptr;
}

void UIItemSingleTooltip::SetActionButton(const engine::Ref<UIIconTextButton>& button, const std::string& title,
                                          std::function<void()> action, bool levelGated) {
  UIIconTextButton* target = button.Get();
  // An empty action means the button is not wanted, and it stays hidden.
  if (!action || !target || !target->button()) return;
  engine::Button* press = target->button();
  // The button keeps its listeners between openings, so without this a press would also run the
  // actions of earlier items.
  press->onClick.Clear();
  EngineEventExtensions::AddListener(press->onClick, std::move(action), UISoundType::ButtonClick);
  UiParts::Show(button, true);
  target->SetButtonText(title);
  // Level 10 against a requirement of 20 disables the button; a requirement of 0 passes for level
  // 0 and up. When the gate does not apply, the enabled state from ClearOption stands.
  if (levelGated && isShowRequireLv) press->SetInteractable(LocalPlayerLevel() >= itemRequireLevel);
}

void UIItemSingleTooltip::SetUseButton(const std::string& title, std::function<void()> action) {
  SetActionButton(acUseButton, title, std::move(action), true);
}

void UIItemSingleTooltip::SetEquipButton(const std::string& title, std::function<void()> action) {
  SetActionButton(acEquipButton, title, std::move(action), true);
}

void UIItemSingleTooltip::SetMoveButton(const std::string& title, std::function<void()> action) {
  // Moving an item is not tied to the player's level, so this button skips the gate.
  SetActionButton(acMoveButton, title, std::move(action), false);
}

// Differs from the other actions in that it needs an item whose record allows disassembly, and the
// press goes through OnClickDisassemble, which checks the lock.
void UIItemSingleTooltip::SetDisassembleButton(const std::string& title, std::function<void()> action, bool isLock) {
  UIIconTextButton* target = acDisassembleButton.Get();
  if (!curItem || !target || !target->button() || !DEZExtensions::IsEnable(curItem->record(), ItemEnable::Disassemble)) {
    return;
  }
  const bool locked = DEZExtensions::GetLockState(curItem->record()) > 0;
  engine::Button* press = target->button();
  press->onClick.Clear();
  EngineEventExtensions::AddListener(
      press->onClick, [this, action = std::move(action)] { OnClickDisassemble(action); }, UISoundType::ButtonClick);
  UiParts::Show(acDisassembleButton, true);
  target->SetButtonText(title);
  // The caller's isLock affects just this mark. Whether a press is refused depends on the record's
  // own lock state.
  UiParts::Show(acDisassembleLockObj, isLock || locked);
}

// The lock is read again at the press, so an item locked while the tooltip is open is refused too.
// After the action the view closes with HideOnly, so the close callback does not run.
void UIItemSingleTooltip::OnClickDisassemble(const std::function<void()>& action) {
  if (curItem && DEZExtensions::GetLockState(curItem->record()) > 0) {
    HudFace::Get().OpenTopMessageByKey("Lock_UI_disassemble_disabled");
    return;
  }
  if (action) action();
  HideOnly();
}

// ---- short-cut buttons ----

int UIItemSingleTooltip::ContentsOf(ShortCut which) {
  // Maps a shortcut to the contents id used to look up its opening condition. The return after the
  // switch covers a value outside the enum.
  switch (which) {
    case ShortCut::Exchange:
      return kExchangeContents;
    case ShortCut::Pictorial:
      return kPictorialContents;
    case ShortCut::Collection:
      return kCollectionContents;
  }
  return 0;
}

// May return null when the view has no such lock object; RunShortCut then treats the shortcut as
// unlocked.
const engine::SceneObject* UIItemSingleTooltip::ContentLockOf(ShortCut which) const {
  switch (which) {
    case ShortCut::Exchange:
      return acShortCutExchangeContentLock.Get();
    case ShortCut::Pictorial:
      return acShortCutPictorialContentLock.Get();
    case ShortCut::Collection:
      return acShortCutCollectionContentLock.Get();
  }
  return nullptr;
}

// Shows all three shortcuts for an item, then makes pressable those that both the item supports
// and the flag asks for. An exchange flag on an item that cannot be traded gives a visible but
// disabled button.
void UIItemSingleTooltip::SetShortCutButtons(unsigned flag, std::function<void()> clickEvent) {
  if (!acShortCutButtonLayout) return;
  if (!curItem) {
    UiParts::Show(acShortCutButtonLayout, false);
    return;
  }
  UiParts::Show(acShortCutButtonLayout, true);
  ShortCutCallback = std::move(clickEvent);
  // All three are disabled and stripped of listeners first, since WireShortCut runs just for the
  // ones the item supports and the rest must not keep their state from an earlier item.
  for (const auto* button : {&acShortCutExchange, &acShortCutPictorial, &acShortCutCollection}) {
    UiParts::Show(*button, true);
    if (engine::Button* press = button->Get()) {
      press->SetInteractable(false);
      press->onClick.Clear();
    }
  }
  UiParts::SetText(acShortCutExchangeText, StringsFace::Text("btn_action_exchange_reg"));
  UiParts::SetText(acShortCutPictorialText, StringsFace::Text("btn_action_pictorial_reg"));
  const std::string collection = StringsFace::Text("btn_action_collection_reg");
  // Shows 0 for both counts until the item proves collectable below. An item with 2 of 3 collected
  // turns "Collect {0}/{1}" into "Collect 2/3".
  UiParts::SetText(acShortCutCollectionText, CompositeFormat::Format(collection, {0, 0}));
  TutorialsFace& contents = TutorialsFace::Get();
  // The lock is drawn over the button but does not disable it. A press on locked contents still
  // arrives and is answered with the opening condition.
  UiParts::Show(acShortCutExchangeContentLock, !contents.IsOpenContents(kExchangeContents));
  UiParts::Show(acShortCutPictorialContentLock, !contents.IsOpenContents(kPictorialContents));
  UiParts::Show(acShortCutCollectionContentLock, !contents.IsOpenContents(kCollectionContents));
  // The masked flag converts to bool, so any set bit that matches makes the button pressable.
  if (curItem->isTradeable()) WireShortCut(acShortCutExchange, ShortCut::Exchange, flag & ToolTipShortCutFlags::EXCHANGE);
  if (curItem->isAppraisable()) {
    WireShortCut(acShortCutPictorial, ShortCut::Pictorial, flag & ToolTipShortCutFlags::PICTORIAL);
  }
  if (curItem->isCollectable()) {
    WireShortCut(acShortCutCollection, ShortCut::Collection, flag & ToolTipShortCutFlags::COLLECTION);
    UiParts::SetText(acShortCutCollectionText,
                     CompositeFormat::Format(collection, {curItem->collectedCount(), curItem->collectableMaxCount()}));
  }
}

// Expects the button's listeners to have been cleared, as SetShortCutButtons does; calling it
// twice without that would run the shortcut twice.
void UIItemSingleTooltip::WireShortCut(const engine::Ref<engine::Button>& button, ShortCut which, bool pressable) {
  engine::Button* press = button.Get();
  if (!press) return;
  press->SetInteractable(pressable);
  EngineEventExtensions::AddListener(press->onClick, [this, which] { RunShortCut(which); }, UISoundType::ButtonClick);
}

void UIItemSingleTooltip::RunShortCut(ShortCut which) {
  const engine::SceneObject* lock = ContentLockOf(which);
  TutorialsFace& contents = TutorialsFace::Get();
  // The lock object's own active state is the test here, so the decision is the one
  // SetShortCutButtons made when it last ran, and it matches what the player sees.
  if (lock && lock->activeSelf()) {
    HudFace::Get().OpenTopMessage(contents.GetOpeningConditionString(contents.FindFirstContentsMapData(ContentsOf(which)).get()),
                                  3.0f, 100);
    return;
  }
  // Keep the item: leaving closes this tooltip.
  const TooltipShortCutRoutes::Item item = curItem;
  // Taken out of the member before the call, so it runs at most once even if it leads back into
  // this view.
  if (auto callback = std::exchange(ShortCutCallback, nullptr)) callback();
  TooltipsFace::Get().HideAllTooltip();
  // Captures the shortcut and the item by value and not the view, so the step can run after the
  // tooltip has closed.
  TooltipShortCutRoutes::LeaveContentsThen([which, item] {
    switch (which) {
      case ShortCut::Exchange:
        TooltipShortCutRoutes::OpenExchange(item);
        break;
      case ShortCut::Pictorial:
        TooltipShortCutRoutes::OpenPictorialBook();
        break;
      case ShortCut::Collection:
        TooltipShortCutRoutes::OpenCollection(item);
        break;
    }
  });
}

// Hides the layout alone; the listeners and ShortCutCallback stay until the next ClearButtons or
// SetShortCutButtons.
void UIItemSingleTooltip::HideShortCutButtons() { UiParts::Show(acShortCutButtonLayout, false); }

// ---- sources, position, closing ----

void UIItemSingleTooltip::OnClickDropItemButton() {
  if (!_shownData) {
    // An item without master data has no sources: the panel says so.
    TooltipsFace::Get().ShowItemDropInfomationPanel(GameItemData(), 0);
  } else {
    // A master data row shown after an item keeps that item in curItem;
    // its rarity is not the row's.
    TooltipsFace::Get().ShowItemDropInfomationPanel(*_shownData, _shownItem && curItem ? curItem->rarity() : 0);
  }
  // Must follow the panel call, because closing disables the view and OnDisable drops curItem,
  // from which the rarity is read.
  Hide();
}

void UIItemSingleTooltip::SetTooltipPosition(const engine::Vector3& position) {
  // The depth passed in is ignored and set to 0.
  transform()->SetPosition({position.x, position.y, 0.0f});
}

void UIItemSingleTooltip::Hide() {
  // The callback is moved out first, so a callback that calls Hide() again finds it empty and
  // cannot run twice. It runs while the view is still open and curItem is still held.
  if (auto callback = std::exchange(CloseCallback, nullptr)) callback();
  HideOnly();
}

void UIItemSingleTooltip::HideOnly() {
  // Closes only an active view, so a second call does nothing. CloseCallback is left in place,
  // unlike in Hide().
  if (sceneObject()->activeSelf()) Close();
}

// Also false when a parent is hidden, whereas HideOnly looks at the view's own state and would
// still close it then.
bool UIItemSingleTooltip::IsShow() const { return sceneObject()->activeInHierarchy(); }

// Without a controlled actor the level counts as 0, so any required level shows as not met.
int UIItemSingleTooltip::LocalPlayerLevel() { return ActorsFace::Get().ControlActorLevel().value_or(0); }

void UIItemSingleTooltip::Update() {
  // Closes the tooltip on a press outside it. All the checks must pass: auto-close is on, no
  // normal tutorial is playing, a press began this frame, and the point lies outside both the
  // tooltip and the listed extra objects.
  if (!isAutoClose || TutorialsFace::Get().IsPlayingNormal()) return;
  engine::Vector2 point;
  if (!Core::UI::View::Element::ElementOutsideClick::PressBegan(point)) return;
  if (!TooltipTouch::IsOutside(sceneObject(), point, true, false)) return;
  if (!TooltipTouch::AllOutside(extraInsideArea.get(), point)) return;
  Hide();
}

// Drops the item whenever the view is disabled, however that came about. This is why RunShortCut
// copies the item before it hides the tooltips.
void UIItemSingleTooltip::OnDisable() { curItem.reset(); }

void UIItemSingleTooltip::ReleaseLockSprite() {
  engine::Sprite* sprite = itemLockSprite.Get();
  if (!sprite) return;
  // The image is cleared only if it still shows this sprite, and before the release, so it is not
  // left pointing at a released asset.
  if (engine::Image* image = acLockImg.Get(); image && image->sprite() == sprite) image->SetSprite(nullptr);
  MirelAddressables::ReleaseAsset(sprite);
  // Emptying the reference makes a second call return early, so the same sprite is not released
  // twice.
  itemLockSprite = nullptr;
}

void UIItemSingleTooltip::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  ReleaseLockSprite();
  // A view destroyed while still open reports its close here. After a normal Hide() the callback
  // is already empty and nothing runs.
  if (auto callback = std::exchange(CloseCallback, nullptr)) callback();
  BaseUIView<UIItemSingleTooltip>::OnDestroy();
}
