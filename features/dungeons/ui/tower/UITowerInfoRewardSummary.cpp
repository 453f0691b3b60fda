/*
 * Shows the base rewards of the tower gauge record in a row of items, the last of which holds the
 * parts count. The data comes in two ways: SetRewardSummaryInfo pulls the control actor's record
 * on request, and the listener held between OnEnable and OnDisable receives changes. Both store a
 * copy of the simple info and end in Refresh, which draws from that copy alone.
 */
#include "features/dungeons/ui/tower/UITowerInfoRewardSummary.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/tower/UITowerRewardSummaryItem.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/ActorsFace.h"
#include "ui/framework/UiParts.h"

namespace {


}  // namespace

// Defined here, where the protobuf type is complete; the header only forward-declares it, and the
// unique_ptr member needs the full type to delete it.
UITowerInfoRewardSummary::UITowerInfoRewardSummary() = default;
UITowerInfoRewardSummary::~UITowerInfoRewardSummary() = default;

UITowerInfoRewardSummary* UITowerInfoRewardSummary::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "uiviewRewardSummaryInfo", {520, 120}, {0, -200});
  auto* view = object->AddComponent<UITowerInfoRewardSummary>();
  engine::Transform* t = object->transform();
  view->richTextLabelRewardSummaryTitle =
      UiParts::RichLabel(t, "richTextLabelRewardSummaryTitle", {500, 26}, {0, 44}, 18);
  for (int i = 0; i < kItems; ++i) {
    const std::string name = "uiviewSummary" + std::to_string(i);
    // The items stand 100 apart around the centre: -150, -50, 50 and 150.
    view->uiviewSummary.emplace_back(
        UITowerRewardSummaryItem::Build(t, name.c_str(), -150.0f + 100.0f * static_cast<float>(i)));
  }
  return view;
}

void UITowerInfoRewardSummary::Awake() {
  UiParts::Write(richTextLabelRewardSummaryTitle.Get(), "QuestUI_towermission_box");
}

void UITowerInfoRewardSummary::OnEnable() {
  engine::Ref<UITowerInfoRewardSummary> self(this);
  towerRewardListen_ = ActorsFace::Get().ListenTowerReward([self](const KVNF::PCTtowerGauge* info, bool) {
    UITowerInfoRewardSummary* view = self.Get();
    // The Ref lets a late callback notice that the view is gone.
    if (!view) return;
    if (info) {
      // A copy, so Refresh does not depend on how long the sender's record lives. A null record
      // keeps the previous copy.
      view->rewardSimpleInfo = std::make_unique<KVNF::PCTtowerGauge_RewardSimpleInfo>(info->reward_simpleinfo());
    }
    view->Refresh();
  });
}

void UITowerInfoRewardSummary::OnDisable() {
  // The face may already be withdrawn when the view is disabled, so it is asked for only while
  // provided.
  if (FaceSlot<ActorsFace>::IsProvided()) ActorsFace::Get().StopListenTowerReward(towerRewardListen_);
  towerRewardListen_ = 0;
}

void UITowerInfoRewardSummary::SetRewardSummaryInfo() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  if (const KVNF::PCTtowerGauge* info = actors.ControlActorTowerRewardInfo()) {
    rewardSimpleInfo = std::make_unique<KVNF::PCTtowerGauge_RewardSimpleInfo>(info->reward_simpleinfo());
  }
  Refresh();
}

void UITowerInfoRewardSummary::Refresh() {
  const int rewards = rewardSimpleInfo ? rewardSimpleInfo->base_rewards_size() : 0;
  if (rewards == 0) {
    // Without base rewards the last item is zeroed as well, so no parts count shows.
    for (const auto& item : uiviewSummary) {
      if (UITowerRewardSummaryItem* summary = item.Get()) summary->SetItem(0);
    }
    return;
  }
  // More base rewards than summary items: the items show the first ones.
  for (int i = 0; i < rewards && i < static_cast<int>(uiviewSummary.size()); ++i) {
    const KVNF::ItemList& reward = rewardSimpleInfo->base_rewards(i);
    if (UITowerRewardSummaryItem* summary = uiviewSummary[static_cast<std::size_t>(i)].Get()) {
      summary->SetItem(reward.itemkey(), reward.itemcount());
    }
  }
  if (!uiviewSummary.empty()) {
    // Written after the loop, so the parts count wins the last item: with four base rewards the
    // fourth is set and then replaced, leaving three visible.
    if (UITowerRewardSummaryItem* last = uiviewSummary.back().Get()) last->SetItem(rewardSimpleInfo->parts_count());
  }
}
