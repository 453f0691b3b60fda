/*
 * Keeps a copy of the last clear's reward record and drives the tower clear panel from it. A story
 * clear comes in two calls: SetBossClearRewardData() fills the panel, and ChangeStoryBossStep()
 * shows it later. An ordeal clear does both in one call and ends in the clear time record. The
 * panel answers through two actions, confirm and hide, and the hide action is what sets the step
 * back to NONE.
 */
#include "features/dungeons/boss/MirelBossClearStep.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "features/dungeons/boss/UIBossClearTimeRecordPanel.h"
#include "features/dungeons/ui/tower/UITowerClearPanel.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelPacketRelayStart.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "util/CompositeFormat.h"

namespace {

using Step = MirelBossClearStep::StoryBossStep;
using ShowType = UITowerClearPanel::ShowType;

std::vector<KVNF::InvenItem> Items(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

// The shared pointer holds the address of this step, and its end marks the step's end: once the
// step is destroyed, lock() in the panel's actions yields null.
MirelBossClearStep::MirelBossClearStep() : _alive(std::make_shared<MirelBossClearStep*>(this)) {}

// Defined here because the unique_ptr needs the complete PCTtowerGauge to delete it, and the
// header only declares that class.
MirelBossClearStep::~MirelBossClearStep() = default;

void MirelBossClearStep::ChangeStoryBossStep(StoryBossStep step) {
  _storyBossStep = step;
  // NONE changes just the state; a panel that shows is left as it is.
  if (step == Step::NONE) return;
  UITowerClearPanel* panel = UITowerClearPanel::CreateOrGetDefault();
  if (!panel) return;
  // The panel gets the box settings before it is shown, so they are in place when Show() runs.
  panel->SetOpenRewardBoxAtOnce(_isImmediatelyOpenRewardBox);
  panel->SetUpgradeRewardGrade(_upgradeReward_Grade);
  ShowPanel(*panel, step == Step::UPGRADE_REWARD_BOX ? ShowType::BossClearTrail : ShowType::BossClear);
}

void MirelBossClearStep::ChangeStoryBossStep(StoryBossStep step, const engine::Vector3& /*startPos*/) {
  ChangeStoryBossStep(step);
}

void MirelBossClearStep::ShowPanel(UITowerClearPanel& panel, UITowerClearPanel::ShowType type) {
  // The panel may outlive the play scene's step: its actions hold it weakly.
  const std::weak_ptr<MirelBossClearStep*> alive = _alive;
  panel.Show(
      type,
      [alive] {
        if (const auto self = alive.lock()) (*self)->OnClickReceiveReward();
      },
      [alive] {
        if (const auto self = alive.lock()) (*self)->OnHide();
      });
}

// Has to run before PushRewardData(), which reads the copy without a null check. The copy also
// lets the confirm come long after the caller's record is gone.
void MirelBossClearStep::KeepReward(const KVNF::PCTtowerGauge& info) {
  _bossClearInfo = std::make_unique<KVNF::PCTtowerGauge>(info);
  if (FaceSlot<HudFace>::IsProvided()) HudFace::Get().SetLeftMessageStop(true);
  _reward_ttower_key = info.reward_ttower_key();
  _reward_floor = info.reward_floor();
  _upgradeReward_Grade = info.reward_grade();
}

void MirelBossClearStep::PushRewardData() const {
  const std::vector<KVNF::InvenItem> jackpots = Items(_bossClearInfo->jackpot_item_list());
  Data::RewardItem::SourceRewardItem::Get()
      .Set(Data::RewardItem::UpdateType::RewardItemData, Items(_bossClearInfo->reward_item_list()),
           _bossClearInfo->jackpot_value(), &jackpots, "", "", false, true, true, 0)
      .Update();
}

void MirelBossClearStep::SetBossClearRewardData(const KVNF::PCTtowerGauge* info, int prev_reward_grade,
                                                int jackpot_value) {
  if (!info) return;
  KeepReward(*info);
  // Asked before CreateOrGetDefault(), after which a panel would exist in either case. A panel
  // that was already there keeps its visibility.
  const bool existed = UITowerClearPanel::GetDefault() != nullptr;
  UITowerClearPanel* panel = UITowerClearPanel::CreateOrGetDefault();
  if (!panel) return;
  PushRewardData();
  panel->SetBossClearReward(prev_reward_grade, jackpot_value);
  // A panel made for the data waits hidden for the step that shows it.
  if (!existed) panel->sceneObject()->SetActive(false);
}

void MirelBossClearStep::ShowOrdealClearProcess(const KVNF::PCTtowerGauge* info) {
  if (!info) return;
  KeepReward(*info);
  // No clear panel is made on this path, so no confirm is needed to reach the time record.
  if (_bossClearInfo->reward_item_list_size() == 0) {
    ShowClearTimeRecord();
    return;
  }
  UITowerClearPanel* panel = UITowerClearPanel::CreateOrGetDefault();
  if (!panel) return;
  PushRewardData();
  panel->SetOrdealBossClearReward();
  ShowPanel(*panel, ShowType::OrdealBossClear);
}

void MirelBossClearStep::OnClickReceiveReward() {
  // Without a kept record the confirm takes the tower path. An ordeal sends no gauge request: its
  // panel is hidden and the time record follows.
  if (!_bossClearInfo || _bossClearInfo->gauge_type() != kOrdealGaugeType) {
    AcceptClearRewardProcess();
    return;
  }
  if (UITowerClearPanel* panel = UITowerClearPanel::GetDefault()) panel->Hide();
  ShowClearTimeRecord();
}

void MirelBossClearStep::AcceptClearRewardProcess() {
  // For tower 101 and floor 3 the key written is "clear_first_floor_3"; other towers write none.
  if (_reward_ttower_key == kFirstClearTowerKey && FaceSlot<PlatformFace>::IsProvided()) {
    PlatformFace::Get().WriteKeyRegistered(PlatformFace::WRITE_TYPE_GAME_CLEAR,
                                           CompositeFormat::Format(kFirstFloorClearKey, {_reward_floor}));
  }
  MirelNetworkFieldServer::SendTTowerRewardGageReq();
  MirelPacketRelayStart::getDefault()->SendCheckRelayStartReq(true, true);
  // The step is not set to NONE here: it stays as it is during the 1.5 second fade, until the
  // panel's hide action calls OnHide().
  if (UITowerClearPanel* panel = UITowerClearPanel::GetDefault()) panel->HideAlpha(kConfirmFadeSeconds);
}

void MirelBossClearStep::OnDungeonLeft() {
  if (UITowerClearPanel* panel = UITowerClearPanel::GetDefault()) panel->Hide();
}

void MirelBossClearStep::OnHide() {
  _storyBossStep = Step::NONE;
  // Opening at once holds for one showing only; the kept record and grade stay.
  _isImmediatelyOpenRewardBox = false;
}

void MirelBossClearStep::ShowClearTimeRecord() const {
  if (!_bossClearInfo) return;
  if (UIBossClearTimeRecordPanel* record = UIBossClearTimeRecordPanel::CreateOrGetDefault()) {
    record->Show(*_bossClearInfo, nullptr);
  }
}
