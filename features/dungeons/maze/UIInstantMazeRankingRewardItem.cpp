/*
 * Builds one reward row, a rank label beside an item strip, and fills it from a reward record.
 * Build returns the scene object, so a caller that wants to call SetData has to get the component
 * from it.
 */
#include "features/dungeons/maze/UIInstantMazeRankingRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/maze/MazeItemStrip.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

engine::SceneObject* UIInstantMazeRankingRewardItem::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* root = UiParts::Panel(parent, name, {600, 96}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  auto* row = root->AddComponent<UIInstantMazeRankingRewardItem>();
  row->_rankLabel = UiParts::RichLabel(root->transform(), "rankLabel", {160, 40}, {-210, 0}, 20);
  row->_uiRewardScrollView = MazeItemStrip::Build(root->transform(), "rewardScrollArea", {400, 88}, {90, 0});
  return root;
}

void UIInstantMazeRankingRewardItem::SetData(const KVNF::RewardByRank* reward) {
  MazeItemStrip* strip = _uiRewardScrollView.Get();
  // Both parts are reset, because a row that showed a band before would otherwise keep its items.
  if (!reward) {
    if (_rankLabel) _rankLabel->SetText("-");
    if (strip) strip->Clear();
    return;
  }
  if (_rankLabel) {
    // For "percent", rank_option02 is the key of the text and both values go into it, for example
    // 10 and 20. Any other option uses the common rank text with the single number from rank().
    if (reward->rank_option01() == "percent") {
      _rankLabel->SetText(UiParts::Format(StringsFace::Text(reward->rank_option02()),
                                          {reward->rank_value01(), reward->rank_value02()}));
    } else {
      _rankLabel->SetText(UiParts::Format(StringsFace::Text("unionRanking_ui_11"), {reward->rank()}));
    }
  }
  if (strip) strip->SetItems(reward->itemlist());
}
