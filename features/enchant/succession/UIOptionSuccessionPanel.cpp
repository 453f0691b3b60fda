/*
 * Runs a two-slot panel in which _SelectItemMode decides what a tapped item means: Source fills
 * the first slot, Dest the second, and in Anim both are full. OnCheckVisibleItemIcon filters the
 * item list and also judges each placement, so the list and OnAttachEnchantItem follow the same
 * rules. Placing an item builds its option column, and the option clicks then move two indices
 * from which UpdateTransfer and UpdateOptionButtons derive what can be tapped. A confirmed
 * transfer goes through SendSuccession to OnResponseItemChange, which resets the tab at once or
 * waits for ResultClosed. Clear must have run before the first placement, because it sets the mode
 * to Source.
 */
#include "features/enchant/succession/UIOptionSuccessionPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemSuccessionData.h"
#include "data/rows/GameStateViewData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/EnchantStatText.h"
#include "features/enchant/enchant/EnchantUIParts.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/succession/UISuccessionOption.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/ItemTypeRules.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

using Define::Inventory::kCharInven;
// Merged and EntryOf must both select property entries by this id, otherwise a stat shown in a row
// might not be found again on the item.
constexpr std::int32_t kSubAbility = 2;
constexpr float kUIOptionSuccessionPanelAnswerTimeout = 30.0f;

// A null return means there is nothing to tell: OnAttachEnchantItem then refuses without a notice,
// as it does for an item with no succession row.
const char* MessageOf(UIOptionSuccessionPanel::SuccessionFailureType failure) {
  using Failure = UIOptionSuccessionPanel::SuccessionFailureType;
  switch (failure) {
    case Failure::Equipped:
      return "comn_equipItemErr";
    case Failure::NotEnoughElv:
      return "optionSuccession_err1";
    case Failure::NotSameParts:
      return "optionSuccession_err2";
    case Failure::NotEnoughTier:
      return "optionSuccession_err3";
    default:
      return nullptr;
  }
}

// Looks the rule up by sort, type and tier together, so two swords of different tiers have
// different rows. The result can be null, and callers have to test it.
std::shared_ptr<GameItemSuccessionData> RowOf(const KVNFCopyClass::InvenItem& item) {
  return GameItemSuccessionData::Find(NullableString(item.sort()), NullableString(item.itemType()), item.tier());
}

// Only weapons, armour and accessories pass an option on; orbs, which the enchant tabs
// take, are no source here.
bool IsGear(const GameItemData& row) { return row.IsWeaponSort() || row.IsArmorSort() || row.IsAccessorySort(); }

// A missing item becomes an empty optional instead of tier 0, so a rule can be asked about a
// source before there is a target.
std::optional<std::int32_t> TierOf(const KVNFCopyClass::InvenItem* item) {
  return item ? std::optional<std::int32_t>(item->tier()) : std::nullopt;
}

std::optional<std::int32_t> ElvOf(const KVNFCopyClass::InvenItem* item) {
  return item ? std::optional<std::int32_t>(item->elv()) : std::nullopt;
}

// The option area open (both columns' four rows) and folded.
const engine::Vector2 kOpenAreaSize(680, 260);
// Folding takes 120 off the height, from 260 to 140, and leaves the width alone.
const engine::Vector2 kFoldAreaSize(680, 140);

}  // namespace

// ------------------------------------------------------------ template

