/*
 * Builds the window and carries the disassembly rule from the stored options to the widgets and
 * back. Show requests the options, LoadOptionList copies them and RefreshUI draws the rows and
 * switches. Apply goes the other way: UpdateOptionList turns the widgets into an update list and a
 * deletion list, which are sent, and the answer starts the orb request whose own answer hides the
 * window. Row i holds the tier under id i + 1 and its switch under 101 + i, while exclusion j uses
 * 201 + j. Callbacks hold a Ref and check it, as the popup may be gone when an answer comes.
 */
#include "features/items/inventory/UIAutoDisassemblePopup.h"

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

constexpr const char* kTag = "inventory";

engine::Toggle* Switch(const char* name, engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, name);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Toggle>();
}

}  // namespace

// The window: the title at the top with Close in its corner, the two tabs
// and the notice below it, the rarity rows (each with its switch) on the
// left, the exclusions with their title on the right, and Cancel and Apply
// at the bottom.
void UIAutoDisassemblePopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta(InventoryOptionPopups::kPopupSize);
  auto* popup = root.AddComponent<UIAutoDisassemblePopup>();
  engine::Transform* t = root.transform();
  popup->_titleText = engine::RectLayout::At({0.5f, 1}, {0, -20}, {760, 44}).Place(UiParts::RichLabel(t, "TitleText"));
  popup->_noticeText = engine::RectLayout::At({0.5f, 1}, {0, -140}, {840, 40}).Place(UiParts::RichLabel(t, "NoticeText"));
  // Writes the buttons and captions into the popup's fields through these pointers, so it has to
  // come before PlaceButtons reads them. Close has no caption.
  InventoryOptionPopups::Build({{"ApplyButton", t, &popup->_applyButton, &popup->_applyText},
                                {"CancelButton", t, &popup->_cancelButton, &popup->_cancelText},
                                {"CloseButton", t, &popup->_closeButton, nullptr}});
  InventoryOptionPopups::PlaceButtons(popup->_applyButton.Get(), popup->_cancelButton.Get(), popup->_closeButton.Get());
  popup->_excludeTitleText =
      engine::RectLayout::At({1, 1}, {-30, -190}, {260, 40}).Place(UiParts::RichLabel(t, "ExcludeTitleText"));
  engine::Transform* rows =
      engine::RectLayout::At({0, 1}, {30, -190}, {560, 5 * InventoryOptionPopups::kRowStep}).Place(UiParts::Rect(t, "Rows"))->transform();
  for (int i = 0; i < kRarityRows; ++i) {
    engine::Transform* line =
        engine::RectLayout::At({0, 1}, {0, -i * InventoryOptionPopups::kRowStep}, {560, 60}).Place(UiParts::Rect(rows, "Row"))->transform();
    popup->_enableCheckBoxs.emplace_back(
        engine::RectLayout::At({0, 0.5f}, {0, 0}, {50, 50}).Place(Switch("Enable", line)));
    UIAutoDisassembleOption* option = UIAutoDisassembleOption::Build(line);
    // Build puts the option at the line's left edge; this second placement moves it to 60, clear
    // of the switch, which is 50 wide.
    engine::RectLayout::At({0, 0.5f}, {60, 0}, UIAutoDisassembleOption::kSize).Place(option);
    popup->_autoDisassembleOptions.emplace_back(option);
  }
  engine::Transform* excludes =
      engine::RectLayout::At({1, 1}, {-30, -240}, {260, 3 * InventoryOptionPopups::kRowStep}).Place(UiParts::Rect(t, "Excludes"))->transform();
  for (int j = 0; j < kExcludeCount; ++j) {
    engine::Toggle* box = engine::RectLayout::At({0, 1}, {0, -j * InventoryOptionPopups::kRowStep}, {260, 50}).Place(Switch("Exclude", excludes));
    popup->_excludeCheckBoxs.emplace_back(box);
    popup->_excludeCheckBoxTitleTexts.emplace_back(
        engine::RectLayout::Fill().Place(UiParts::RichLabel(box->sceneObject()->transform(), "Text")));
  }
  engine::Transform* tabs =
      engine::RectLayout::At({0.5f, 1}, {0, -80}, {500, 56}).Place(UiParts::Rect(t, "Tabs"))->transform();
  for (int k = 0; k < 2; ++k) {
    popup->_disassembleTabs.emplace_back(
        engine::RectLayout::At({0, 0.5f}, {k * 250.0f, 0}, {240, 56}).Place(Switch("Tab", tabs)));
  }
  // Comes last because it writes texts and wires buttons through the fields filled above. Run
  // earlier, it would find them empty, and _isWired would keep a later call from making up for it.
  popup->OnCreate();
}

void UIAutoDisassemblePopup::OnCreate() {
  // A second call would hand the buttons their listeners again, and one press could then apply
  // twice.
  if (_isWired) return;
  _isWired = true;
  SetTexts();
  engine::Ref<UIAutoDisassemblePopup> self(this);
  InventoryOptionPopups::WireButtons(
      _applyButton.Get(), _closeButton.Get(), _cancelButton.Get(),
      [self] {
        if (self) self->OnClickApply();
      },
      [self] {
        if (self) self->Hide();
      });
}

void UIAutoDisassemblePopup::SetTexts() {
  UiParts::Write(_titleText, "ui_decomposition_msg_03");
  UiParts::Write(_noticeText, "ui_decomposition_msg_05");
  UiParts::Write(_applyText, "ui_decomposition_msg_07");
  UiParts::Write(_cancelText, "privateStore_ui_12");
  static constexpr const char* kExcludeKeys[kExcludeCount] = {"disassemble_exclude01", "disassemble_exclude02",
                                                              "disassemble_exclude03"};
  // Bounded by both the captions built and the keys listed, so neither is read past its end.
  for (std::size_t j = 0; j < _excludeCheckBoxTitleTexts.size() && j < kExcludeCount; ++j) {
    UiParts::Write(_excludeCheckBoxTitleTexts[j], kExcludeKeys[j]);
  }
  UiParts::Write(_excludeTitleText, "ui_decomposition_msg_08");
}

