/*
 * Answers for PvP and alliance battles when there are none. Server updates and requests are noted
 * on absent_ and dropped, and queries report no manager, no map, no room and no target. Nothing is
 * stored between calls, so an update never changes what a later query returns.
 */
#include "services/NullPvp.h"

PvpFace& PvpFace::Null() {
  static NullPvp instance;
  return instance;
}

void NullPvp::ClearPKTarget() { absent_.Note(); }

bool NullPvp::HasPvpManager() {
  absent_.Note();
  return false;
}

bool NullPvp::IsPvpMap() {
  absent_.Note();
  return false;
}

void NullPvp::OnPvpRelayStartRes() { absent_.Note(); }

void NullPvp::UpdatePCControlPvp(const KVNF::PCControlPvp* /*pvp*/) { absent_.Note(); }

bool NullPvp::IsAllianceMap() {
  absent_.Note();
  return false;
}

// Returns 0 for every group, so the result cannot tell two teams apart.
int NullPvp::GetTeamColor(std::int64_t /*groupId*/) {
  absent_.Note();
  return 0;
}

void NullPvp::OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& /*battle*/) { absent_.Note(); }
// The actor comes by non-const reference but is left as it was.
void NullPvp::OnPCAllianceBattleOcupancyActorStatus(MirelActor&, const KVNF::PCAllianceBattleOcupancyActorStatus&) {
  absent_.Note();
}

void NullPvp::OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& /*battle*/) { absent_.Note(); }

void NullPvp::OnAllianceBattleInfo_Time(
    const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& /*list*/, bool /*isHousing*/) {
  absent_.Note();
}

void NullPvp::OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& /*info*/) { absent_.Note(); }

void NullPvp::OnAllianceRelayStartRes() { absent_.Note(); }

void NullPvp::SetRankingData(const KVNF::PCControlRankingStatus& /*status*/) { absent_.Note(); }
// The out value is not written, so the caller may read it only after a true result. The comma
// operator runs Note() first and then yields false.
bool NullPvp::TryGetRankingStatus(int /*rankingType*/, RankingStatus& /*out*/) { return absent_.Note(), false; }

bool NullPvp::IsPvpRoom() { return absent_.Note(), false; }
bool NullPvp::IsPvpStart() { return absent_.Note(), false; }
// Stays empty after SetPKTarget(), which does not keep the id.
std::optional<std::int64_t> NullPvp::PKTargetId() { return absent_.Note(), std::nullopt; }
void NullPvp::SetPKTarget(std::int64_t) { absent_.Note(); }

void NullPvp::SendReturnPVPAction(int /*controlType*/, int /*matchingType*/) { absent_.Note(); }

void NullPvp::SendAllianceBattbleActionReq(int /*action*/) { absent_.Note(); }

void NullPvp::OpenPvPPanel(const std::string& /*pvpTypeKey*/) { absent_.Note(); }

void NullPvp::OpenRankingPanel() { absent_.Note(); }

bool NullPvp::ReleasePvPInfoPopup() { return absent_.Note(), false; }

bool NullPvp::ReleasePvPRankingPopup() { return absent_.Note(), false; }
