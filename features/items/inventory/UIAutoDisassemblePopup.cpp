#include "features/items/inventory/UIAutoDisassemblePopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

void UIAutoDisassemblePopup::BuildTemplate(engine::SceneObject& root) {
  auto* popup = root.AddComponent<UIAutoDisassemblePopup>();
  engine::Transform* t = root.transform();
  popup->_titleText = UiParts::RichLabel(t, "TitleText");
  popup->_noticeText = UiParts::RichLabel(t, "NoticeText");
  InventoryOptionPopups::Build({{"ApplyButton", t, &popup->_applyButton, &popup->_applyText},
                                {"CancelButton", t, &popup->_cancelButton, &popup->_cancelText},
                                {"CloseButton", t, &popup->_closeButton, nullptr}});
  popup->_excludeTitleText = UiParts::RichLabel(t, "ExcludeTitleText");
  engine::Transform* rows = UiParts::Rect(t, "Rows")->transform();
  for (int i = 0; i < kRarityRows; ++i) {
    engine::Transform* line = UiParts::Rect(rows, "Row")->transform();
    popup->_enableCheckBoxs.emplace_back(Switch("Enable", line));
    popup->_autoDisassembleOptions.emplace_back(UIAutoDisassembleOption::Build(line));
  }
  engine::Transform* excludes = UiParts::Rect(t, "Excludes")->transform();
  for (int j = 0; j < kExcludeCount; ++j) {
    engine::Toggle* box = Switch("Exclude", excludes);
    popup->_excludeCheckBoxs.emplace_back(box);
    popup->_excludeCheckBoxTitleTexts.emplace_back(UiParts::RichLabel(box->sceneObject()->transform(), "Text"));
  }
  engine::Transform* tabs = UiParts::Rect(t, "Tabs")->transform();
  for (int k = 0; k < 2; ++k) popup->_disassembleTabs.emplace_back(Switch("Tab", tabs));
  popup->OnCreate();
}

void UIAutoDisassemblePopup::OnCreate() {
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
  const std::vector<KVNF::Param>& array = *OptionArray(_selectOptionType);
  UIAutoDisassembleOption::ShowStoredTiers(_autoDisassembleOptions, array);
  if (array.empty()) return;  // the switches keep their state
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
  if (optionType != kDisassembleSetting) return;
  _equipment_update_list.clear();
  _equipment_del_list.clear();
  UIAutoDisassembleOption::CollectTiers(_autoDisassembleOptions, _equipment_option_array, _equipment_update_list,
                                        _equipment_del_list);
  auto add = [this](int id, bool on) {
    KVNF::Param& p = _equipment_update_list.emplace_back();
    p.set_id(id);
    p.set_value(on ? 1 : 0);
  };
  for (std::size_t i = 0; i < _enableCheckBoxs.size(); ++i) {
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
  UpdateOptionList(kDisassembleSetting);
  engine::Ref<UIAutoDisassemblePopup> self(this);
  actors.SendOptionChange(kDisassembleSetting, _equipment_update_list, _equipment_del_list, [self](bool taken) {
    UIAutoDisassemblePopup* popup = self.Get();
    if (!popup) return;
    if (!taken) {
      engine::Log::Warning(kTag, "the automatic disassembly rule was refused; nothing is ticked");
      return;
    }
    ActorsFace::Get().SendOptionChange(kOrbDisassemble, popup->_orb_update_list, popup->_orb_del_list, [self](bool) {
      if (UIAutoDisassemblePopup* p = self.Get()) p->Hide();
    });
    if (popup->_applyAction) popup->_applyAction();
  });
}
