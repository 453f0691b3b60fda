/*
 * Fills one row of a reward table. Assemble creates the rank panels, the rank label and the icon
 * strip, and has to run before Set, which uses the strip without a check; BuildAs keeps that
 * order. Set then writes all three parts from a single reward.
 */
#include "features/rankings/ui/UIRankingRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

engine::SceneObject* UIRankingRewardItem::MakeRow(engine::Transform* parent, const char* name) {
  return UiParts::Panel(parent, name, {700, 70}, {0, 0}, UITheme::VioletPanel(0.6f))->sceneObject();
}

void UIRankingRewardItem::Assemble() {
  engine::Transform* t = sceneObject()->transform();
  _rankPanels.Build(t, {120, 60}, {-280, 0});
  _rankText = UiParts::RichLabel(t, "_rankText", {120, 60}, {-280, 0}, 20);
  _icons = std::make_shared<UIRankingRewardIconStrip>(t, "_icons", 80, 0);
}

void UIRankingRewardItem::Set(const KVNF::RewardByRank& reward, UIRankingRewardItemIcon::ClickListener OnClickItem,
                              UIRankingRewardItemIcon::ClickListener OnClickBuff) {
  const int rank = reward.rank();
  // Ranks 1, 2 and 3 become panels 0, 1 and 2, rank 4 and beyond kOther, and 0 or below -1.
  _rankPanels.Show(rank <= 0 ? -1 : rank <= 3 ? rank - 1 : RankingGradePanels::kOther);
  if (engine::RichTextLabel* label = _rankText.Get()) {
    UiParts::WriteFormat(label, "unionRanking_ui_11", {rank});
    // RankColour is virtual, so a derived row can colour its places differently while the panel
    // choice stays the same.
    label->SetColor(RankColour(rank));
  }
  _icons->Set(reward, std::move(OnClickItem), std::move(OnClickBuff));
}

std::string UIRankingRewardItem::RankText() const { return _rankText.Get() ? _rankText->text() : std::string(); }

engine::Color UIRankingRewardItem::RankTextColor() const {
  return _rankText.Get() ? _rankText->color() : engine::Color{};
}
