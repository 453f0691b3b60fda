/*
 * Answers PvP queries from public fields and notes the commands it receives, without sending
 * anything itself. A test sets the fields, runs the code under test, then reads the notes and the
 * kept state. A few commands also change that state: setting a target updates the target query, a
 * reward request parks its callback, and releasing a popup uses up its flag.
 */
#include "services/testing/RecordingPvp.h"

RecordingPvp::RecordingPvp() = default;
RecordingPvp::~RecordingPvp() = default;

void RecordingPvp::ClearPKTarget() { Note("ClearPKTarget"); }

bool RecordingPvp::HasPvpManager() { return hasPvpManager; }

bool RecordingPvp::IsPvpMap() { return isPvpMap; }

void RecordingPvp::OnPvpRelayStartRes() { Note("OnPvpRelayStartRes"); }

void RecordingPvp::UpdatePCControlPvp(const KVNF::PCControlPvp* pvp) { Note("UpdatePCControlPvp", pvp != nullptr); }

bool RecordingPvp::IsAllianceMap() { return isAllianceMap; }

void RecordingPvp::SendPvpStageControl(int stadiumKey, int controlType, int matchingType) {
  Note("SendPvpStageControl", stadiumKey, controlType, matchingType);
}
void RecordingPvp::SendReturnPVPAction(int controlType, int matchingType) {
  Note("SendReturnPVPAction", controlType, matchingType);
}

void RecordingPvp::SendAllianceBattbleActionReq(int action) { Note("SendAllianceBattbleActionReq", action); }

int RecordingPvp::GetTeamColor(std::int64_t groupId) {
  const auto it = teamColors.find(groupId);
  // An unknown group answers 0, the same as a group stored with 0.
  return it == teamColors.end() ? 0 : it->second;
}

void RecordingPvp::OnPCAllianceBattleOcupancyActorStatus(MirelActor& actor,
                                                         const KVNF::PCAllianceBattleOcupancyActorStatus&) {
  Note("OnPCAllianceBattleOcupancyActorStatus");
  // Keeps the address in call order, so an actor reported twice is listed twice. The list does not
  // own the actors, so they must outlive its use.
  occupancyActors.push_back(&actor);
}

void RecordingPvp::OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& /*battle*/) {
  Note("OnPrePCControlAllianceBattle");
}

void RecordingPvp::OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& /*battle*/) {
  Note("OnPCControlAllianceBattle");
}

void RecordingPvp::OnAllianceBattleInfo_Time(
    const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& /*list*/, bool isHousing) {
  Note("OnAllianceBattleInfo_Time", isHousing);
}

void RecordingPvp::OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& /*info*/) {
  Note("OnAllianceBallteWaittingInfo");
}

void RecordingPvp::OnAllianceRelayStartRes() { Note("OnAllianceRelayStartRes"); }

// Leaves rankingStatuses alone, so TryGetRankingStatus does not change its answer after this call.
void RecordingPvp::SetRankingData(const KVNF::PCControlRankingStatus& /*status*/) { Note("SetRankingData"); }
bool RecordingPvp::TryGetRankingStatus(int rankingType, RankingStatus& out) {
  auto it = rankingStatuses.find(rankingType);
  // On a miss, out keeps whatever the caller had in it.
  if (it == rankingStatuses.end()) return false;
  out = it->second;
  return true;
}

bool RecordingPvp::IsPvpRoom() { return isPvpRoom; }

bool RecordingPvp::IsPvpStart() { return isPvpStart; }

std::optional<std::int64_t> RecordingPvp::PKTargetId() { return pkTarget; }

void RecordingPvp::SetPKTarget(std::int64_t actorId) {
  Note("SetPKTarget", actorId);
  pkTarget = actorId;
}

void RecordingPvp::OpenPvPPanel(const std::string& pvpTypeKey) { Note("OpenPvPPanel", pvpTypeKey); }

void RecordingPvp::OpenRankingPanel() { Note("OpenRankingPanel"); }

void RecordingPvp::SendRankingRewardInfoReq(int season, int contentType, int rewardType,
                                            std::function<void()> onResult) {
  Note("SendRankingRewardInfoReq", season, contentType, rewardType);
  // There is one slot: a second request replaces the first callback, so a test that wants both
  // must run the first in between.
  rankingRewardAnswer = std::move(onResult);
}

const std::vector<KVNF::RewardByRank>* RecordingPvp::GetRankingRewardByRank(int rewardType) {
  const auto it = rankingRewards.find(rewardType);
  // Null means no entry, while an empty reward list still gives a pointer. It points into the map
  // and holds only as long as that entry does.
  return it == rankingRewards.end() ? nullptr : &it->second;
}

bool RecordingPvp::ReleasePvPInfoPopup() {
  Note("ReleasePvPInfoPopup");
  // Returns the old flag and clears it in one step: with the flag set, the first release answers
  // true and the next false, until it is set again.
  return std::exchange(pvpInfoPopup, false);
}

bool RecordingPvp::ReleasePvPRankingPopup() {
  Note("ReleasePvPRankingPopup");
  return std::exchange(pvpRankingPopup, false);
}