UIOptionSuccessionPanel* UIOptionSuccessionPanel::BuildTemplate(engine::SceneObject& root) {
  // Only creates the widgets and stores them in the panel's fields. Texts and click listeners are
  // added by InitControl, so a built panel does not react to taps until that has run.
  auto* p = root.AddComponent<UIOptionSuccessionPanel>();
  engine::Transform* t = root.transform();
  // Each part the player taps has a place of its own: the two slots side by
  // side on top, the guide under them, the option columns, and the Transfer
  // button with the fold toggle at the bottom.
  auto slot = [t](const std::string& name, float x, engine::Ref<engine::RichTextLabel>& caption,
                  engine::Ref<engine::SceneObject>& icon, engine::Ref<engine::Button>& remove,
                  engine::Ref<engine::SceneObject>& glow) {
    // Child positions are relative to the slot's frame, so both slots share one layout and differ
    // only in x. The remove button at (60, 50) overlaps the corner of the icon and the glow, and
    // is created after both.
    engine::SceneObject* frame = UiParts::Rect(t, name, {180, 200}, {x, 190});
    caption = UiParts::RichLabel(frame->transform(), "caption", {180, 30}, {0, 85});
    icon = UiParts::Rect(frame->transform(), "icon", {100, 100}, {0, 0});
    glow = UiParts::Rect(frame->transform(), "glow", {120, 120}, {0, 0});
    remove = UiParts::Button(frame->transform(), "removeButton", {40, 40}, {60, 50});
  };
  slot("sourceSlot", -200, p->sourceCaption, p->sourceIcon, p->sourceRemoveButton, p->sourceGlow);
  slot("destSlot", 200, p->destCaption, p->destIcon, p->destRemoveButton, p->destGlow);
  p->guideText = UiParts::RichLabel(t, "guideText", {660, 40}, {0, 65});
  p->optionArea = UiParts::Rect(t, "optionArea", kOpenAreaSize, {0, -80});
  engine::Transform* area = p->optionArea->transform();
  p->leftTitle = UiParts::RichLabel(area, "leftTitle", {320, 30}, {-170, 110});
  p->rightTitle = UiParts::RichLabel(area, "rightTitle", {320, 30}, {170, 110});
  for (int i = 0; i < kOptions; ++i) {
    // Rows are 55 apart from the top: y is 65, 10, -45 and -100 for i from 0 to 3. The same y
    // serves both columns, which keeps the pairs level.
    const float y = 65.0f - 55.0f * static_cast<float>(i);
    p->leftOptions[i] = UISuccessionOption::BuildTemplate(
        *UiParts::Rect(area, "leftOption" + std::to_string(i), UISuccessionOption::kSize, {-170, y}), true);
    p->rightOptions[i] = UISuccessionOption::BuildTemplate(
        *UiParts::Rect(area, "rightOption" + std::to_string(i), UISuccessionOption::kSize, {170, y}), true);
  }
  // These two rects serve as size references: OnChangedScrollToggle copies the size of one of them
  // to optionArea.
  p->openRect = UiParts::Rect(t, "openRect", kOpenAreaSize, {0, -80});
  p->foldRect = UiParts::Rect(t, "foldRect", kFoldAreaSize, {0, -80});
  p->foldToggle = UiParts::Button(t, "foldToggle", {50, 50}, {310, -260});
  p->openIcon = UiParts::Rect(p->foldToggle->transform(), "openIcon", {50, 50}, {0, 0});
  p->foldIcon = UiParts::Rect(p->foldToggle->transform(), "foldIcon", {50, 50}, {0, 0});
  p->transferButton = UiParts::Button(t, "transferButton", {220, 64}, {0, -260});
  p->transferLabel = UiParts::RichLabel(p->transferButton->transform(), "label", {220, 30}, {0, 12});
  p->transferPrice = UiParts::RichLabel(p->transferButton->transform(), "price", {220, 26}, {0, -16});
  p->transferGlow = UiParts::Rect(p->transferButton->transform(), "glow", {240, 80}, {0, 0});
  p->enchant_animate = UiParts::Rect(t, "enchant_animate");
  return p;
}

void UIOptionSuccessionPanel::InitControl() {
  // Start, Clear and OnAttachEnchantItem all come through here, in whichever order they happen
  // first. Without the guard each listener would be added again and one tap would run its handler
  // several times.
  if (isInit) return;
  isInit = true;
  UiParts::SetText(sourceCaption, StringsFace::Text("enchantUI_enchant_item"));
  UiParts::SetText(destCaption, StringsFace::Text("enchantUI_enchant_item"));
  UiParts::SetText(guideText, StringsFace::Text("succeed_guide01"));
  UiParts::SetText(leftTitle, StringsFace::Text("enchantUI_material_item"));
  UiParts::SetText(rightTitle, StringsFace::Text("enchantUI_Transfer_item"));
  UiParts::SetText(transferLabel, StringsFace::Text("succeed_btn_ok"));
  engine::Ref<UIOptionSuccessionPanel> self(this);
  // The listener holds a Ref and looks the panel up at each click, so a click that arrives when
  // the panel is gone does nothing.
  auto bind = [self](const engine::Ref<engine::Button>& button, std::function<void(UIOptionSuccessionPanel&)> call) {
    if (engine::Button* b = button.Get()) {
      EngineEventExtensions::AddListener(b->onClick, [self, call] {
        if (UIOptionSuccessionPanel* panel = self.Get()) call(*panel);
      }, UISoundType::ButtonClick);
    }
  };
  bind(sourceRemoveButton, [](UIOptionSuccessionPanel& p) { p.OnClickRemoveSource(); });
  bind(destRemoveButton, [](UIOptionSuccessionPanel& p) { p.OnClickRemoveDest(); });
  bind(transferButton, [](UIOptionSuccessionPanel& p) { p.OnClickTransfer(); });
  bind(foldToggle, [](UIOptionSuccessionPanel& p) {
    // The fold icon's visibility is the toggle's state, with no separate flag: visible means open,
    // so the next tap passes false and folds the area.
    p.OnChangedScrollToggle(!(p.foldIcon.Get() && p.foldIcon->activeSelf()));
  });
  for (int i = 0; i < kOptions; ++i) {
    if (UISuccessionOption* o = leftOptions[i].Get()) {
      // Each row has two buttons: the normal one chooses position i, the select one belongs to the
      // row already chosen and clears the choice, so it needs no position.
      bind(o->normalButton, [i](UIOptionSuccessionPanel& p) { p.OnClickLeftOption(i); });
      bind(o->selectButton, [](UIOptionSuccessionPanel& p) { p.OnClickLeftSelected(); });
    }
    if (UISuccessionOption* o = rightOptions[i].Get()) {
      bind(o->normalButton, [i](UIOptionSuccessionPanel& p) { p.OnClickRightOption(i); });
      bind(o->selectButton, [](UIOptionSuccessionPanel& p) { p.OnClickRightSelected(); });
    }
  }
  ShowSlot(true, nullptr);
  ShowSlot(false, nullptr);
}

