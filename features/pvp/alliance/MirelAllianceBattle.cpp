/*
 * Turns server replies and pushes about the alliance war into view changes. A stage push goes
 * through _pcControlAliCtrl first, which works out the player's side, and the countdown or result
 * view is then opened from that state. A relay start decides whether the loaded capsule is the war
 * map, clears the earlier battle's data and shows or tears down the map views. Occupation pushes
 * are stored per actor and then recounted as a whole. Side colours come from comparing two group
 * ids, so the player's own id and the enemy's must be in place before GetTeamColor is asked.
 */
#include "features/pvp/alliance/MirelAllianceBattle.h"

#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "engine/core/Log.h"
#include "features/pvp/alliance/AllianceBattleTypes.h"
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"
#include "features/pvp/alliance/MirelAllianceContext.h"
#include "features/pvp/alliance/MirelAllianceWorldmap.h"
#include "features/pvp/alliance/UIAllianceBattleAlram.h"
#include "features/pvp/alliance/UIAllianceBattleHUD.h"
#include "features/pvp/alliance/UIAllianceBattleResult.h"
#include "features/pvp/alliance/UIAllianceBattleTopInfo.h"
#include "features/pvp/alliance/UIHUDAllianceIndicator.h"
#include "features/pvp/hud/UIHUDPvPStart.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UIRichText.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

using Stage = PROTO_ALLIANCE_BATTLE_STAGE_STATUS;
using UI::HUD::Pvp::UIHUDPvPStart;

// Gives 0 when there is no control actor, so a caller that must tell "no player" from group 0 has
// to test the actor itself.
std::int64_t OwnGroupId() {
  const MirelControlActor* me = MirelControlActor::Get();
  return me ? me->PlayerData().AllianceGroupID : 0;
}

std::string PlayerLine(const MirelActor& actor) {
  // The nickname is the player's own text: shown as it is, never as markup.
  return CompositeFormat::Format("Lv{0}. {1}", {actor.PlayerData().Level(), UIRichText::Escape(actor.NickName())});
}

}  // namespace

