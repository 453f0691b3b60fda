#include "features/pvp/hud/UIHUDPvPCharacterInformation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/hud/UIViewCharacterInformation.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "ui/framework/UiParts.h"
#include "util/CountdownText.h"

namespace UI::HUD::Pvp {

void UIHUDPvPCharacterInformation::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1000, 140});
  auto* view = root.AddComponent<UIHUDPvPCharacterInformation>();
  view->_mine = UIViewCharacterInformation::Build(root.transform(), "_mine", -280);
  view->_enemy = UIViewCharacterInformation::Build(root.transform(), "_enemy", 280);
  view->_timeLabel = UiParts::RichLabel(root.transform(), "_timeLabel", {120, 50}, {0, 0}, 30);
  root.SetActive(wasActive);
}

void UIHUDPvPCharacterInformation::Start() {
  const KVNF::PCControlPvp* record = MirelPvpManager::PCControlPvp();
  if (!record) return;
  if (record->home_players_size() > 0 && _mine.Get()) _mine->SetActor(record->home_players(0));
  if (record->away_players_size() > 0 && _enemy.Get()) _enemy->SetActor(record->away_players(0));
  _remain = static_cast<float>(record->remain_sec());
  _counting = true;
}

void UIHUDPvPCharacterInformation::Update() {
  if (!_counting) return;
  _remain -= engine::Time::deltaTime();
  if (_remain < 0) _remain = 0;
  UiParts::SetText(_timeLabel.Get(), CountdownText::Format(static_cast<double>(static_cast<int>(_remain)),
                                                     CountdownText::kRemaining));
}

}  // namespace UI::HUD::Pvp
