/*
 * Builds the alarm's object tree in code and acts as the thin view over it: texts and visibility
 * are set here, while the control owned by the view runs the timer and follows the matching.
 * BuildTemplate wires the references that the setters read. OpenUnderHud opens an alarm and hands
 * the seconds to the control, whose timer comes back through SetRemainTimeText. Start connects the
 * tap and the matching, and OnDestroy undoes the control's part of that.
 */
#include "features/pvp/alliance/UIAllianceBattleAlram.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/UIHUDLayoutGroup.h"
#include "ui/widgets/controls/UICommonEnterProcess.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"

namespace {

// Both sides share this code and differ in names, in the sign of x and in which fields are filled.
// The columns are 170 wide with centres 180 apart, from -90 to 90, which leaves 10 between them;
// the three rows step down by 24, the height of a label.
void BuildSide(engine::Transform* body, UIAllianceBattleAlram& view, bool red) {
  const float x = red ? 90.0f : -90.0f;
  auto* count =
      UiParts::RichLabel(body, red ? "_redTeamUserCountText" : "_blueTeamUserCountText", {170, 24}, {x, -10}, 18);
  auto* name = UiParts::RichLabel(body, red ? "_redTeamNameText" : "_blueTeamNameText", {170, 24}, {x, -34}, 18);
  auto* relation =
      UiParts::RichLabel(body, red ? "_redTeamEnemyNameText" : "_blueTeamEnemyNameText", {170, 24}, {x, -58}, 16);
  (red ? view._redTeamUserCountText : view._blueTeamUserCountText) = count;
  (red ? view._redTeamNameText : view._blueTeamNameText) = name;
  (red ? view._redTeamEnemyNameText : view._blueTeamEnemyNameText) = relation;
}

// The entering and searching texts take the same place on the strip, so they are two states of one
// spot and are not meant to show together. The control switches between them.
void BuildEnterProcess(engine::Transform* body, UIAllianceBattleAlram& view) {
  engine::SceneObject* strip = UiParts::Rect(body, "_enterProcess", {360, 40}, {0, -100});
  auto* process = strip->AddComponent<UICommonEnterProcess>();
  engine::SceneObject* entering = UiParts::Rect(strip->transform(), "_entering", {240, 40}, {-50, 0});
  process->_enteringText = UiParts::RichLabel(entering->transform(), "_enteringText", {240, 40}, {0, 0}, 20);
  process->_entering = entering;
  engine::SceneObject* searching = UiParts::Rect(strip->transform(), "_searching", {240, 40}, {-50, 0});
  process->_searchingText = UiParts::RichLabel(searching->transform(), "_searchingText", {240, 40}, {0, 0}, 20);
  process->_searching = searching;
  process->_cancelBtn = UiParts::CaptionButton(strip->transform(), "_cancelBtn", {100, 36}, {125, 0},
                                               UITheme::kWineButton, "_cancelBtnLabel", UITheme::kFontBody);
  // The strip starts hidden because no matching state is known yet; RefreshMatching brings it up
  // for status 0 or 1.
  strip->SetActive(false);
  view._enterProcess = process;
}

}  // namespace

void UIAllianceBattleAlram::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root is switched off while its parts are added, so the view is not active half wired. The
  // state it came with is put back at the end, so a root that came inactive stays inactive.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({380, 240});
  auto* view = root.AddComponent<UIAllianceBattleAlram>();
  engine::Image* panel = UiParts::Panel(root.transform(), "_root", {380, 240}, {0, 0}, UITheme::VioletPanel(0.8f));
  view->_root = panel->sceneObject();
  engine::Transform* body = panel->sceneObject()->transform();
  engine::Button* button = UiParts::CaptionButton(body, "_button", {380, 80}, {0, 80}, UITheme::kWineButton,
                                                  "_buttonLabel", UITheme::kFontBody);
  view->_button = button;
  engine::Transform* face = button->sceneObject()->transform();
  view->_descriptionText = UiParts::RichLabel(face, "_descriptionText", {360, 30}, {0, 15}, 20);
  view->_remainTimeText = UiParts::RichLabel(face, "_remainTimeText", {360, 30}, {0, -18}, 24);
  BuildSide(body, *view, false);
  BuildSide(body, *view, true);
  BuildEnterProcess(body, *view);
  root.SetActive(wasActive);
}

