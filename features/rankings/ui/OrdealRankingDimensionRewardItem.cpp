/*
 * Builds one reward row and fills it from a reward and an optional clear. The row holds two
 * objects at the same spot, one for a clear and one for the none marker, and Set shows exactly one
 * of them. Assemble has to run before Set, which uses the icon strip without a null check; BuildAs
 * sees to that order.
 */
#include "features/rankings/ui/OrdealRankingDimensionRewardItem.h"

#include "data/rows/GameDimensionData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

engine::SceneObject* OrdealRankingDimensionRewardItem::MakeRow(engine::Transform* parent, const char* name) {
  return UiParts::Panel(parent, name, {860, 70}, {0, 0}, UITheme::VioletPanel(0.6f))->sceneObject();
}

void OrdealRankingDimensionRewardItem::Assemble() {
  engine::Transform* t = sceneObject()->transform();
  _floorLabel = UiParts::RichLabel(t, "_floorLabel", {70, 60}, {-380, 0}, 20);
  _clearFloorObject = UiParts::Rect(t, "_clearFloor", {180, 60}, {-250, 0});
  // A child of the clear object, so it hides along with it.
  _dimensionLabel = UiParts::RichLabel(_clearFloorObject->transform(), "_dimensionLabel", {180, 60}, {0, 0}, 18);
  _noneDimensionObject = UiParts::RichLabel(t, "_noneDimension", {180, 60}, {-250, 0}, 18)->sceneObject();
  // The marker's text is fixed here; Set just shows or hides it.
  UiParts::SetText(_noneDimensionObject->GetComponent<engine::RichTextLabel>(), "-");
  _icons = std::make_shared<UIRankingRewardIconStrip>(t, "_icons", 200, 0);
}

void OrdealRankingDimensionRewardItem::Set(const KVNF::RewardByRank& reward, const KVNF::RankingInfo* rankInfo,
                                           UIRankingRewardItemIcon::ClickListener OnClickItem,
                                           UIRankingRewardItemIcon::ClickListener OnClickBuff) {
  UiParts::Show(_clearFloorObject.Get(), rankInfo != nullptr);
  UiParts::Show(_noneDimensionObject.Get(), rankInfo == nullptr);
  if (engine::RichTextLabel* label = _dimensionLabel.Get()) {
    // A clear without its guild part, or of a dimension without a row,
    // names no dimension.
    const GameDimensionData::ConstPtr row =
        rankInfo && rankInfo->has_guild_info() ? GameDimensionData::Find(rankInfo->guild_info().dimension()) : nullptr;
    // A dash can thus appear while ShowsClear is true: the clear exists but its dimension has no
    // name to show. Without any clear the dash is written too, but it's hidden with its parent.
    label->SetText(row ? StringsFace::Text(row->rankName) : "-");
  }
  UiParts::SetText(_floorLabel.Get(), std::to_string(reward.content_grade()));
  _icons->Set(reward, std::move(OnClickItem), std::move(OnClickBuff));
}

std::string OrdealRankingDimensionRewardItem::FloorText() const {
  return _floorLabel.Get() ? _floorLabel->text() : std::string();
}

// Reads the label even while it is hidden, so ask ShowsClear to tell a nameless clear from no
// clear.
std::string OrdealRankingDimensionRewardItem::DimensionText() const {
  return _dimensionLabel.Get() ? _dimensionLabel->text() : std::string();
}

bool OrdealRankingDimensionRewardItem::ShowsClear() const {
  return _clearFloorObject.Get() && _clearFloorObject->activeSelf();
}