void UIOptionSuccessionPanel::SetInventoryControl(UIEnchantInventoryControl* list) { list_ = list; }

void UIOptionSuccessionPanel::Start() {
  InitControl();
  // OnEnable returns early while the panel is not initialised, so Start repeats it after
  // InitControl to install the list filter and clear the tab.
  OnEnable();
}

void UIOptionSuccessionPanel::OnEnable() {
  if (!isInit) return;
  engine::Ref<UIOptionSuccessionPanel> self(this);
  if (UIEnchantInventoryControl* list = list_.Get()) {
    // The list asks this for each item it may show. The answer depends on the current mode, so
    // RefreshList has to follow a mode change for the list to match. With the panel gone every
    // item is hidden.
    list->SetVisibleIconCallback([self](const KVNFCopyClass::InvenItem& item) {
      UIOptionSuccessionPanel* panel = self.Get();
      return panel && panel->OnCheckVisibleItemIcon(item);
    });
  }
  Clear();
}

void UIOptionSuccessionPanel::OnDisable() {
  if (!isInit) return;
  // Gives the filter back, so that this tab's rules do not go on hiding items in the window's list
  // while the tab is off.
  if (UIEnchantInventoryControl* list = list_.Get()) list->SetVisibleIconCallback(nullptr);
}

void UIOptionSuccessionPanel::RefreshList() {
  if (UIEnchantInventoryControl* list = list_.Get()) list->RefreshInventory();
}

// A null item means an empty slot. Icon, remove button and glow are switched together, so an empty
// slot never offers a remove button.
void UIOptionSuccessionPanel::ShowSlot(bool source, const KVNFCopyClass::InvenItem* item) {
  const engine::Ref<engine::SceneObject>& icon = source ? sourceIcon : destIcon;
  UiParts::Show(icon, item != nullptr);
  UiParts::Show(source ? sourceRemoveButton : destRemoveButton, item != nullptr);
  UiParts::Show(source ? sourceGlow : destGlow, item != nullptr);
  if (item && icon.Get()) ItemsFace::Get().SetInvenItemData(*icon.Get(), *item, InvenItemIconPreset::InventoryTooltip, false, false);
}

// Puts widgets, choices and stored items back to the empty state, but leaves the item list as it
// is. ResetTab adds the list refresh.
void UIOptionSuccessionPanel::Clear() {
  InitControl();
  ShowSlot(true, nullptr);
  ShowSlot(false, nullptr);
  UiParts::SetText(guideText, StringsFace::Text("succeed_guide01"));
  UiParts::Show(transferButton, false);
  if (engine::Button* b = transferButton.Get()) b->SetInteractable(false);
  UiParts::SetText(transferPrice, "0");
  for (auto* column : {&leftOptions, &rightOptions}) {
    for (auto& option : *column) {
      if (UISuccessionOption* o = option.Get()) o->HideButtons();
    }
  }
  // Source mode is what lets the next placement through as a source. In None, OnAttachEnchantItem
  // would return true and place nothing.
  _SelectItemMode = SelectItemMode::Source;
  UiParts::Show(transferGlow, false);
  SelectedLeftOptionIndex = SelectedRightOptionIndex = -1;
  // The counts and the merged vectors are emptied together, since RightPositionOf indexes
  // rightMerged_ up to RightOptionCount without checking the vector's size.
  LeftOptionCount = RightOptionCount = 0;
  leftMerged_.clear();
  rightMerged_.clear();
  sourceItem = destItem = KVNFCopyClass::InvenItem();
  // The row pointers tell whether a slot is filled: a null sourceItemData or destItemData means
  // empty, whatever the item copy beside it holds.
  sourceItemData = destItemData = nullptr;
  sourceOptionSuccessionData = destOptionSuccessionData = nullptr;
  EnchantContext& context = *EnchantContext::getDefault();
  // An id of 0 tells readers of the context that nothing is attached.
  context.AttachedEnchantItemID1 = 0;
  context.AttachedEnchantItemID2 = 0;
}

