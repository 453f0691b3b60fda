/*
 * Shows a switch for each of two auto-battle options that the player's actor has stored, and sends
 * a change when one is flipped. Awake reads the options once and builds the rows, so an option
 * that arrives later gets no switch until the view is opened again. A flip runs through SetAuto to
 * the server, and its answer leads to TellOptions, which hands the whole option list to the
 * opener's callback.
 */
#include "ui/hud/menu/UIHudSettingAuto.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIViewSettingAutoToggleOptionItem.h"

namespace UI::HUD::Setting {

void UIHudSettingAuto::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({400, 300});
  root.AddComponent<engine::Image>();
  auto* view = root.AddComponent<UIHudSettingAuto>();
  view->_title = UiParts::Rect(root.transform(), "Title", {300, 50}, {0, 115})->AddComponent<engine::Text>();
  view->_title->SetSupportRichText(false);
  // Close stands in the top right corner, clear of the title and the rows.
  view->_closeButton = UiParts::Button(root.transform(), "CloseBtn", {40, 40}, {175, 125});
  // The rows under the title line.
  view->_content = UiParts::Rect(root.transform(), "Content", {380, 200}, {0, -30});
  view->_outsideClick = root.AddComponent<Core::UI::View::Element::ElementOutsideClick>();
}

void UIHudSettingAuto::Awake() {
  if (engine::Text* title = _title.Get()) title->SetText(StringsFace::Text("autoUI_title"));
  // The callbacks hold a Ref and test it before use, since they can be called after the view is
  // gone.
  engine::Ref<UIHudSettingAuto> self(this);
  if (engine::Button* close = _closeButton.Get()) close->onClick.Add([self] {
      if (self) self->Close();
    });
  if (auto* outside = _outsideClick.Get()) outside->AddOnClick([self] {
      if (self) self->Close();
    });
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  // The two options count in opposite ways: automatic skill use is on at 0 and off at 1, gathering
  // is on at 1 and off at 0. A stored 0 for both therefore shows the first switch on and the
  // second off.
  if (const KVNF::Param* skill = actors.GetOption(kAutoBattleSetting, kAutoSkill))
    AddRow(kAutoSkill, "autoUI_autoskill", 0, 1, skill->value() == 0);
  if (const KVNF::Param* gather = actors.GetOption(kAutoBattleSetting, kAutoGather))
    AddRow(kAutoGather, "autoUI_gather", 1, 0, gather->value() == 1);
}

void UIHudSettingAuto::AddRow(int id, const char* captionKey, int onValue, int offValue, bool isOn) {
  engine::SceneObject* content = _content.Get();
  if (!content) return;
  UIViewSettingAutoToggleOptionItem* row = UIViewSettingAutoToggleOptionItem::Build(content->transform());
  engine::Ref<UIHudSettingAuto> self(this);
  row->SetTextByKey(captionKey)->SetOnClick([self, id, onValue, offValue](bool on) {
    if (self) self->SetAuto(id, on ? onValue : offValue);
  });
  // Sets the look without running the click callback; otherwise opening the view would send the
  // stored values back to the server.
  row->SetToggle(isOn, false);
  // The row is not in _rows yet, so the size is its own index: the first row stands at 40, the
  // second at -30.
  if (engine::RectTransform* rect = engine::RectTransform::Of(row->sceneObject()))
    rect->SetAnchoredPosition({0, 40.0f - 70.0f * static_cast<float>(_rows.size())});
  _rows.emplace_back(row);
}

void UIHudSettingAuto::SetOnOption(OptionCallback onOption) {
  _onOption = std::move(onOption);
  if (ActorsFace::Get().HasControlActor()) TellOptions();
}

void UIHudSettingAuto::TellOptions() {
  if (!_onOption) return;
  // An absent list reaches the callback as an empty one, so the opener needs no null check.
  const std::vector<KVNF::Param>* list = ActorsFace::Get().GetOptionList(kAutoBattleSetting);
  _onOption(list ? *list : std::vector<KVNF::Param>{});
}

void UIHudSettingAuto::SetAuto(int id, int autoEnable) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  KVNF::Param param;
  param.set_id(id);
  param.set_value(autoEnable);
  // Only the changed option is sent, with an empty list of deletions.
  actors.SendOptionChange(kAutoBattleSetting, {param}, {}, [self = engine::Ref<UIHudSettingAuto>(this)](bool) {
    if (self) self->TellOptions();
  });
}

}  // namespace UI::HUD::Setting
