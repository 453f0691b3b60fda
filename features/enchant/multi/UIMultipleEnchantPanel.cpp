/*
 * Builds the multi-level enchant panel, ties its buttons and list cells to the control, and draws
 * what the enchant state holds. The control is made once, on the first Start, and the button and
 * enable paths go through it; the Make methods run the other way, called by the control after it
 * has changed the state. They read the shared EnchantContext on each call, so they must run after
 * a change, not before. The list cells are filled by callbacks that find the panel again through a
 * Ref.
 */
#include "features/enchant/multi/UIMultipleEnchantPanel.h"

#include <string>
#include <utility>

#include "data/rows/GameItemEnchantData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/multi/UIMultipleEnchantAddedEquipItems.h"
#include "features/enchant/multi/UIMultipleEnchantPanelControl.h"
#include "features/enchant/enchant/UIMultipleEnchantPercentItem.h"
#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"
#include "features/enchant/multi/UIMultipleEnchantSuccessPercent.h"
#include "features/enchant/multi/UIMultipleEnchantTargetLevel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

void UIMultipleEnchantPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* p = root.AddComponent<UIMultipleEnchantPanel>();
  engine::Transform* t = root.transform();
  p->_descriptionText = UiParts::RichLabel(t, "descriptionText");
  p->_uiAddedEquipItems = UIMultipleEnchantAddedEquipItems::BuildTemplate(*UiParts::Rect(t, "addedEquipItems", {440, 140}));
  // The count label belongs to the strip built one line above; the panel only keeps a second
  // reference to it, so the strip must be built first.
  p->_selectedEquipItemCountText = p->_uiAddedEquipItems->_selectedEquipItemCountText;
  p->_uiEnchantTargetLevel = UIMultipleEnchantTargetLevel::BuildTemplate(*UiParts::Rect(t, "enchantTargetLevel"));
  p->_uiRequiredCurrency = UIMultipleEnchantRequiredCurrency::BuildTemplate(*UiParts::Rect(t, "requiredCurrency"));
  p->_uiSuccessPercent = UIMultipleEnchantSuccessPercent::BuildTemplate(*UiParts::Rect(t, "successPercent", {420, 320}));
  p->_enchantBtn = UiParts::Button(t, "enchantBtn");
  p->_enchantBtnTitleText = UiParts::RichLabel(p->_enchantBtn->transform(), "enchantBtnTitleText");
}

// Runs its body once: the flag keeps a second call from replacing the control and adding every
// click listener again, which would move the target two levels per tap.
void UIMultipleEnchantPanel::InitControl() {
  if (isInit_) return;
  isInit_ = true;
  _control = std::make_unique<UIMultipleEnchantPanelControl>(*this);
  UiParts::SetText(_descriptionText, StringsFace::Text("multi_enchant_desc_guide"));
  UiParts::SetText(_enchantBtnTitleText, StringsFace::Text("enchant_start"));
  engine::Ref<UIMultipleEnchantPanel> self(this);
  // Turns a control method into a click listener. The panel and its control are looked up at each
  // click, not captured as raw pointers, so a click without a panel or control does nothing.
  auto call = [self](void (UIMultipleEnchantPanelControl::*method)()) {
    return [self, method] {
      UIMultipleEnchantPanel* panel = self.Get();
      if (panel && panel->_control) (panel->_control.get()->*method)();
    };
  };
  // The target level's buttons are part of this panel's template.
  if (UIMultipleEnchantTargetLevel* target = _uiEnchantTargetLevel.Get()) {
    const std::pair<engine::Button*, void (UIMultipleEnchantPanelControl::*)()> buttons[] = {
        {target->_enchantPercentBtn.Get(), &UIMultipleEnchantPanelControl::OnEnchantPercentBtn},
        {target->_minBtn.Get(), &UIMultipleEnchantPanelControl::OnEnchantTargetMinBtn},
        {target->_maxBtn.Get(), &UIMultipleEnchantPanelControl::OnEnchantTargetMaxBtn},
        {target->_plusBtn.Get(), &UIMultipleEnchantPanelControl::OnEnchantTargetAddBtn},
        {target->_minusBtn.Get(), &UIMultipleEnchantPanelControl::OnEnchatTargetRemoveBtn}};
    for (const auto& [button, method] : buttons)
      if (button) EngineEventExtensions::AddListener(button->onClick, call(method), UISoundType::ButtonClick);
  }
  if (engine::Button* b = _enchantBtn.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIMultipleEnchantPanelControl::OnClickEnchantBtn),
                                       UISoundType::ButtonClick);
}

// The control exists only from here on. The Reset empties the shared selection, so items attached
// to the state before the panel started are dropped.
void UIMultipleEnchantPanel::Start() {
  InitControl();
  _control->Reset();
}

void UIMultipleEnchantPanel::OnEnable() {
  // An enable that comes before the first Start finds no control; Start then does the reset
  // itself.
  if (_control) _control->Reset();
}

