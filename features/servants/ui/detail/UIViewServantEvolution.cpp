/*
 * Shows how far the selected servant is towards its next rank, as text, gauge, rank numbers and
 * stars. BuildTemplate creates the parts once, and Refesh then fills them from the servant that
 * Servant::Main holds as selected, so it must be called again when that selection or its stones
 * change. _showType picks between the rank-up display and a plain stone count, and has to be set
 * before Refesh to take effect.
 */
#include "features/servants/ui/detail/UIViewServantEvolution.h"

#include <string>

#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/detail/ServantSprites.h"
#include "services/StringsFace.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

UIViewServantEvolution* UIViewServantEvolution::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewServantEvolution>();
  view->_portrait = UiParts::Panel(root.transform(), "Portrait", UITheme::kCard)->sceneObject()->GetComponent<engine::Image>();
  view->_soulStoneIcon = UiParts::Rect(root.transform(), "SoulStoneIcon")->AddComponent<engine::Image>();
  view->_soulStoneValueText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "SoulStoneValueText"));
  view->_gauge = ServantSprites::Gauge(root, "Gauge");
  view->_maxMarker = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "MaxMarker"))->sceneObject();
  UiParts::SetText(view->_maxMarker->GetComponent<engine::Text>(), "MAX");
  engine::SceneObject* information = UiParts::Rect(root.transform(), "RankUpInformation");
  view->_rankUpInformation = information;
  engine::SceneObject* number = UiParts::Rect(information->transform(), "RankUpNumber");
  view->_rankUpNumber = number;
  view->_currentRankText = UITheme::Typed(UiParts::MarkupLabel(number->transform(), "CurrentRankText"));
  UiParts::SetText(UITheme::Typed(UiParts::MarkupLabel(number->transform(), "Arrow")), ">");
  view->_nextRankText = UITheme::Typed(UiParts::MarkupLabel(number->transform(), "NextRankText"));
  view->_maxRankText = UITheme::Typed(UiParts::MarkupLabel(information->transform(), "MaxRankText"));
  engine::SceneObject* stars = UiParts::Rect(root.transform(), "Stars");
  for (int i = 0; i < kStars; ++i) {
    engine::SceneObject* star = UiParts::Panel(stars->transform(), "Star" + std::to_string(i), UITheme::kFrame)->sceneObject();
    // Each star takes an equal share of the width: star 2 of 5 spans 0.4 to 0.6.
    const float left = static_cast<float>(i) / kStars;
    engine::RectLayout{{left, 0}, {left + 1.0f / kStars, 1}, {0.5f, 0.5f}, {0, 0}, {-4, -4}, std::nullopt}.Place(star);
    view->_stars.emplace_back(star);
  }
  view->_gauge->SetMaxValue(0);
  UiParts::SetText(view->_maxRankText.Get(), StringsFace::Text("smUI_revolution_text02"));
  return view;
}

// The current and next rank labels and the top-rank text all sit under this object, so one switch
// hides them together.
void UIViewServantEvolution::SetViewRankUp(bool on) {
  if (engine::SceneObject* information = _rankUpInformation.Get()) information->SetActive(on);
}

void UIViewServantEvolution::Refesh() {
  const auto servant = Data::Servant::Main::SelectServant();
  // With no servant selected, everything keeps its last state.
  if (!servant) return;
  ServantSprites::Show(_portrait.Get(), servant->Portrait());
  engine::Slider* gauge = _gauge.Get();
  std::string value;
  float max = 0, current = 0;
  // Fusion is tested first, so a servant of the top rank also shows its stone count there. Both
  // this case and the top rank leave max and current at 0.
  if (_showType == ServantDetailUIShowType::FUSION) {
    value = StringsFace::Text("invenUI_material") + ":" + std::to_string(servant->SoulStoneCount);
  } else if (servant->Rank == GameSmRankData::MaxRank()) {
    value = StringsFace::Text("smUI_info_stone_text03");
  } else {
    // The two texts are joined before formatting, so one argument list serves both: owned stones
    // first, then needed stones.
    const std::string format = StringsFace::Text("smUI_info_stone_text01") + " " + StringsFace::Text("smUI_info_stone_text02");
    value = CompositeFormat::Format(format, {servant->OwnedSoulStone.Value(), servant->NeedEvolutionSoulStone.Value()});
    max = static_cast<float>(servant->NeedEvolutionSoulStone.Value());
    current = static_cast<float>(servant->OwnedSoulStone.Value());
  }
  UiParts::SetText(_soulStoneValueText.Get(), value);
  if (gauge) {
    gauge->SetMaxValue(max);
    gauge->SetValueWithoutNotify(current);
  }
  // The marker compares the gauge's own value and maximum: 30 stones of 50 hides it, 50 of 50
  // shows it, and so does the 0 of 0 left by fusion or the top rank. A missing gauge counts as
  // full.
  if (engine::SceneObject* marker = _maxMarker.Get()) marker->SetActive(!gauge || gauge->value() == gauge->maxValue());
  ServantSprites::Show(_soulStoneIcon.Get(), servant->SoulStoneIcon());
  const bool isMax = servant->IsMaxRank();
  if (engine::SceneObject* number = _rankUpNumber.Get()) number->SetActive(!isMax);
  if (engine::Text* label = _maxRankText.Get()) label->sceneObject()->SetActive(isMax);
  UiParts::SetText(_currentRankText.Get(), std::to_string(servant->Rank));
  // This is written at the top rank too, where it goes unseen because its parent was just switched
  // off.
  UiParts::SetText(_nextRankText.Get(), std::to_string(servant->Rank + 1));
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    // Star indexes start at 0, so rank 3 lights stars 0, 1 and 2, and rank 0 lights none.
    if (engine::SceneObject* star = _stars[i].Get()) star->SetActive(static_cast<int>(i) < servant->Rank);
  }
}
