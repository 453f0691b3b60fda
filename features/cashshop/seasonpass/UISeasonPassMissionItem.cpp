/*
 * Builds one row of the mission list in code and fills it from a quest's data. Build creates the
 * widgets and stores them in the component's fields, Start writes the two captions that never
 * depend on the quest, and SetData writes the rest, so the same row can be filled again for
 * another quest. The reward icon comes from the rewards the quest system already holds; nothing is
 * requested here.
 */
#include "features/cashshop/seasonpass/UISeasonPassMissionItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
}  // namespace

UISeasonPassMissionItem* UISeasonPassMissionItem::Build(engine::Transform* parent) {
  engine::SceneObject* root =
      UiParts::Panel(parent, "UISeasonPassMissionItem", {760, 90}, {0, 0}, UITheme::SlatePanel(0.16f))->sceneObject();
  if (engine::RectTransform* rect = engine::RectTransform::Of(root)) {
    // Anchors and pivot share the top centre, so the row's position is measured from the top edge
    // of its parent, whatever the parent's height.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
  }
  auto* line = root->AddComponent<UISeasonPassMissionItem>();
  engine::Transform* t = root->transform();
  line->rewardIcon = UiParts::Rect(t, "RewardIcon", {70, 70}, {-330, 0});
  line->titleLabel = UiParts::RichLabel(t, "Title", {420, 30}, {-60, 22}, 20);
  line->descLabel = UiParts::RichLabel(t, "Desc", {420, 30}, {-60, -18}, 15);
  line->progressTitle = UiParts::RichLabel(t, "ProgressTitle", {120, 26}, {250, 20}, 15);
  line->progressLabel = UiParts::RichLabel(t, "Progress", {120, 26}, {250, -15}, 18);
  line->completedObject = UiParts::Panel(t, "Completed", {160, 80}, {280, 0}, UITheme::SlatePanel(0.5f))->sceneObject();
  line->completedLabel = UiParts::RichLabel(line->completedObject->transform(), "Caption", {160, 30}, {0, 0}, 18);
  // Starts hidden; SetData shows or hides it on each fill.
  line->completedObject->SetActive(false);
  return line;
}

void UISeasonPassMissionItem::Start() {
  UiParts::SetText(progressTitle.Get(), StringsFace::Text("seasonpass_progress"));
  UiParts::SetText(completedLabel.Get(), StringsFace::Text("comn_complete"));
}

// The parameter is not const because Title and Desc store their looked-up text in it on first use.
void UISeasonPassMissionItem::SetData(UISeasonPassMissionPopup::QuestData& questData) {
  questId_ = questData.quest_id;
  UiParts::SetText(titleLabel.Get(), questData.Title());
  UiParts::SetText(descLabel.Get(), questData.Desc());
  UiParts::SetText(progressLabel.Get(),
                   std::to_string(questData.curCount) + " / " + std::to_string(questData.maxCount));
  UiParts::Show(completedObject.Get(), questData.IsCompleted);
  engine::SceneObject* icon = rewardIcon.Get();
  const std::vector<KVNF::InvenItem>* reward = QuestsFace::Get().GetQuestReward(questData.quest_id);
  // Set both ways on each fill, since a reused row may still have its icon hidden from a quest
  // without a stored reward.
  UiParts::Show(icon, reward != nullptr);
  if (!icon || !reward) return;
  // One icon: each item of the reward in turn, so the last one stays.
  ItemsFace& items = ItemsFace::Get();
  for (const KVNF::InvenItem& item : *reward) {
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(item);
    items.SetInvenItemData(*icon, copy, InvenItemIconPreset::QuestRewardItem, false, false);
  }
  items.SetInvenItemUseTooltip(*icon, true);
  // The click sound plays only when the icon turns on; the listener returns true in both cases.
  items.SetInvenItemClickListener(*icon, [](bool isOn) {
    if (isOn) EngineEventExtensions::Play(UISoundType::Select);
    return true;
  });
}