// --------------------------------------------------------------- rules

bool UIOptionSuccessionPanel::CheckTier(const GameItemSuccessionData& successionData,
                                        const KVNFCopyClass::InvenItem* sourceItem,
                                        const KVNFCopyClass::InvenItem* targetItem) {
  // Source mode passes no target, so only the source's side can be judged. Dest mode passes both
  // items.
  return successionData.IsTierAllowed(TierOf(sourceItem), TierOf(targetItem));
}

bool UIOptionSuccessionPanel::CheckElv(const GameItemSuccessionData& successionData,
                                       const KVNFCopyClass::InvenItem* sourceItem,
                                       const KVNFCopyClass::InvenItem* targetItem) {
  return successionData.IsEnchantLevelAllowed(ElvOf(sourceItem), ElvOf(targetItem));
}

// Besides answering, this records the reason of a refusal in _failureType. The checks run in order
// and the first failure decides the reason, so an equipped item of too low a tier reports the
// tier. Some refusals set no reason at all.
bool UIOptionSuccessionPanel::OnCheckVisibleItemIcon(const KVNFCopyClass::InvenItem& item) {
  const std::shared_ptr<const GameItemData> row = item.itemData();
  if (!row) return false;
  if (_SelectItemMode == SelectItemMode::Source) {
    // A source is judged by its own succession row, and an item without one cannot be a source.
    const std::shared_ptr<GameItemSuccessionData> rule = RowOf(item);
    if (!rule) return false;
    if (!CheckTier(*rule, &item, nullptr)) {
      _failureType = SuccessionFailureType::NotEnoughTier;
      return false;
    }
    if (!CheckElv(*rule, &item, nullptr)) {
      _failureType = SuccessionFailureType::NotEnoughElv;
      return false;
    }
    if (item.equipped()) {
      _failureType = SuccessionFailureType::Equipped;
      return false;
    }
    // Other sorts are refused without a reason, so no notice appears for them.
    return IsGear(*row);
  }
  if (_SelectItemMode == SelectItemMode::Dest) {
    if (!sourceItemData || !sourceOptionSuccessionData) return false;
    // An item cannot be its own target, and the item already in the target slot is not offered
    // again. Both cases are silent.
    if (item.Id() == sourceItem.Id() || (destItemData && item.Id() == destItem.Id())) return false;
    if (!ItemTypeRules::IsSameItemType(*row, *sourceItemData)) {
      _failureType = SuccessionFailureType::NotSameParts;
      return false;
    }
    // The source's row governs the pair here, although the price is later read from the target's
    // row. With a rule of "same", a tier 3 source refuses a tier 2 target as NotEnoughTier.
    if (!CheckTier(*sourceOptionSuccessionData, &sourceItem, &item)) {
      _failureType = SuccessionFailureType::NotEnoughTier;
      return false;
    }
    if (!CheckElv(*sourceOptionSuccessionData, &sourceItem, &item)) {
      _failureType = SuccessionFailureType::NotEnoughElv;
      return false;
    }
  }
  // Reached by a target that passed every check, and also in the modes None and Anim, where any
  // item with a data row is shown.
  return true;
}

// ------------------------------------------------------------- placing

