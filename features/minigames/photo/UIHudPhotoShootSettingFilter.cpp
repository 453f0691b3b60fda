#include "features/minigames/photo/UIHudPhotoShootSettingFilter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/photo/DataPhotoShootMain.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"

namespace UI::HUD::PhotoShoot {
namespace {

using Core::UI::View::Element::ElementToggle;
using Data::PhotoShoot::DataPhotoShootMain;

engine::Ref<engine::RichTextDropdown> ListPart(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = UiParts::Image(parent.transform(), name)->sceneObject();
  auto* list = o->AddComponent<engine::RichTextDropdown>();
  list->SetCaptionText(UiParts::RichLabel(o->transform(), "Label"));
  return engine::Ref<engine::RichTextDropdown>(list);
}

// A toggle with its on and off labels, which the view's label lists take.
engine::Ref<ElementToggle> TogglePart(UIHudPhotoShootSettingFilter& view, engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = UiParts::Image(parent.transform(), name)->sceneObject();
  auto* toggle = o->AddComponent<ElementToggle>();
  toggle->on = UiParts::Rect(o->transform(), "On");
  toggle->off = UiParts::Rect(o->transform(), "Off");
  view._richTextLabelOn.emplace_back(UiParts::RichLabel(toggle->on->transform(), "Label"));
  view._richTextLabelOff.emplace_back(UiParts::RichLabel(toggle->off->transform(), "Label"));
  return engine::Ref<ElementToggle>(toggle);
}

std::vector<engine::Dropdown::OptionData> Options(const std::vector<std::string>& texts) {
  std::vector<engine::Dropdown::OptionData> options;
  for (const auto& t : texts) options.push_back({t, {}});
  return options;
}

bool HasGameCamera() { return InputCameraFace::Get().GameCameraPosition().has_value(); }

}  // namespace

void UIHudPhotoShootSettingFilter::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIHudPhotoShootSettingFilter>();
  view->_elementOutsideClick = UiParts::Button(root.transform(), "OutsideClick");
  engine::SceneObject* window = UiParts::Rect(root.transform(), "Window");
  window->AddComponent<engine::Image>();
  view->_richTextLabelTitle = UiParts::RichLabel(window->transform(), "Title");
  view->_buttonClose = UiParts::Button(window->transform(), "ButtonClose");
  view->_richTextLabelCharacter = UiParts::RichLabel(window->transform(), "LabelCharacter");
  view->_richTextDropDownCharacter = ListPart(*window, "DropDownCharacter");
  view->_richTextLabelServant = UiParts::RichLabel(window->transform(), "LabelServant");
  view->_richTextDropDownServant = ListPart(*window, "DropDownServant");
  view->_richTextLabelMonster = UiParts::RichLabel(window->transform(), "LabelMonster");
  view->_elementToggleMonster = TogglePart(*view, *window, "ToggleMonster");
  view->_richTextLabelNpc = UiParts::RichLabel(window->transform(), "LabelNpc");
  view->_elementToggleNpc = TogglePart(*view, *window, "ToggleNpc");
  view->_richTextLabelEffect = UiParts::RichLabel(window->transform(), "LabelEffect");
  view->_elementToggleEffect = TogglePart(*view, *window, "ToggleEffect");
}

void UIHudPhotoShootSettingFilter::Awake() {
  _pcFilters = {StringsFace::Text("photo_filter_option_actor_all"), StringsFace::Text("photo_filter_option_actor_me"),
                StringsFace::Text("photo_filter_option_actor_null")};
  _servantFilters = {StringsFace::Text("photo_filter_option_actor_all"),
                     StringsFace::Text("photo_filter_option_actor_my_guardian"),
                     StringsFace::Text("photo_filter_option_actor_null")};
  SetTexts();
  engine::Ref<UIHudPhotoShootSettingFilter> self(this);
  Core::UI::ExtensionButton::AddOnClick(_buttonClose.Get(), [self] { if (self) self->Close(); });
  Core::UI::ExtensionButton::AddOnClick(_elementOutsideClick.Get(), [self] { if (self) self->Close(); });
  SetLists();
  SetToggles();
}

void UIHudPhotoShootSettingFilter::SetTexts() {
  UiParts::Write(_richTextLabelTitle.Get(), "photo_filter");
  UiParts::Write(_richTextLabelCharacter.Get(), "photo_filter_option_character");
  UiParts::Write(_richTextLabelServant.Get(), "photo_filter_option_guardian");
  UiParts::Write(_richTextLabelMonster.Get(), "photo_filter_option_monster");
  UiParts::Write(_richTextLabelNpc.Get(), "photo_filter_option_NPC");
  UiParts::Write(_richTextLabelEffect.Get(), "photo_filter_option_effect");
  for (const auto& label : _richTextLabelOn) UiParts::Write(label.Get(), "option_config_23");
  for (const auto& label : _richTextLabelOff) UiParts::Write(label.Get(), "option_config_24");
}

void UIHudPhotoShootSettingFilter::SetLists() {
  if (auto* list = _richTextDropDownCharacter.Get()) {
    list->SetOptions(Options(_pcFilters));
    list->onValueChanged.Add([](int index) {
      DataPhotoShootMain::SetPcView(index);
      DataPhotoShootMain::ApplyView(DataPhotoShootMain::PC, index);
    });
    list->SetValueWithoutNotify(DataPhotoShootMain::PcView());
  }
  DataPhotoShootMain::ApplyView(DataPhotoShootMain::PC, DataPhotoShootMain::PcView());
  if (auto* list = _richTextDropDownServant.Get()) {
    list->SetOptions(Options(_servantFilters));
    list->onValueChanged.Add([](int index) {
      DataPhotoShootMain::SetServantView(index);
      DataPhotoShootMain::ApplyView(DataPhotoShootMain::STONE_MONSTER, index);
    });
    list->SetValueWithoutNotify(DataPhotoShootMain::ServantView());
  }
  DataPhotoShootMain::ApplyView(DataPhotoShootMain::STONE_MONSTER, DataPhotoShootMain::ServantView());
}

void UIHudPhotoShootSettingFilter::SetToggles() {
  if (auto* toggle = _elementToggleMonster.Get()) {
    toggle->OnToggleChange.Add([](bool on) {
      DataPhotoShootMain::SetMonsterView(on);
      DataPhotoShootMain::ApplyToggle(DataPhotoShootMain::MONSTER, on);
    });
    toggle->SetToggle(DataPhotoShootMain::MonsterView(), false);
  }
  DataPhotoShootMain::ApplyToggle(DataPhotoShootMain::MONSTER, DataPhotoShootMain::MonsterView());
  if (auto* toggle = _elementToggleNpc.Get()) {
    toggle->OnToggleChange.Add([](bool on) {
      DataPhotoShootMain::SetNpcView(on);
      DataPhotoShootMain::ApplyToggle(DataPhotoShootMain::NPC, on);
    });
    toggle->SetToggle(DataPhotoShootMain::NpcView(), false);
  }
  DataPhotoShootMain::ApplyToggle(DataPhotoShootMain::NPC, DataPhotoShootMain::NpcView());
  if (auto* toggle = _elementToggleEffect.Get()) {
    toggle->OnToggleChange.Add([](bool on) {
      if (HasGameCamera()) InputCameraFace::Get().SetCameraLayerEnable(on, {kEffectLayer});
    });
    if (HasGameCamera()) toggle->SetToggle(InputCameraFace::Get().IsCameraLayerEnable(kEffectLayer), false);
  }
}

}  // namespace UI::HUD::PhotoShoot
