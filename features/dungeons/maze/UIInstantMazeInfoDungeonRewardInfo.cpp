/*
 * Builds the reward panel and fills it from either of two message lists. Both SetData overloads
 * pick at most one entry, derive _isFirstReward from its step and hand its items to ShowItems,
 * which fills the strip and chooses the title by that flag. The flag therefore has to be set
 * before ShowItems runs.
 */
#include "features/dungeons/maze/UIInstantMazeInfoDungeonRewardInfo.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/maze/MazeItemStrip.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr int kFirstStep = 1;
}  // namespace

UIInstantMazeInfoDungeonRewardInfo* UIInstantMazeInfoDungeonRewardInfo::Build(engine::Transform* parent,
                                                                              engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "rewardInfo", {440, 120}, position);
  // Awake comes once the widgets are in place.
  root->SetActive(false);
  auto* view = root->AddComponent<UIInstantMazeInfoDungeonRewardInfo>();
  view->_titleLabel = UiParts::RichLabel(root->transform(), "titleLabel", {440, 26}, {0, 46}, 18);
  view->_rewardStrip = MazeItemStrip::Build(root->transform(), "rewardStrip", {440, 88}, {0, -14});
  root->SetActive(true);
  return view;
}

void UIInstantMazeInfoDungeonRewardInfo::Awake() { Init(); }

void UIInstantMazeInfoDungeonRewardInfo::Init() { _isInit = true; }

void UIInstantMazeInfoDungeonRewardInfo::SetData(
    const google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallengeReward>& list) {
  Init();
  _isFirstReward = false;
  const KVNF::InstanceDungeonChallengeReward* shown = nullptr;
  for (const KVNF::InstanceDungeonChallengeReward& entry : list) {
    // Only a received step 1 is passed over; a later step is taken even if it is marked received.
    // With step 1 received and step 2 next, the loop stops at 2; with step 1 not yet received, it
    // stops at 1. An empty list, or one with nothing but a received step 1, leaves shown null.
    if (entry.reward_step() == kFirstStep && entry.is_received() != 0) continue;
    shown = &entry;
    break;
  }
  _isFirstReward = shown && shown->reward_step() == kFirstStep;
  ShowItems(shown ? &shown->reward_items() : nullptr);
}

void UIInstantMazeInfoDungeonRewardInfo::SetData(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlInstanceDungeon_ChallengeReward>& list) {
  Init();
  // List order alone decides here: entry 0 is taken even if a step 1 entry follows it.
  const KVNF::PCControlInstanceDungeon_ChallengeReward* first = list.empty() ? nullptr : &list.Get(0);
  _isFirstReward = first && first->reward_step() == kFirstStep;
  ShowItems(first ? &first->reward_items() : nullptr);
}

// Null means no reward: the strip is emptied so that items from an earlier call don't stay, and
// the title is the repeat-clear one, because both callers leave the flag false in that case.
void UIInstantMazeInfoDungeonRewardInfo::ShowItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>* items) {
  if (MazeItemStrip* strip = _rewardStrip.Get()) {
    if (items) {
      strip->SetItems(*items);
    } else {
      strip->Clear();
    }
  }
  UiParts::Write(_titleLabel.Get(), _isFirstReward ? "infiniteUI_firstclear" : "infiniteUI_repeatclear");
}
