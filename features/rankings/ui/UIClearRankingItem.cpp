/*
 * Fills one row of the clear ranking from a ranking record. Build lays the labels out on a new
 * panel, and SetClearRank later writes a record into them, resetting them through Init first, so a
 * reused row keeps no text from its previous record. The place column goes through the inherited
 * BuildPlace and ShowPlace, and ShowPlace also yields the index that picks the colour and font
 * material of the dimension label.
 */
#include "features/rankings/ui/UIClearRankingItem.h"

#include "data/rows/GameDimensionData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"

UIClearRankingItem* UIClearRankingItem::Build(engine::Transform* parent, const char* name, float x, float y) {
  engine::SceneObject* row = UiParts::Panel(parent, name, {860, 46}, {x, y}, UITheme::VioletPanel(0.6f))->sceneObject();
  auto* item = row->AddComponent<UIClearRankingItem>();
  engine::Transform* t = row->transform();
  item->BuildPlace(t, {90, 40}, -380);
  item->_dimensionLabel = UiParts::RichLabel(t, "_dimensionLabel", {200, 40}, {-210, 0}, 18);
  item->_guildLabel = UiParts::RichLabel(t, "_guildLabel", {260, 40}, {30, 0}, 20);
  item->_clearTimeLabel = UiParts::RichLabel(t, "_clearTimeLabel", {160, 40}, {300, 0}, 20);
  if (engine::RichTextLabel* guild = item->_guildLabel.Get()) guild->SetSupportRichText(false);
  return item;
}

void UIClearRankingItem::Init() {
  for (engine::RichTextLabel* label : {_guildLabel.Get(), _dimensionLabel.Get(), _clearTimeLabel.Get(),
                                       _rankLabel.Get()}) {
    UiParts::SetText(label, "-");
  }
  SetGradeBackground(99);
}

// The reset comes before the checks, so both early returns leave a row of "-" instead of the
// previous entry. Place 0 passes the check; only negative places are refused.
void UIClearRankingItem::SetClearRank(const KVNF::RankingInfo* info) {
  Init();
  if (!info || !info->has_guild_info()) return;
  if (info->rank() < 0) {
    engine::Log::Warning("ranking", "a clear entry without a place ({}) is shown empty", info->rank());
    return;
  }
  // Indexes the two-element colour array: place 2 gives index 0, place 3 gives index 1.
  const std::size_t index = ShowPlace(info->rank());
  if (engine::RichTextLabel* label = _dimensionLabel.Get()) {
    label->SetColor(DimensionTextRankColors[index]);
    SetRankMaterial(label, DimensionRankRichTextMaterial, index);
  }
  if (engine::RichTextLabel* label = _guildLabel.Get()) {
    label->SetSupportRichText(false);
    label->SetText(info->name());
  }
  // A dimension without a table row keeps the "-" from Init, already tinted in the colour for the
  // place.
  if (const GameDimensionData::ConstPtr row = GameDimensionData::Find(info->guild_info().dimension())) {
    UiParts::SetText(_dimensionLabel.Get(), StringsFace::Text(row->rankName));
  }
  UiParts::SetText(_clearTimeLabel.Get(), CountdownText::Format(info->score(), CountdownText::kHours));
}

std::string UIClearRankingItem::Text() const {
  return Join({_rankLabel.Get(), _dimensionLabel.Get(), _guildLabel.Get(), _clearTimeLabel.Get()});
}

engine::Color UIClearRankingItem::DimensionColor() const {
  return _dimensionLabel.Get() ? _dimensionLabel->color() : engine::Color{};
}