void UIMultipleEnchantPanel::OnDisable() {
  if (_control) _control->Reset();
}

void UIMultipleEnchantPanel::OnDestroy() {
  // The control is made inert before the base class tears down, so a late callback that still
  // reaches it stops at its IsValid check.
  if (_control) _control->Dispose();
  UITemplateBehaviour<UIMultipleEnchantPanel>::OnDestroy();
}

bool UIMultipleEnchantPanel::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  return _control && _control->OnAttachEnchantItem(item);
}

bool UIMultipleEnchantPanel::OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem* item) {
  return _control && item && _control->OnDeAttachEnchantItem(*item);
}

void UIMultipleEnchantPanel::MakeAddedEquipItems() {
  UIMultipleEnchantAddedEquipItems* added = _uiAddedEquipItems.Get();
  if (!added) return;
  const int count = EnchantContext::getDefault()->AddMultiEnchantItemCount();
  added->SetSelectedEquipItemCount(count);
  added->MakeScrollAddedEquipItem(count);
}

void UIMultipleEnchantPanel::MakeRequiredCurrency() {
  UIMultipleEnchantRequiredCurrency* list = _uiRequiredCurrency.Get();
  if (!list) return;
  // The callback is installed on the first draw and kept. It must be in place before Refresh,
  // which has the cells filled through it.
  if (!list->UpdateCurrenyInvenItemEvent) {
    const engine::Ref<UIMultipleEnchantPanel> self(this);
    list->UpdateCurrenyInvenItemEvent = [self](int index, UIInvenItem* cell) {
      if (self && self->Control()) self->Control()->OnUpdateCurrencyInvenItem(index, cell);
    };
  }
  list->Refresh(static_cast<int>(EnchantContext::getDefault()->MultiEnchantTotalNeedItems().size()));
}

void UIMultipleEnchantPanel::MakeSuccessPercent(bool shown) {
  UIMultipleEnchantSuccessPercent* list = _uiSuccessPercent.Get();
  if (!list) return;
  if (!list->UpdateListItemEvent) {
    const engine::Ref<UIMultipleEnchantPanel> self(this);
    list->UpdateListItemEvent = [self](int index, UIMultipleEnchantPercentItem* cell) {
      if (self) self->OnUpdateEnchantPercentItem(index, cell);
    };
  }
  UiParts::Show(list, shown);
  // A hidden list is refreshed to zero lines as well, so no cell of an earlier selection stays
  // behind.
  list->Refresh(shown ? EnchantContext::getDefault()->AddMultiEnchantItemCount() : 0);
}

// Fills the line of one attached item. An index outside the selection, a null cell or an empty
// entry leaves the cell untouched.
void UIMultipleEnchantPanel::OnUpdateEnchantPercentItem(int index, UIMultipleEnchantPercentItem* cell) {
  const std::vector<EnchantContext::Item>& items = EnchantContext::getDefault()->MultiEnchantItems();
  if (!cell || index < 0 || index >= static_cast<int>(items.size()) || !items[static_cast<std::size_t>(index)]) return;
  const EnchantContext::Item& item = items[static_cast<std::size_t>(index)];
  const int elv = item->elv();
  // The rate belongs to the step being tried, so the row is that of the level above the item's: an
  // item at +3 looks up level 4.
  const std::shared_ptr<GameItemEnchantData> row =
      GameItemEnchantData::FindSingle(NullableString(item->sort()), item->tier(), elv + 1, item->rarity());
  // Without a row for the next level there is no rate to show: the cell
  // keeps what it showed.
  if (!row) return;
  // success_per counts ten-thousandths and the cell takes a percentage: 5000 / 10000.0 * 100.0
  // gives 50. The divisor is floating point; an integer division would turn rates below 10000 into
  // 0.
  cell->SetMultipleEnchant(item->tier(), elv, elv + 1, static_cast<float>(row->success_per / 10000.0 * 100.0));
}

void UIMultipleEnchantPanel::SetEnchantButtonInteractable(bool interactable) {
  if (engine::Button* b = _enchantBtn.Get()) b->SetInteractable(interactable);
}

std::vector<std::string> UIMultipleEnchantPanel::RequiredTexts() const {
  UIMultipleEnchantRequiredCurrency* list = _uiRequiredCurrency.Get();
  return list ? list->AmountTexts() : std::vector<std::string>();
}

// Collects the visible lines only. A hidden list gives an empty result, and cells without text are
// skipped, so a text's position need not equal its item's index.
std::vector<std::string> UIMultipleEnchantPanel::SuccessTexts() const {
  std::vector<std::string> texts;
  const UIMultipleEnchantSuccessPercent* list = _uiSuccessPercent.Get();
  if (!list || !list->sceneObject()->activeSelf()) return texts;
  for (int i = 0; i < list->Count(); ++i) {
    const UIMultipleEnchantPercentItem* cell = list->Cell(i);
    const std::string line = cell ? cell->Line() : std::string();
    if (!line.empty()) texts.push_back(line);
  }
  return texts;
}
