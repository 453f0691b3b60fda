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

void Place(engine::SceneObject& object, engine::Vector2 at, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Of(&object);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

}  // namespace

UIViewOfflineReward* UIViewOfflineReward::Build(engine::SceneObject& parent) {
  engine::SceneObject* root = UiParts::Rect(parent.transform(), "UIViewOfflineReward");
  auto* row = root->AddComponent<UIViewOfflineReward>();
  row->_colorElements.emplace_back(
      UiParts::WithoutTouches(UiParts::Panel(root->transform(), "background", {0, 0, 0, 0})));
  row->_richTextLabelLevel = UiParts::RichLabel(root->transform(), "level");
  row->_richTextLabelExp = UiParts::RichLabel(root->transform(), "exp");
  row->_richTextLabelGold = UiParts::RichLabel(root->transform(), "gold");
  row->_richTextLabelMana = UiParts::RichLabel(root->transform(), "mana");
  row->_gridRewardItems = UiParts::Rect(root->transform(), "gridRewardItems")->transform();
  engine::SceneObject* current = UiParts::Rect(root->transform(), "current");
  engine::Image* tag = UiParts::WithoutTouches(UiParts::Panel(current->transform(), "tag", {0.9f, 0.7f, 0.1f, 1.0f}));
  engine::RectTransform::Of(tag->sceneObject())->SetStretch();
  current->SetActive(false);
  row->_current = current;
  // The row's own places: level, the three amounts, the items, the tag.
  engine::RectTransform::Of(root)->SetSizeDelta({1080, kHeight - 10});
  Place(*row->_colorElements[0]->sceneObject(), {0, 0}, {1080, kHeight - 10});
  Place(*row->_richTextLabelLevel->sceneObject(), {-470, 0}, {100, 44});
  Place(*row->_richTextLabelExp->sceneObject(), {-280, 0}, {240, 44});
  Place(*row->_richTextLabelGold->sceneObject(), {-40, 0}, {240, 44});
  Place(*row->_richTextLabelMana->sceneObject(), {200, 0}, {240, 44});
  Place(*row->_gridRewardItems->sceneObject(), {380, 0}, {100, 80});
  Place(*current, {500, 0}, {40, 40});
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
  if (std::exchange(_onRefresh, false)) Refresh();
}

bool UIViewOfflineReward::IsCurrent() const {
  engine::SceneObject* current = _current.Get();
  return current && current->activeSelf();
}

void UIViewOfflineReward::Refresh() {
  if (!_offlineReward) return;
  const Data::OfflineReward::DataOfflineReward& reward = *_offlineReward;
  OfflineRewardParts::PerMinute(_richTextLabelExp.Get(), _richTextLabelGold.Get(), _richTextLabelMana.Get(), reward);
  if (engine::RichTextLabel* level = _richTextLabelLevel.Get()) level->SetText(std::to_string(reward.Level));
  OfflineRewardParts::Icons(_gridRewardItems.Get(), reward.RewardItems());
  const bool isCurrent = reward.Level == currentLevel_;
  if (engine::SceneObject* current = _current.Get()) current->SetActive(isCurrent);
  for (const engine::Ref<engine::Image>& element : _colorElements) {
    if (engine::Image* image = element.Get()) image->SetColor(kColors[isCurrent ? 1 : 0]);
  }
}

}  // namespace UI::OfflineReward