bool UIOptionSuccessionPanel::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  InitControl();
  // The list filter writes the same field for each item it hides. Without this reset, a refusal
  // that sets no reason would show the message of some other item.
  _failureType = SuccessionFailureType::None;
  if (!OnCheckVisibleItemIcon(item)) {
    if (const char* key = MessageOf(_failureType)) EnchantUIParts::ShowNotice(key);
    return false;
  }
  EnchantContext& context = *EnchantContext::getDefault();
  if (_SelectItemMode == SelectItemMode::Source) {
    sourceItemData = item.itemData();
    // The copy must be stored before ShowSlot and BuildColumn, as both work from the member and
    // not from the parameter.
    sourceItem = item;
    ShowSlot(true, &sourceItem);
    UiParts::SetText(guideText, StringsFace::Text("succeed_guide04"));
    context.AttachedEnchantItemID1 = item.Id();
    sourceOptionSuccessionData = RowOf(item);
    _SelectItemMode = SelectItemMode::Dest;
    // The source's options can be chosen right away, before there is a target, because BuildColumn
    // makes the left rows interactable itself.
    BuildColumn(true);
  } else if (_SelectItemMode == SelectItemMode::Dest) {
    destItemData = item.itemData();
    destItem = item;
    ShowSlot(false, &destItem);
    UiParts::SetText(guideText, StringsFace::Text("optionSuccessionUI_optionSelect"));
    context.AttachedEnchantItemID2 = item.Id();
    destOptionSuccessionData = RowOf(item);
    // Both slots are full now. A further tap on an item returns true but changes nothing until a
    // slot is emptied.
    _SelectItemMode = SelectItemMode::Anim;
    UiParts::Show(transferButton, true);
    BuildColumn(false);
    // A source option may already be chosen at this point, so the price, the button and the open
    // target rows are worked out from the current indices. BuildColumn does not open the right
    // rows; UpdateOptionButtons does.
    UpdateTransfer();
    UpdateOptionButtons();
  }
  return true;
}

// Returns copies, source first. A target alone is never returned, because it cannot be placed
// without a source.
std::vector<KVNFCopyClass::InvenItem> UIOptionSuccessionPanel::GetAttachItem() const {
  std::vector<KVNFCopyClass::InvenItem> attached;
  if (!sourceItemData) return attached;
  attached.push_back(sourceItem);
  if (destItemData) attached.push_back(destItem);
  return attached;
}

// ------------------------------------------------------------- options

std::vector<UIOptionSuccessionPanel::OptionTemp> UIOptionSuccessionPanel::Merged(const KVNFCopyClass::InvenItem& item) {
  // Entries of one stat are summed into the place of the first: 301 with 5, 302 with 3 and 301
  // with 2 give 301 with 7, then 302 with 3.
  std::vector<OptionTemp> merged;
  for (const KVNF::TextItem* entry : DEZExtensions::FindAll(&item.record().property(), {kSubAbility})) {
    auto it = std::find_if(merged.begin(), merged.end(),
                           [entry](const OptionTemp& o) { return o.stringId == entry->string_id(); });
    if (it == merged.end()) {
      OptionTemp option;
      option.stringId = entry->string_id();
      const GameStateViewData::Ptr view = GameStateViewData::Find_Single(option.stringId);
      option.numFormat = view ? view->stateNumString.str() : std::string();
      merged.push_back(option);
      // push_back may move the vector's storage, so the iterator is taken anew before the value is
      // added through it.
      it = merged.end() - 1;
    }
    it->fvalue += entry->fvalue();
  }
  // The text is written after the loop, because a sum is final only when every entry has been
  // added.
  for (OptionTemp& option : merged) option.value = EnchantStatText::Value(option.stringId, option.fvalue);
  return merged;
}

// Needs the item of that side to be stored already. The merged vector keeps every stat while the
// count stops at kOptions, so five stats give a vector of five and a count of 4.
void UIOptionSuccessionPanel::BuildColumn(bool left) {
  std::vector<OptionTemp>& merged = left ? leftMerged_ : rightMerged_;
  merged = Merged(left ? sourceItem : destItem);
  const int count = std::min(static_cast<int>(merged.size()), kOptions);
  (left ? LeftOptionCount : RightOptionCount) = count;
  auto& column = left ? leftOptions : rightOptions;
  const int chosen = left ? SelectedLeftOptionIndex : SelectedRightOptionIndex;
  for (int i = 0; i < kOptions; ++i) {
    UISuccessionOption* o = column[i].Get();
    if (!o) continue;
    // Every row is hidden first, so rows left over from an item with more options do not remain
    // when the new one has fewer.
    o->HideButtons();
    if (i >= count) continue;
    o->SetValue(EnchantStatText::Name(merged[static_cast<std::size_t>(i)].stringId), merged[static_cast<std::size_t>(i)].value);
    o->SelectButton(i == chosen);
    if (left) o->SetInteractable(true);
  }
}

