/*
 * Fills one info row with either a culture's share or a ranker's name; both forms store the
 * culture before ShowCulture draws the badge from it.
 */
#include "core/login/UITeamInfoItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/WidgetsFace.h"
#include "util/CompositeFormat.h"

void UITeamInfoItem::Set(const DimensionData::CultureData& data) {
  if (OrderText) OrderText->SetText(std::to_string(data.rank));
  // The ratio is already a percentage: 62.5 shows as "62.50%", with no multiplication by 100.
  if (NameText) NameText->SetText(CompositeFormat::Format("{0:0.00}%", {data.ratio}));
  shownCulture = data.culture;
  ShowCulture();
}

void UITeamInfoItem::Set(const DimensionData::RankData& data) {
  if (OrderText) OrderText->SetText(std::to_string(data.rank));
  if (NameText) NameText->SetText(data.name);
  shownCulture = data.culture;
  ShowCulture();
}

void UITeamInfoItem::ShowCulture() {
  if (engine::SceneObject* icon = uiCountryLangueageIcon.Get())
    WidgetsFace::Get().SetCountryLanguageIcon(*icon, true, shownCulture.continent, shownCulture.language);
}
