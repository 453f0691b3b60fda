/*
 * Edits two breakdown settings, one for dropped equipment and one for orbs, through a single set
 * of rarity rows shared by two tabs. LoadOptionList fills a cached list for each type and
 * RefreshUI draws the selected one. Switching tabs or applying collects the rows into the update
 * and deletion lists of the selected type. Apply then sends equipment first and orbs after it is
 * accepted. The rows hold the tiers of one type at a time, so they must be collected before the
 * selected type changes.
 */
#include "features/items/inventory/UIItemExcludeFilterPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/items/inventory/InventoryOptionPopups.h"
#include "features/items/inventory/UIAutoDisassembleOption.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kUIItemExcludeFilterPopupTag = "inventory";
// The order has to match OnTabChanged, where tab 1 selects the orbs and tab 0 the equipment.
constexpr const char* kTabKeys[2] = {"invenUI_equipment", "invenUI_artifect"};

}  // namespace

// The window: the title at the top with Close in its corner, the two tabs
// and the notice below it, the rarity rows under them, and Cancel and
// Apply at the bottom.
void UIItemExcludeFilterPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta(InventoryOptionPopups::kPopupSize);
  auto* popup = root.AddComponent<UIItemExcludeFilterPopup>();
  engine::Transform* t = root.transform();
  popup->_titleText = engine::RectLayout::At({0.5f, 1}, {0, -20}, {760, 44}).Place(UiParts::RichLabel(t, "TitleText"));
  popup->_noticeText = engine::RectLayout::At({0.5f, 1}, {0, -140}, {840, 40}).Place(UiParts::RichLabel(t, "NoticeText"));
  // Fills the button fields that PlaceButtons reads next.
  InventoryOptionPopups::Build({{"ApplyButton", t, &popup->_applyButton, &popup->_applyText},
                                {"CancelButton", t, &popup->_cancelButton, &popup->_cancelText},
                                {"CloseButton", t, &popup->_closeButton, nullptr}});
  InventoryOptionPopups::PlaceButtons(popup->_applyButton.Get(), popup->_cancelButton.Get(), popup->_closeButton.Get());
  engine::Transform* rows = engine::RectLayout::At({0.5f, 1}, {0, -190}, {UIAutoDisassembleOption::kSize.x, 5 * InventoryOptionPopups::kRowStep})
                                .Place(UiParts::Rect(t, "Rows"))
                                ->transform();
  for (int i = 0; i < kRarityRows; ++i) {
    UIAutoDisassembleOption* option = UIAutoDisassembleOption::Build(rows);
    // Build places each option at the same spot; this moves row i down by i steps, so row 2 sits
    // two steps below the top.
    engine::RectLayout::At({0, 1}, {0, -i * InventoryOptionPopups::kRowStep}, UIAutoDisassembleOption::kSize).Place(option);
    popup->_autoDisassembleOptions.emplace_back(option);
  }
  engine::Transform* tabs =
      engine::RectLayout::At({0.5f, 1}, {0, -80}, {500, 56}).Place(UiParts::Rect(t, "Tabs"))->transform();
  for (int k = 0; k < 2; ++k) {
    engine::SceneObject* tab =
        engine::RectLayout::At({0, 0.5f}, {k * 250.0f, 0}, {240, 56}).Place(UiParts::Rect(tabs, "Tab"));
    tab->AddComponent<engine::Image>();
    popup->_disassembleTabs.emplace_back(tab->AddComponent<engine::Toggle>());
    popup->_disassembleTabTexts.emplace_back(
        engine::RectLayout::Fill().Place(UiParts::RichLabel(tab->transform(), "Text")));
  }
  // Needs the buttons, tabs and captions built above, so it stays last.
  popup->OnCreate();
}

// Meant to run once for each popup: every call adds the tab listeners again.
void UIItemExcludeFilterPopup::OnCreate() {
  UiParts::Write(_titleText, "ui_auto_breakdown_1");
  UiParts::Write(_noticeText, "ui_auto_breakdown_2");
  UiParts::Write(_applyText, "ui_auto_breakdown_3");
  UiParts::Write(_cancelText, "privateStore_ui_12");
  engine::Ref<UIItemExcludeFilterPopup> self(this);
  InventoryOptionPopups::WireButtons(
      _applyButton.Get(), _closeButton.Get(), _cancelButton.Get(),
      [self] {
        if (self) self->OnClickApply();
      },
      [self] {
        if (self) self->Hide();
      });
  for (std::size_t k = 0; k < _disassembleTabs.size() && k < 2; ++k) {
    // A tab without a caption is still wired.
    if (k < _disassembleTabTexts.size()) UiParts::Write(_disassembleTabTexts[k], kTabKeys[k]);
    engine::Toggle* tab = _disassembleTabs[k].Get();
    if (!tab) continue;
    const int index = static_cast<int>(k);
    tab->onValueChanged.Add([self, index](bool on) {
      if (self) self->OnTabChanged(index, on);
    });
  }
}