// Turns a row position into a stat id, with 0 for no choice. Positions differ between the columns,
// so the two sides can be compared by stat only.
std::int32_t UIOptionSuccessionPanel::ChosenStat(bool left) const {
  const int chosen = left ? SelectedLeftOptionIndex : SelectedRightOptionIndex;
  const std::vector<OptionTemp>& merged = left ? leftMerged_ : rightMerged_;
  return chosen >= 0 && chosen < static_cast<int>(merged.size()) ? merged[static_cast<std::size_t>(chosen)].stringId : 0;
}

// Searches the shown rows only: a target stat beyond the fourth row gives -1, the same as a stat
// the target lacks.
int UIOptionSuccessionPanel::RightPositionOf(std::int32_t stat) const {
  for (int i = 0; i < RightOptionCount; ++i) {
    if (rightMerged_[static_cast<std::size_t>(i)].stringId == stat) return i;
  }
  return -1;
}

// Decides which rows can be tapped from the two indices alone, so it has to run after every change
// of either. Until both items are placed it does nothing.
void UIOptionSuccessionPanel::UpdateOptionButtons() {
  if (!sourceItemData || !destItemData) return;
  const auto setAll = [this](bool left, bool interactable) {
    auto& column = left ? leftOptions : rightOptions;
    const int count = left ? LeftOptionCount : RightOptionCount;
    for (int i = 0; i < count; ++i) {
      if (UISuccessionOption* o = column[i].Get()) o->SetInteractable(interactable);
    }
  };
  if (SelectedLeftOptionIndex < 0 && SelectedRightOptionIndex < 0) {
    setAll(true, true);
    setAll(false, true);
    return;
  }
  if (SelectedRightOptionIndex < 0) {
    // The source options stay open, also after a lock of the same stat.
    setAll(true, true);
    // If the target shows the chosen stat, that row is the only one left open: source 302 against
    // target rows 302 and 306 opens row 0 and closes row 1. With no match (-1) every target row
    // stays open.
    const int only = RightPositionOf(ChosenStat(true));
    for (int i = 0; i < RightOptionCount; ++i) {
      if (UISuccessionOption* o = rightOptions[i].Get()) o->SetInteractable(only < 0 || i == only);
    }
    return;
  }
  // Choosing the same stat on both sides closes all rows of both columns. Clearing either choice
  // opens them again. The index test keeps a missing source choice, whose stat reads 0, out of the
  // comparison.
  const bool locked = SelectedLeftOptionIndex >= 0 && ChosenStat(true) == ChosenStat(false);
  setAll(true, !locked);
  setAll(false, !locked);
}

void UIOptionSuccessionPanel::UpdateTransfer() {
  // Without a target, or with a target that has no succession row, there is no price, and the
  // Transfer button stays disabled as Clear left it.
  if (!destOptionSuccessionData) return;
  const std::int64_t price = destOptionSuccessionData->price;
  UiParts::SetText(transferPrice, CompositeFormat::ToString(price, "N0"));
  const bool chosen = SelectedLeftOptionIndex >= 0 && SelectedRightOptionIndex >= 0;
  // Gold equal to the price is enough. The balance is read at this call, so a later change in gold
  // shows only when the next choice runs this again.
  if (engine::Button* b = transferButton.Get()) b->SetInteractable(chosen && MirelPlayer::GoldObserver.Value() >= price);
}

// Position -1 clears the column. The column is recognised by its address, so callers must pass the
// member array itself. Rows past the count are skipped to keep them hidden.
void UIOptionSuccessionPanel::SelectOnly(std::array<engine::Ref<UISuccessionOption>, kOptions>& column, int position) {
  for (int i = 0; i < kOptions; ++i) {
    UISuccessionOption* o = column[i].Get();
    if (!o) continue;
    const int count = &column == &leftOptions ? LeftOptionCount : RightOptionCount;
    if (i < count) o->SelectButton(i == position);
  }
}

// The entry carries its own value and not the merged sum: with 301 at 5 and again at 2, this gives
// the entry of 5 while the row shows 7. A stat that is not found gives a default entry.
KVNF::TextItem UIOptionSuccessionPanel::EntryOf(const KVNFCopyClass::InvenItem& item, std::int32_t stat) {
  for (const KVNF::TextItem* entry : DEZExtensions::FindAll(&item.record().property(), {kSubAbility})) {
    if (entry->string_id() == stat) return *entry;
  }
  return KVNF::TextItem();
}

// Only clears the choice and its mark. The caller still has to refresh the buttons.
void UIOptionSuccessionPanel::DropTarget() {
  SelectedRightOptionIndex = -1;
  SelectOnly(rightOptions, -1);
}