void UIAutoDisassemblePopup::Show() {
  engine::Ref<UIAutoDisassemblePopup> self(this);
  InventoryOptionPopups::ReadAndShow(*this, kDisassembleSetting, kOrbDisassemble, [self] {
    if (UIAutoDisassemblePopup* popup = self.Get()) popup->LoadOptionList();
  });
}

// Only deactivates the object: the widgets, lists and apply action stay for the next Show.
void UIAutoDisassemblePopup::Hide() { sceneObject()->SetActive(false); }

bool UIAutoDisassemblePopup::IsShow() const { return sceneObject()->activeInHierarchy(); }

std::vector<KVNF::Param>* UIAutoDisassemblePopup::OptionArray(int optionType) {
  if (optionType == kDisassembleSetting) return &_equipment_option_array;
  if (optionType == kOrbDisassemble) return &_orb_option_array;
  return nullptr;
}

void UIAutoDisassemblePopup::LoadOptionList() {
  _equipment_option_array = InventoryOptionPopups::SortedOptions(kDisassembleSetting);
  _orb_option_array = InventoryOptionPopups::SortedOptions(kOrbDisassemble);
  RefreshUI();
}

void UIAutoDisassemblePopup::RefreshUI() {
  // The dereference relies on _selectOptionType being one of the two types OptionArray knows; for
  // another value it returns null.
  const std::vector<KVNF::Param>& array = *OptionArray(_selectOptionType);
  UIAutoDisassembleOption::ShowStoredTiers(_autoDisassembleOptions, array);
  // The rows are already drawn at tier 0 by now. Without this return the defaults below would turn
  // each row's switch on and each exclusion off.
  if (array.empty()) return;  // the switches keep their state
  // A missing entry means on for a row's switch but off for an exclusion. If only id 101 is
  // stored, with value 0, the first switch goes off, the other four go on and the three exclusions
  // go off.
  for (std::size_t i = 0; i < _enableCheckBoxs.size(); ++i) {
    const KVNF::Param* entry = UIAutoDisassembleOption::FindId(array, kEnableIdBase + static_cast<int>(i));
    if (engine::Toggle* box = _enableCheckBoxs[i].Get()) box->SetIsOnWithoutNotify(!entry || entry->value() == 1);
  }
  for (std::size_t j = 0; j < _excludeCheckBoxs.size(); ++j) {
    const KVNF::Param* entry = UIAutoDisassembleOption::FindId(array, kExcludeIdBase + static_cast<int>(j));
    if (engine::Toggle* box = _excludeCheckBoxs[j].Get()) box->SetIsOnWithoutNotify(entry && entry->value() == 1);
  }
}

void UIAutoDisassemblePopup::UpdateOptionList(int optionType) {
  // Other types leave before the lists are cleared, so an earlier result stays as it was.
  if (optionType != kDisassembleSetting) return;
  _equipment_update_list.clear();
  _equipment_del_list.clear();
  // Tiers go in first, then the switches 101 to 105, then the exclusions 201 to 203. With tiers
  // set on two rows, that makes 2 + 5 + 3 = 10 updates and 3 deletions.
  UIAutoDisassembleOption::CollectTiers(_autoDisassembleOptions, _equipment_option_array, _equipment_update_list,
                                        _equipment_del_list);
  // Off is stored as value 0 and not as a deletion, because RefreshUI reads a missing row switch
  // as on.
  auto add = [this](int id, bool on) {
    KVNF::Param& p = _equipment_update_list.emplace_back();
    p.set_id(id);
    p.set_value(on ? 1 : 0);
  };
  for (std::size_t i = 0; i < _enableCheckBoxs.size(); ++i) {
    // A toggle that is gone counts as off.
    const engine::Toggle* box = _enableCheckBoxs[i].Get();
    add(kEnableIdBase + static_cast<int>(i), box && box->isOn());
  }
  for (std::size_t j = 0; j < _excludeCheckBoxs.size(); ++j) {
    const engine::Toggle* box = _excludeCheckBoxs[j].Get();
    add(kExcludeIdBase + static_cast<int>(j), box && box->isOn());
  }
}

void UIAutoDisassemblePopup::OnClickApply() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  // Collects at the moment of the press, so the request carries what the window shows now.
  UpdateOptionList(kDisassembleSetting);
  engine::Ref<UIAutoDisassemblePopup> self(this);
  actors.SendOptionChange(kDisassembleSetting, _equipment_update_list, _equipment_del_list, [self](bool taken) {
    UIAutoDisassemblePopup* popup = self.Get();
    if (!popup) return;
    // After a refusal the orb request is not sent, the action does not run and the window stays
    // open with the player's choices.
    if (!taken) {
      engine::Log::Warning(kTag, "the automatic disassembly rule was refused; nothing is ticked");
      return;
    }
    // Nothing in this class fills the orb lists, so this request carries no changes. Its result is
    // ignored: the window hides whether it was taken or refused.
    ActorsFace::Get().SendOptionChange(kOrbDisassemble, popup->_orb_update_list, popup->_orb_del_list, [self](bool) {
      if (UIAutoDisassemblePopup* p = self.Get()) p->Hide();
    });
    // Runs once the disassembly rule is accepted, without waiting for the orb answer.
    if (popup->_applyAction) popup->_applyAction();
  });
}