void UIItemExcludeFilterPopup::Show() {
  engine::Ref<UIItemExcludeFilterPopup> self(this);
  InventoryOptionPopups::ReadAndShow(*this, kDropItemSetting, kOrbDisassemble, [self] {
    if (UIItemExcludeFilterPopup* popup = self.Get()) popup->LoadOptionList();
  });
}

// Keeps the object with its lists and selected tab, so the next Show opens on the same tab.
void UIItemExcludeFilterPopup::Hide() { sceneObject()->SetActive(false); }

bool UIItemExcludeFilterPopup::IsShow() const { return sceneObject()->activeInHierarchy(); }

// Every type other than kOrbDisassemble maps to the equipment list, here and in the two methods
// below, so the three stay in step.
std::vector<KVNF::Param>& UIItemExcludeFilterPopup::OptionArray(int optionType) {
  return optionType == kOrbDisassemble ? _orb_option_array : _equipment_option_array;
}

std::vector<KVNF::Param>& UIItemExcludeFilterPopup::UpdateList(int optionType) {
  return optionType == kOrbDisassemble ? _orb_update_list : _equipment_update_list;
}

std::vector<int>& UIItemExcludeFilterPopup::DeleteList(int optionType) {
  return optionType == kOrbDisassemble ? _orb_del_list : _equipment_del_list;
}

void UIItemExcludeFilterPopup::LoadOptionList() {
  // Loads both types at once, so changing tabs needs no new request. Clearing the pending lists
  // drops changes collected during an earlier showing and not sent.
  for (int type : {kDropItemSetting, kOrbDisassemble}) {
    OptionArray(type) = InventoryOptionPopups::SortedOptions(type);
    UpdateList(type).clear();
    DeleteList(type).clear();
  }
  RefreshUI();
}

void UIItemExcludeFilterPopup::RefreshUI() {
  UIAutoDisassembleOption::ShowStoredTiers(_autoDisassembleOptions, OptionArray(_selectOptionType));
}

void UIItemExcludeFilterPopup::UpdateOptionList(int optionType) {
  std::vector<KVNF::Param>& updates = UpdateList(optionType);
  std::vector<int>& deletes = DeleteList(optionType);
  // CollectTiers only appends, so without clearing, a second visit to a tab would list its ids
  // twice.
  updates.clear();
  deletes.clear();
  UIAutoDisassembleOption::CollectTiers(_autoDisassembleOptions, OptionArray(optionType), updates, deletes);
}

void UIItemExcludeFilterPopup::OnTabChanged(int tab, bool isOn) {
  // The listener hears a tab going off as well as on; only the one turned on leads to a switch.
  if (!isOn) return;
  // Must come before the type changes. Going from equipment to orbs, the rows still show equipment
  // tiers; with the order reversed they would be collected as orb tiers.
  UpdateOptionList(_selectOptionType);
  _selectOptionType = tab == 1 ? kOrbDisassemble : kDropItemSetting;
  RefreshUI();
}

void UIItemExcludeFilterPopup::OnClickApply() {
  // Only the shown tab needs collecting: the other type's lists were filled when its tab was left,
  // or are empty if it was not opened since loading, and then its request changes nothing.
  UpdateOptionList(_selectOptionType);
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  engine::Ref<UIItemExcludeFilterPopup> self(this);
  actors.SendOptionChange(kDropItemSetting, _equipment_update_list, _equipment_del_list, [self](bool taken) {
    UIItemExcludeFilterPopup* popup = self.Get();
    if (!popup) return;
    // A refusal ends the chain: the orb setting is not sent and the window stays open.
    if (!taken) {
      engine::Log::Warning(kUIItemExcludeFilterPopupTag, "the breakdown setting of dropped equipment was refused");
      return;
    }
    ActorsFace::Get().SendOptionChange(kOrbDisassemble, popup->_orb_update_list, popup->_orb_del_list,
                                       [self](bool orbTaken) {
                                         // By now the equipment setting is already stored. A
                                         // refused orb setting does not undo it; it only keeps the
                                         // window open.
                                         if (!orbTaken) {
                                           engine::Log::Warning(kUIItemExcludeFilterPopupTag, "the breakdown setting of orbs was refused");
                                           return;
                                         }
                                         if (UIItemExcludeFilterPopup* p = self.Get()) p->Hide();
                                       });
  });
}