UIAllianceBattleAlram* UIAllianceBattleAlram::OpenUnderHud(int remainSec) {
  // The alarm stands with the HUD's other alarms, in the layout group's alarm area, so it hides with the group.
  UIHUDLayoutGroup* layout = UIHUDLayoutGroup::OpenAndGet();
  // Without a layout group or its alarm area the alarm still opens, by the default OpenAndGet,
  // just not among the other alarms.
  engine::RectTransform* area = layout ? layout->GetParentAlramLayoutGroup() : nullptr;
  UIAllianceBattleAlram* alarm = area ? OpenAndGet(area, "") : OpenAndGet();
  if (!alarm) return nullptr;
  // The control is made together with the alarm, so the count-down can start here whether or not
  // Start has run. Zero or negative seconds start no timer.
  alarm->Control().PlayRemainTimeText(static_cast<float>(remainSec));
  // Siblings are drawn in order, so the last one lies above the alarms already in the area.
  alarm->transform()->SetAsLastSibling();
  return alarm;
}

void UIAllianceBattleAlram::Start() {
  UiParts::Write(_descriptionText.Get(), "alli_war_alaram_title");
  // The tap handler holds a Ref and asks it at each tap, so a tap that finds the alarm gone does
  // nothing.
  engine::Ref<UIAllianceBattleAlram> self(this);
  if (engine::Button* button = _button.Get()) {
    button->onClick.Add([self] {
      if (UIAllianceBattleAlram* alarm = self.Get()) alarm->Control().OpenAlliancePanelUI();
    });
  }
  // Subscribe reads the enter strip to give it its cancel, so _enterProcess has to be wired before
  // this point.
  _control->Subscribe();
}

// The counterpart of Subscribe in Start: it ends the following and the timer, both of which call
// back into this alarm.
void UIAllianceBattleAlram::OnDestroy() { _control->Unsubscribe(); }

// The texts are written as given, so the caller composes them. The third goes to the label named
// EnemyName, in the lowest row.
void UIAllianceBattleAlram::SetBlueTeamInfo(const std::string& userCountText, const std::string& allianceNameText,
                                            const std::string& allianceOrNotText) {
  UiParts::SetText(_blueTeamUserCountText.Get(), userCountText);
  UiParts::SetText(_blueTeamNameText.Get(), allianceNameText);
  UiParts::SetText(_blueTeamEnemyNameText.Get(), allianceOrNotText);
}

void UIAllianceBattleAlram::SetRedTeamInfo(const std::string& userCountText, const std::string& allianceNameText,
                                           const std::string& allianceOrNotText) {
  UiParts::SetText(_redTeamUserCountText.Get(), userCountText);
  UiParts::SetText(_redTeamNameText.Get(), allianceNameText);
  UiParts::SetText(_redTeamEnemyNameText.Get(), allianceOrNotText);
}

void UIAllianceBattleAlram::SetRemainTimeText(const std::string& text) {
  UiParts::SetText(_remainTimeText.Get(), text);
}

// Shares its label with the title written by Start, so a text set before Start runs is replaced by
// that title.
void UIAllianceBattleAlram::SetDescText(const std::string& text) { UiParts::SetText(_descriptionText.Get(), text); }

// Switches only the panel below the view's own object. The view stays open, and its count-down and
// matching go on while it is hidden.
void UIAllianceBattleAlram::SetOnlyHide(bool hide) { UiParts::Show(_root.Get(), !hide); }

std::string UIAllianceBattleAlram::RemainText(double seconds) {
  return CountdownText::Format(seconds, CountdownText::kMinutesOrHours);
}