void UIOptionSuccessionPanel::OnClickLeftOption(int position) {
  if (position < 0 || position >= LeftOptionCount) return;
  SelectOnly(leftOptions, position);
  // ChosenStat reads this index, so it is set before the stat is looked up.
  SelectedLeftOptionIndex = position;
  UiParts::SetText(guideText, StringsFace::Text("optionSuccessionUI_optionSelect2"));
  const std::int32_t stat = ChosenStat(true);
  // Stored now because the result screen receives it after the answer has come.
  OrigSourceProp = EntryOf(sourceItem, stat);
  // A target option of another stat goes when the target has this one.
  if (SelectedRightOptionIndex >= 0 && ChosenStat(false) != stat && RightPositionOf(stat) >= 0) DropTarget();
  // Runs after a possible DropTarget, so that the button sees the final choice. With target 306
  // chosen, picking source 302 drops it if the target also shows 302, while picking a stat the
  // target lacks keeps it.
  UpdateTransfer();
  UpdateOptionButtons();
}

// Clearing the source choice clears the target choice as well, so the player starts again with
// both columns open. Clearing the target in OnClickRightSelected keeps the source choice.
void UIOptionSuccessionPanel::OnClickLeftSelected() {
  SelectOnly(leftOptions, -1);
  SelectedLeftOptionIndex = -1;
  UpdateTransfer();
  UpdateOptionButtons();
  DropTarget();
  UpdateOptionButtons();
  UiParts::SetText(guideText, StringsFace::Text("optionSuccessionUI_optionSelect"));
}

// A target option may be chosen before a source option. The Transfer button then stays disabled
// until the source index is set too.
void UIOptionSuccessionPanel::OnClickRightOption(int position) {
  if (position < 0 || position >= RightOptionCount) return;
  SelectOnly(rightOptions, position);
  SelectedRightOptionIndex = position;
  UiParts::SetText(guideText, StringsFace::Text("succeed_confirm_desc01"));
  OrigDestProp = EntryOf(destItem, ChosenStat(false));
  UpdateTransfer();
  UpdateOptionButtons();
}

void UIOptionSuccessionPanel::OnClickRightSelected() {
  SelectOnly(rightOptions, -1);
  UiParts::SetText(guideText, StringsFace::Text("optionSuccessionUI_optionSelect"));
  SelectedRightOptionIndex = -1;
  UpdateTransfer();
  UpdateOptionButtons();
}

// ------------------------------------------------------------ transfer

