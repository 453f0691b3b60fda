/*
 * Builds the fight banner's widgets and fills them once, when the view starts, from the control
 * record the PvP manager holds at that moment. A timer bound to the view's scene object then
 * rewrites the time label without going through the view. That timer is stopped when the view is
 * destroyed, before the base class tears down.
 */
#include "features/pvp/hud/UIHUDPvPCharacterInformation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/hud/UIViewCharacterInformation.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/MirelTimerEvent.h"

namespace UI::HUD::Pvp {

using Core::UI::View::Element::CloseDirection;
using Core::UI::View::Element::ElementProductionEdgeClose;

void UIHUDPvPCharacterInformation::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1000, 140});
  auto* view = root.AddComponent<UIHUDPvPCharacterInformation>();
  view->_edgeClose = root.AddComponent<ElementProductionEdgeClose>();
  view->_edgeClose->SetCloseDirection(CloseDirection::Top)->SetDuration(kEdgeCloseSeconds);
  view->_mine = UIViewCharacterInformation::Build(root.transform(), "_mine", -280);
  view->_enemy = UIViewCharacterInformation::Build(root.transform(), "_enemy", 280);
  view->_timeLabel = UiParts::RichLabel(root.transform(), "_timeLabel", {120, 50}, {0, 0}, 30);
  root.SetActive(wasActive);
}

void UIHUDPvPCharacterInformation::Start() {
  const KVNF::PCControlPvp* record = MirelPvpManager::PCControlPvp();
  // Without a record the fighters stay as built and no timer starts.
  if (!record) return;
  // Just the first player of each side is shown; a side with an empty list keeps its built state.
  if (record->home_players_size() > 0 && _mine.Get()) _mine->SetActor(record->home_players(0));
  if (record->away_players_size() > 0 && _enemy.Get()) _enemy->SetActor(record->away_players(0));
  MirelTimerEvent::Stop(sceneObject(), false);
  // The callback holds its own copy of the label's Ref, so it needs nothing from the view.
  const engine::Ref<engine::RichTextLabel> label = _timeLabel;
  MirelTimerEvent::PlayOneShot(sceneObject(), 0.0f, static_cast<float>(record->remain_sec()),
                               MirelTimerEvent::UpdateEvent([label](float current, float target) {
                                 // The timer counts up, so the difference is shown: with 90
                                 // seconds in the record, 30 passed leave 60 on the label.
                                 ExtensionRichTextLabel::SetColonTimeTextBySeconds(label.Get(), target - current);
                               }),
                               nullptr);
}

void UIHUDPvPCharacterInformation::OnDestroy() {
  MirelTimerEvent::Stop(sceneObject(), false);
  BaseUIView::OnDestroy();
}

engine::Routine UIHUDPvPCharacterInformation::OnCloseAnimation() {
  return ElementProductionEdgeClose::CloseAndWait(_edgeClose);
}

}  // namespace UI::HUD::Pvp
