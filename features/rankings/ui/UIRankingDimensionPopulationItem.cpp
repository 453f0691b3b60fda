/*
 * Builds a row with a language icon on the left and a rich-text share on the right, then fills
 * both from one culture record. Build stores refs to the two parts on the component, and SetData
 * writes through those refs.
 */
#include "features/rankings/ui/UIRankingDimensionPopulationItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/movement.pb.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "util/CompositeFormat.h"

engine::SceneObject* UIRankingDimensionPopulationItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, kTemplateName, {330, 40});
  auto* item = row->AddComponent<UIRankingDimensionPopulationItem>();
  item->_languageIcon =
      UICountryLangueageIcon::On(*UiParts::Rect(row->transform(), "_languageIcon", {160, 36}, {-80, 0}));
  item->_rateLabel = UiParts::RichLabel(row->transform(), "_rateLabel", {140, 36}, {90, 0}, 18);
  return row;
}

void UIRankingDimensionPopulationItem::SetData(const KVNF::DimensionInfo_Culture& cultureInfo) {
  if (UICountryLangueageIcon* icon = _languageIcon.Get()) {
    icon->SetData(cultureInfo.has_culture(), cultureInfo.culture().continent(), cultureInfo.culture().language());
  }
  // The percent sign is literal text, so the ratio is not scaled: 12.5 gives "12.5%" and 12.0
  // gives "12%".
  UiParts::SetText(_rateLabel.Get(), CompositeFormat::Format("{0:0.##}%", {static_cast<double>(cultureInfo.ratio())}));
}