const MirelNetworkMethodTable<MirelAllianceBattle>& MirelAllianceBattle::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelAllianceBattle> table = {
      MIREL_NETWORK_METHOD(MirelAllianceBattle, On_sc_alliance_battle_action_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelAllianceBattle, On_sc_alliance_battle_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

MirelAllianceBattle::MirelAllianceBattle() : _resultTimerHash(MirelUtil::GetGuidHashString()) {
  // The schedule reaches the alarm view and the matching queue through these hooks. openAlarm
  // reports whether the view really opened, and keepMatching creates or releases the queue
  // follower, whose event subscriptions last as long as it does.
  _battleInfoTime.SetLink({
      .isAlarmOpen = [] { return UIAllianceBattleAlram::IsOpened(); },
      .openAlarm =
          [](int remainSec) {
            if (UIAllianceBattleAlram::OpenUnderHud(remainSec)) return true;
            engine::Log::Warning("alliance", "the battle alarm could not open");
            return false;
          },
      .closeAlarms = [] { UIAllianceBattleAlram::CloseAll(true); },
      .mayShowAlarm = [this] { return MayShowAlarm(); },
      .keepMatching =
          [](bool keep) {
            if (keep) MirelAllianceBattleMatchingControl::getDefault();
            else MirelAllianceBattleMatchingControl::ReleaseDefault();
          },
  });
}

MirelAllianceBattle::~MirelAllianceBattle() {
  if (_isNetworkCombine) MirelNetwork::RemoveMethod(this);
}

void MirelAllianceBattle::OnDestroy() {
  MirelTimerEvent::Stop(_resultTimerHash, false);
  if (_isNetworkCombine) MirelNetwork::RemoveMethod(this);
  // Clearing the flag keeps the destructor from removing the same registration a second time.
  _isNetworkCombine = false;
}

// ---- requests ----

void MirelAllianceBattle::Init() {
  // Both send methods call Init before sending, so the handlers are in place when the reply comes;
  // the flag makes every call after the first do nothing.
  if (_isNetworkCombine) return;
  MirelNetwork::AssignMethod(this);
  _isNetworkCombine = true;
}

void MirelAllianceBattle::SendAllianceBattbleActionReq(int action) {
  Init();
  KVNF::cs_alliance_battle_action_req req;
  req.set_action(action);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelAllianceBattle::SendAllianceBattleInfoReq(InfoCallback callback) {
  Init();
  // One callback is held at a time: a second request replaces the callback of the first, even if
  // that reply is still on its way. It stays set after a reply, so what it captures must outlive
  // it.
  _onReceiveInfoRes = std::move(callback);
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_alliance_battle_info_req{});
}

// ---- replies ----

std::string MirelAllianceBattle::ActionResultText(int result) {
  // Results 2 to 15 have their own text, so 7 reads the key alli_war_enter_error_msg7; a result
  // outside that range, such as 16, gives the plain line with the number in it.
  if (result >= 2 && result <= 15) return StringsFace::Text("alli_war_enter_error_msg" + std::to_string(result));
  return CompositeFormat::Format("Occur Error - Result : {0}", {result});
}

void MirelAllianceBattle::On_sc_alliance_battle_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                           const KVNF::sc_alliance_battle_action_res& reply) {
  // Result 0 is success and shows nothing; only a refusal opens the message box.
  if (reply.result() == 0) return;
  UIFrameworkFace::MessageBox box;
  box.text = ActionResultText(reply.result());
  box.modal = true;
  box.withBackground = false;
  box.confirmText = StringsFace::Text("popUp_btn_confirm");
  box.onConfirm = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

void MirelAllianceBattle::On_sc_alliance_battle_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                         const KVNF::sc_alliance_battle_info_res& reply) {
  // Stored before the callback runs, so Info_Res() already returns this reply when the callback
  // asks for it.
  _infoRes = reply;
  if (_onReceiveInfoRes) _onReceiveInfoRes(*_infoRes);
}

// ---- pushes ----

void MirelAllianceBattle::OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& record) {
  _pcControlAliCtrl.PreSet(record);
}

void MirelAllianceBattle::OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& record) {
  // The start countdown is closed on every stage push and reopened only by ShowCountdown, so it
  // can't linger once the stage has moved on.
  UIHUDPvPStart::CloseAll(true);
  // Set must come before the switch: ShowCountdown reads the team type it works out, and
  // ShowResult hands the whole control to the view.
  _pcControlAliCtrl.Set(record);
  // Drops a point panel still waiting from an earlier finish push; a repeated finish starts the
  // wait of kResultSeconds again.
  MirelTimerEvent::Stop(_resultTimerHash, false);
  switch (record.status()) {
    case Stage::PROTO_ALLIANCE_BATTLE_STAGE_STATUS_COUNTDOWN: ShowCountdown(record); break;
    case Stage::PROTO_ALLIANCE_BATTLE_STAGE_STATUS_FINISH: ShowResult(record); break;
    default: break;
  }
}

// Splits the player actors known to the client into two name lists by alliance group. The player's
// own line is put in first, which is why the loop skips that actor. The remaining time comes in
// milliseconds and is cut to whole seconds, so 4999 shows as 4.
void MirelAllianceBattle::ShowCountdown(const KVNF::PCControlAllianceBattle& record) {
  if (UIHUDPvPStart* start = UIHUDPvPStart::OpenAndGet())
    start->SetTime(static_cast<std::int64_t>(static_cast<double>(record.remained_time()) * 0.001));
  MirelControlActor* me = MirelControlActor::Get();
  if (!me) return;
  const std::int64_t own = me->PlayerData().AllianceGroupID;
  std::vector<std::string> mine{PlayerLine(*me)};
  std::vector<std::string> enemies;
  if (const std::vector<MirelActor*>* pcs = MirelActorManager::GetPCActors()) {
    for (const MirelActor* pc : *pcs) {
      if (!pc || pc == me) continue;
      (pc->PlayerData().AllianceGroupID == own ? mine : enemies).push_back(PlayerLine(*pc));
    }
  }
  const bool isMyTeamRed = _pcControlAliCtrl.myTeamType() == 1;
  // The first list is the blue side and the second the red one, so the player's own list changes
  // place with the side; the last argument says whether that side is red.
  if (isMyTeamRed) HudFace::Get().OpenAllianceWarInfomation(enemies, mine, true);
  else HudFace::Get().OpenAllianceWarInfomation(mine, enemies, false);
}