void UIOptionSuccessionPanel::OnClickTransfer() {
  // Switching the glow off first makes it go from inactive to active on every tap, even when it
  // was already showing.
  UiParts::Show(transferGlow, false);
  UiParts::Show(transferGlow, true);
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("popUp_optionSuccession_confirm");
  engine::Ref<UIOptionSuccessionPanel> self(this);
  box.onConfirm = [self] {
    if (UIOptionSuccessionPanel* panel = self.Get()) panel->SendSuccession();
  };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

void UIOptionSuccessionPanel::SendSuccession() {
  // The confirm box answers later, and the tab may have been cleared in the meantime, so the items
  // and both choices are tested again.
  if (!sourceItemData || !destItemData || SelectedLeftOptionIndex < 0 || SelectedRightOptionIndex < 0) return;
  UIFrameworkFace::Get().StartIndicator(true, true, true, kUIOptionSuccessionPanelAnswerTimeout);
  // The request is addressed to the target, the item that changes; the source travels as its part.
  // Options are sent as stat ids, since row positions mean something only on this panel.
  ItemChangeRequest req(Define::Inventory::ChangeAction::OptionSuccession, destItem.Id());
  req.invenType = kCharInven;
  req.parts.push_back(sourceItem.Id());
  req.partsOption.push_back(ChosenStat(true));
  req.targetOption.push_back(ChosenStat(false));
  engine::Ref<UIOptionSuccessionPanel> self(this);
  // The panel's own busy indicator above covers the request.
  ItemsFace::Get().SendItemChange(req, [self](const KVNF::sc_management_item_change_res& res) {
    if (UIOptionSuccessionPanel* panel = self.Get()) panel->OnResponseItemChange(res);
  }, false);
}

void UIOptionSuccessionPanel::ResetTab() {
  Clear();
  RefreshList();
}

void UIOptionSuccessionPanel::OnResponseItemChange(const KVNF::sc_management_item_change_res& res) {
  // Ends the indicator started in SendSuccession, before any branch, so a refused transfer does
  // not leave it running.
  UIFrameworkFace::Get().StopIndicator();
  result_packet = ItemChangeResCopyData(res);
  // A success plays on the window's full-screen result screen.
  EnchantContext* context = EnchantContext::IsDefault() ? EnchantContext::getDefault() : nullptr;
  // On a failure, or when nobody listens for the result, no result screen will open and
  // ResultClosed cannot be relied on to come, so the tab resets here.
  if (result_packet.result != 0 || !context || context->OptionSuccessionResult.Empty()) {
    ResetTab();
    return;
  }
  // Removing before adding keeps a single subscription, even if one from an earlier answer is
  // still there.
  context->ResultClosed.Remove(this, &UIOptionSuccessionPanel::OnResultClosed);
  context->ResultClosed.Add(this, &UIOptionSuccessionPanel::OnResultClosed);
  // The slots stay filled until the result closes, so sourceItem is still the copy taken when the
  // item was placed.
  context->OptionSuccessionResult.Invoke(result_packet, OrigSourceProp, sourceItem);
}

void UIOptionSuccessionPanel::OnResultClosed() {
  // Subscribed for one closing only: a result closed later, without a transfer from this tab, must
  // not reset it.
  EnchantContext::getDefault()->ResultClosed.Remove(this, &UIOptionSuccessionPanel::OnResultClosed);
  ResetTab();
}

// Removing the source empties the target too, since the target was accepted by the source's rule.
void UIOptionSuccessionPanel::OnClickRemoveSource() { ResetTab(); }

void UIOptionSuccessionPanel::OnClickRemoveDest() {
  ShowSlot(false, nullptr);
  destItem = KVNFCopyClass::InvenItem();
  destItemData = nullptr;
  destOptionSuccessionData = nullptr;
  for (auto& option : rightOptions) {
    if (UISuccessionOption* o = option.Get()) o->HideButtons();
  }
  // Cleared before BuildColumn, which marks the row at the chosen index. The source choice goes
  // too, so the left column comes back unmarked.
  SelectedLeftOptionIndex = SelectedRightOptionIndex = -1;
  BuildColumn(true);
  RightOptionCount = 0;
  rightMerged_.clear();
  // Set directly, because UpdateTransfer returns early once the target's succession row is gone.
  UiParts::SetText(transferPrice, "0");
  if (engine::Button* b = transferButton.Get()) b->SetInteractable(false);
  _SelectItemMode = SelectItemMode::Dest;
  UiParts::Show(transferButton, false);
  EnchantContext::getDefault()->AttachedEnchantItemID2 = 0;
  // Comes last, as the list filter reads the mode and the target slot changed above. The removed
  // item can then be offered again.
  RefreshList();
}

// ---------------------------------------------------------------- view

void UIOptionSuccessionPanel::OnChangedScrollToggle(bool isOn) {
  // True means open: the fold icon is offered and the area takes the 680 by 260 of openRect. False
  // gives the 680 by 140 of foldRect.
  UiParts::Show(openIcon, !isOn);
  UiParts::Show(foldIcon, isOn);
  engine::SceneObject* reference = isOn ? openRect.Get() : foldRect.Get();
  engine::RectTransform* area = optionArea.Get() ? engine::RectTransform::Of(optionArea.Get()) : nullptr;
  engine::RectTransform* size = reference ? engine::RectTransform::Of(reference) : nullptr;
  // The panels' show time is 0: the area takes its size at once.
  if (area && size) area->SetSizeDelta(size->sizeDelta());
}

void UIOptionSuccessionPanel::SetAnimationFullScreen(engine::RectTransform* frame) {
  engine::SceneObject* layer = enchant_animate.Get();
  engine::RectTransform* rect = layer ? engine::RectTransform::Of(layer) : nullptr;
  if (!rect) return;
  // Read before the layer moves, since afterwards its parent would be the frame and the way back
  // would be lost.
  engine::Transform* parent = rect->parent();
  if (frame) rect->SetParent(frame, false);
  // Anchors at the parent's corners with no offset make the layer exactly as large as its parent.
  // Without a frame the work ends in this state.
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  if (!frame || !parent) return;
  // Back under its own parent the layer keeps the frame's place and size.
  const engine::Vector2 size = rect->rect().size();
  // The size was measured while the layer filled the frame, because stretched anchors would follow
  // the old parent from here on.
  rect->SetParent(parent, true);
  const std::array<engine::Vector3, 4> corners = frame->GetWorldCorners();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  // With both anchors on one point the size delta is the size itself, and with a centred pivot the
  // position is the centre. Opposite corners at (0, 0) and (1920, 1080) place it at (960, 540).
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetPosition((corners[0] + corners[2]) * 0.5f);
}
