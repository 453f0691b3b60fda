/*
 * Builds one row of the level list and draws a reward record into it. Set stores the record and
 * the current level, then draws at once if the row has started, or else leaves a flag for Start to
 * pick up. Rows are reused for different levels, so Refresh sets the tag and colours both ways on
 * each draw and nothing of the previous level's marking remains.
 */
#include "features/tutorials/offline/UIViewOfflineReward.h"

#include <array>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/offline/DataOfflineReward.h"
#include "features/tutorials/offline/OfflineRewardParts.h"
#include "ui/framework/UiParts.h"

namespace UI::OfflineReward {

namespace {

// Colour index 0 for the other levels, 1 for the current one.
const std::array<engine::Color, 2> kColors = {engine::Color(0.12f, 0.14f, 0.2f, 0.9f),
                                             engine::Color(0.35f, 0.28f, 0.08f, 0.95f)};

}  // namespace

UIViewOfflineReward* UIViewOfflineReward::Build(engine::SceneObject& parent) {
  // The row's own places: level, the three amounts, the items, the tag.
  engine::SceneObject* root = UiParts::Rect(parent.transform(), "UIViewOfflineReward", {1080, kHeight - 10});
  auto* row = root->AddComponent<UIViewOfflineReward>();
  engine::Transform* at = root->transform();
  // Fully transparent until Refresh picks a colour through _colorElements.
  row->_colorElements.emplace_back(
      UiParts::WithoutTouches(UiParts::Panel(at, "background", {1080, kHeight - 10}, {0, 0}, {0, 0, 0, 0})));
  row->_richTextLabelLevel = UiParts::RichLabel(at, "level", {100, 44}, {-470, 0});
  row->_richTextLabelExp = UiParts::RichLabel(at, "exp", {240, 44}, {-280, 0});
  row->_richTextLabelGold = UiParts::RichLabel(at, "gold", {240, 44}, {-40, 0});
  row->_richTextLabelMana = UiParts::RichLabel(at, "mana", {240, 44}, {200, 0});
  row->_gridRewardItems = UiParts::Rect(at, "gridRewardItems", {100, 80}, {380, 0})->transform();
  engine::SceneObject* current = UiParts::Rect(at, "current", {40, 40}, {500, 0});
  engine::Image* tag = UiParts::WithoutTouches(UiParts::Panel(current->transform(), "tag", {0.9f, 0.7f, 0.1f, 1.0f}));
  engine::RectTransform::Of(tag->sceneObject())->SetStretch();
  current->SetActive(false);
  row->_current = current;
  return row;
}

UIViewOfflineReward* UIViewOfflineReward::Set(std::shared_ptr<Data::OfflineReward::DataOfflineReward> offline_reward,
                                              int currentLevel) {
  _offlineReward = std::move(offline_reward);
  currentLevel_ = currentLevel;
  if (_isStart)
    Refresh();
  else
    _onRefresh = true;
  return this;
}

void UIViewOfflineReward::Start() {
  _isStart = true;
  // The exchange clears the flag as it reads it: several Sets before Start end in one draw,
  // showing the last record.
  if (std::exchange(_onRefresh, false)) Refresh();
}

// Reads the tag itself, so it tells what was last drawn, not what a Set still waiting for Start
// has stored.
bool UIViewOfflineReward::IsCurrent() const {
  engine::SceneObject* current = _current.Get();
  return current && current->activeSelf();
}

void UIViewOfflineReward::Refresh() {
  // A null record leaves the row showing its previous content.
  if (!_offlineReward) return;
  const Data::OfflineReward::DataOfflineReward& reward = *_offlineReward;
  OfflineRewardParts::PerMinute(_richTextLabelExp.Get(), _richTextLabelGold.Get(), _richTextLabelMana.Get(), reward);
  if (engine::RichTextLabel* level = _richTextLabelLevel.Get()) level->SetText(std::to_string(reward.Level));
  OfflineRewardParts::Icons(_gridRewardItems.Get(), reward.RewardItems());
  // With current level 12, the row of level 12 shows the tag and takes kColors[1]; the row of
  // level 13 hides it and takes kColors[0].
  const bool isCurrent = reward.Level == currentLevel_;
  if (engine::SceneObject* current = _current.Get()) current->SetActive(isCurrent);
  for (const engine::Ref<engine::Image>& element : _colorElements) {
    if (engine::Image* image = element.Get()) image->SetColor(kColors[isCurrent ? 1 : 0]);
  }
}

}  // namespace UI::OfflineReward