void MirelAllianceBattle::ShowResult(const KVNF::PCControlAllianceBattle& record) {
  UIAllianceBattleResult* result = UIAllianceBattleResult::OpenAndGet();
  if (!result) return;
  result->SetData(record, _pcControlAliCtrl);
  result->ShowWinOrLose();
  // The win or lose part shows first and the point panel follows when the timer ends. The view is
  // looked up again at that moment, because it may have been closed in between.
  MirelTimerEvent::Play(_resultTimerHash, 0.0f, kResultSeconds, nullptr, MirelTimerEvent::FinishEvent([] {
                          if (UIAllianceBattleResult* view = UIAllianceBattleResult::Get()) view->ShowPointPanel();
                        }));
}

void MirelAllianceBattle::OnAllianceBattleInfo_Time(
    const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& list, bool isHousing) {
  _battleInfoTime.Set(list, isHousing);
}

void MirelAllianceBattle::OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& info) {
  MirelControlActor* me = MirelControlActor::Get();
  if (!UIAllianceBattleAlram::IsOpened() || !me) return;
  // Both ids are written before the sides are drawn, since IsMyTeam and GetTeamColor read them.
  // With own group 12 and enemy 30, the own side comes out as 1 (blue) and the enemy as 2 (red).
  me->PlayerData().AllianceGroupID = info.war_my_group_id();
  _pcControlAliCtrl.set_enemy_group_id(info.war_enemy_group_id());
  ShowWaittingSide(info.war_my_group_id(), info.my_group_member_count(), info.max_count());
  ShowWaittingSide(info.war_enemy_group_id(), info.enemy_group_member_count(), info.max_count());
}

void MirelAllianceBattle::ShowWaittingSide(std::int64_t groupId, int count, int maxCount) {
  UIAllianceBattleAlram* alarm = UIAllianceBattleAlram::Get();
  if (!alarm) return;
  // A side with fewer than three members has its count in red: 2 of 10 is marked, 3 of 10 is
  // plain.
  const char* format = count < 3 ? "(<color=red>{0}</color>/{1})" : "({0}/{1})";
  const std::string countText = CompositeFormat::Format(format, {count, maxCount});
  const std::string name = MirelAllianceContext::GetAllianceTitle(groupId);
  const std::string relation = StringsFace::Text(IsMyTeam(groupId) ? "alli_war_HUD_my_alli" : "alli_war_HUD_enemy_alli");
  if (GetTeamColor(groupId) == 1) alarm->SetBlueTeamInfo(countText, name, relation);
  else alarm->SetRedTeamInfo(countText, name, relation);
}

bool MirelAllianceBattle::MayShowAlarm() const {
  if (_isAllianceMap) return false;
  if (MirelEnterPacketContext::getDefault()->IsUnCommonCapsule()) return false;
  return TutorialsFace::Get().IsOpenContentsByName("allianceWar");
}

