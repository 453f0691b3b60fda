/*
 * Shows the selected servant's level and experience, and previews the level it would reach by
 * eating a chosen amount of food. Refresh displays the stored state, while OnChangeFoodCount
 * overwrites the gauge, value text and next level with the preview; both go through Set for the
 * gauge. The preview stores nothing in the servant, so a call to Refresh returns the display to
 * the real figures. The controlled actor's level is the ceiling in both.
 */
#include "features/servants/ui/detail/UIViewServantServantExperience.h"

#include <optional>
#include <vector>

#include "data/rows/GameFoodExpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/detail/ServantSprites.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

namespace {
std::string LevelText(int level) {
  return CompositeFormat::Format(StringsFace::Text("smUI_info_level_text02"), {level});
}
}  // namespace

UIViewServantServantExperience* UIViewServantServantExperience::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewServantServantExperience>();
  view->_titleText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "TitleText"));
  view->_valueText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "ValueText"));
  view->_gauge = ServantSprites::Gauge(root, "Gauge");
  view->_maxObject = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "MaxObject"))->sceneObject();
  UiParts::SetText(view->_maxObject->GetComponent<engine::Text>(), "MAX");
  view->_currentLevelText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "CurrentLevelText"));
  view->_arrow = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "Arrow"))->sceneObject();
  UiParts::SetText(view->_arrow->GetComponent<engine::Text>(), ">");
  view->_nextLevelText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "NextLevelText"));
  view->_levelInformationText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "LevelInformationText"));
  UiParts::SetText(view->_titleText.Get(), StringsFace::Text("smUI_info_exp_text01"));
  view->_gauge->SetMinValue(0);
  // The arrow and next level start hidden and appear once level-up mode is turned on.
  view->OnLevelupMode(false);
  return view;
}

void UIViewServantServantExperience::Set(std::int64_t currentExperience, std::int64_t needExperience, int) {
  if (engine::Slider* gauge = _gauge.Get()) {
    // The gauge works in floats, which may round very large amounts; the text below is built from
    // the exact integers.
    gauge->SetMaxValue(static_cast<float>(needExperience));
    gauge->SetValueWithoutNotify(static_cast<float>(currentExperience));
  }
  UiParts::SetText(_valueText.Get(), CompositeFormat::Format(StringsFace::Text("smUI_info_exp_text02"),
                                                             {currentExperience, needExperience}));
}

void UIViewServantServantExperience::Refresh() {
  const auto servant = Data::Servant::Main::SelectServant();
  if (!servant) return;
  Set(servant->CurrentExperience, servant->MaxExperience);
  UiParts::SetText(_currentLevelText.Get(), LevelText(servant->Level));
  // With no food counted yet, the next level equals the current one.
  UiParts::SetText(_nextLevelText.Get(), LevelText(servant->Level));
  ActorsFace& actors = ActorsFace::Get();
  // The level is asked for only when a controlled actor exists; without one the level notice stays
  // hidden.
  const std::optional<int> player = actors.HasControlActor() ? actors.ControlActorLevel() : std::nullopt;
  const bool atPlayerLevel = player && servant->Level == *player;
  if (engine::Text* info = _levelInformationText.Get()) {
    info->sceneObject()->SetActive(atPlayerLevel);
    if (atPlayerLevel) info->SetText(StringsFace::Text("smUI_max_level_desc_2"));
  }
}

void UIViewServantServantExperience::OnLevelupMode(bool on) {
  if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(on);
  if (engine::Text* next = _nextLevelText.Get()) next->sceneObject()->SetActive(on);
}

void UIViewServantServantExperience::OnChangeFoodCount(int foodExpDataKey, int foodCount) {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<int> player = actors.HasControlActor() ? actors.ControlActorLevel() : std::nullopt;
  const auto servant = Data::Servant::Main::SelectServant();
  if (!player || !servant) return;
  const auto food = GameFoodExpData::Find(foodExpDataKey);
  // Each call starts from the stored experience, so foodCount is the whole amount, not an
  // increase. The cast makes the product 64-bit, and an unknown food key adds nothing.
  std::int64_t experience = servant->CurrentExperience + static_cast<std::int64_t>(food ? food->exp : 0) * foodCount;
  const int cap = *player;
  int level = servant->Level;
  // A servant already above the player's level gets no preview, and the labels stay as they were.
  if (level > cap) return;
  const std::vector<std::int32_t>& needs = Data::Servant::Main::NeedExperienceByLevel();
  while (true) {
    // A level beyond the experience table counts as the last one reachable.
    const std::int64_t need = level >= 0 && static_cast<std::size_t>(level) < needs.size() ? needs[level] : 0;
    // Checked before any experience is spent, so the level never passes the cap. The gauge is
    // drawn full and surplus experience is not shown.
    if (level == cap || need <= 0) {
      Set(need, need);
      break;
    }
    if (experience < need) {
      Set(experience, need);
      break;
    }
    // Suppose level 3 needs 100 and level 4 needs 150, with a higher cap. A total of 230 pays 100,
    // leaving 130 at level 4, shown as 130 of 150. Exactly 100 would also move up, leaving 0.
    experience -= need;
    ++level;
  }
  UiParts::SetText(_nextLevelText.Get(), LevelText(level));
}