void MirelAllianceBattle::OnRelayStartRes() {
  // Starts as false, so a capsule without a record is logged and then handled as an ordinary map.
  _isAllianceMap = false;
  const std::string& capsule = MirelEnterPacketContext::getDefault()->loadedCapsuleGUID();
  if (const std::optional<MirelCapsuleRecord> record = WorldFace::Get().FindCapsuleRecord(capsule))
    _isAllianceMap = record->capsuleExType == kAllianceWarCapsule;
  else engine::Log::Error("alliance", "not found capsulde data - cuid : {}", capsule);
  // No real count is -1, so the first Recount after this sends both flag counts to the view, even
  // when they are 0.
  _blueTeamOcupancyCount = _redTeamOcupancyCount = -1;
  _pcControlAliCtrl.Clear(_isAllianceMap);
  _ocupancyStatusCtrl.Clear();
  MirelAllianceWorldmap::getDefault()->Clear();
  if (_isAllianceMap) {
    MirelAllianceWorldmap::getDefault()->Show();
    _isMinimapHide = true;
    HudFace::Get().ShowMinimapNpcTarget(false);
    return;
  }
  UIAllianceBattleHUD::CloseAll(true);
  UIAllianceBattleResult::CloseAll(true);
  if (MirelAllianceWorldmap::IsDefault()) {
    MirelAllianceWorldmap::getDefault()->Hide();
    MirelAllianceWorldmap::ReleaseDefault();
  }
  if (UIHUDAllianceIndicator::GetDefault()) UIHUDAllianceIndicator::ReleaseDefault();
  // The minimap's NPC target is shown again only if an earlier pass through the war map hid it
  // here.
  if (_isMinimapHide) {
    _isMinimapHide = false;
    HudFace::Get().ShowMinimapNpcTarget(true);
  }
}

void MirelAllianceBattle::OnPCAllianceBattleOcupancyActorStatus(std::int64_t actorId,
                                                               const KVNF::PCAllianceBattleOcupancyActorStatus& status) {
  _ocupancyStatusCtrl.Set(actorId, status);
  Recount();
}

// Counts all points anew from the stored statuses, leaving out those without an owner (group id
// below 1). Flag index 0 is blue and 1 is red, each sent only when its count changed. The centre
// flag names the leader: blue 2 and red 1 gives 1, the reverse gives 2, a tie gives 0.
void MirelAllianceBattle::Recount() {
  int blue = 0, red = 0;
  for (const auto& [id, item] : _ocupancyStatusCtrl.ActorStatusDatas()) {
    if (item.owner_group_id < 1) continue;
    if (item.teamColor == 1) ++blue;
    else if (item.teamColor == 2) ++red;
  }
  UIAllianceBattleHUD* hud = UIAllianceBattleHUD::OpenAndGet();
  if (UIAllianceBattleTopInfo* info = hud ? hud->topInfo() : nullptr) {
    if (blue != _blueTeamOcupancyCount) info->SetActiveFlags(0, blue);
    if (red != _redTeamOcupancyCount) info->SetActiveFlags(1, red);
    info->SetCenterFlag(blue > red ? 1 : red > blue ? 2 : 0);
  }
  _blueTeamOcupancyCount = blue;
  _redTeamOcupancyCount = red;
}

void MirelAllianceBattle::ManualUpdate(float deltaTime) {
  _battleInfoTime.CheckTime(deltaTime);
  // IsDefault is asked first because getDefault would create the map model just to update it.
  if (_isAllianceMap && MirelAllianceWorldmap::IsDefault()) MirelAllianceWorldmap::getDefault()->ManualUpdate();
}

// ---- queries ----

int MirelAllianceBattle::GetTeamColor(std::int64_t groupId) const {
  if (!MirelControlActor::Get()) return 0;
  const std::int64_t own = OwnGroupId();
  // The own group is compared with the enemy id, any other group with the own id. With own 5 and
  // enemy 9, group 5 gives 1 because 9 is not below 5, and group 9 gives 2 because 5 is below it.
  if (groupId == own) return _pcControlAliCtrl.enemy_group_id() < groupId ? 2 : 1;
  return own < groupId ? 2 : 1;
}

bool MirelAllianceBattle::IsMyTeam(std::int64_t groupId) const {
  // The actor test matters: without a player OwnGroupId is 0, and group 0 would otherwise count as
  // the player's team.
  return MirelControlActor::Get() && groupId == OwnGroupId();
}
