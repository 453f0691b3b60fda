/*
 * Holds the battle's state as last pushed by the server and passes changes on to the top info
 * view. PreSet brings the enemy group and the point limit, and Set the rest, so PreSet has to come
 * first, and again after a Clear. The setters store a value and update the view only while Set has
 * the view pointer in place; called from elsewhere they just store.
 */
#include "features/pvp/alliance/PCControlAlliBattleControl.h"

#include <algorithm>

#include "actor/MirelControlActor.h"
#include "features/pvp/alliance/AllianceBattleTypes.h"
#include "features/pvp/alliance/MirelAllianceContext.h"
#include "features/pvp/alliance/UIAllianceBattleHUD.h"
#include "features/pvp/alliance/UIAllianceBattleTopInfo.h"
#include "net/connector/records/control_content.pb.h"
#include "services/StringsFace.h"

using Stage = PROTO_ALLIANCE_BATTLE_STAGE_STATUS;

UIAllianceBattleTopInfo* PCControlAlliBattleControl::TopInfo() const { return uiTopinfo; }

void PCControlAlliBattleControl::PreSet(const KVNF::PCControlAllianceBattle& record) {
  set_enemy_group_id(record.enemy_group_id());
  _max_point = record.max_point();
}

void PCControlAlliBattleControl::Set(const KVNF::PCControlAllianceBattle& record) {
  UIAllianceBattleHUD* hud = UIAllianceBattleHUD::OpenAndGet();
  // Borrowed for the length of this call and dropped at its end, so no setter can later reach a
  // view that has been closed.
  uiTopinfo = hud ? hud->topInfo() : nullptr;
  const MirelControlActor* me = MirelControlActor::Get();
  if (me) {
    const std::int64_t own = me->PlayerData().AllianceGroupID;
    const std::int64_t enemy = record.enemy_group_id();
    // Worked out before the counts and points, whose setters pass these types on to the view. The
    // larger group id gets 1: own 5 against enemy 9 makes the player's team 0 and the enemy's 1.
    _myTeamType = enemy < own ? 1 : 0;
    _enemyTeamType = own < enemy ? 1 : 0;
    set_myTeam_group_id(own);
    set_my_team_count(record.my_team_count());
    set_enemy_team_count(record.enemy_team_count());
    set_status(record.status());
    if (_status == Stage::PROTO_ALLIANCE_BATTLE_STAGE_STATUS_PLAY) {
      // The start message appears once per battle, though play pushes keep coming.
      if (!_isStartedPlay) {
        _isStartedPlay = true;
        MirelAllianceContext::AlaramMessage(StringsFace::Text("alli_war_play_msg2"));
      }
      set_remained_time(static_cast<float>(record.remained_time()) * 0.001f);
      // One second is taken off, but never below zero: 61500 ms ends as 60.5 s, and 400 ms as 0.
      set_remained_time(std::max(0.0f, _remained_time - 1.0f));
      set_my_team_point(record.my_team_point());
      set_enemy_team_point(record.enemy_team_point());
    }
  }
  uiTopinfo = nullptr;
}

// The setters skip equal values, so -1 makes sure that a first real value, even 0 points, gets
// through to the view.
void PCControlAlliBattleControl::Clear(bool isAllianceMap) {
  _myTeamType = _enemyTeamType = -1;
  _max_point = _status = -1;
  _enemy_group_id = -1;
  _my_team_count = _enemy_team_count = -1;
  _my_team_point = _enemy_team_point = -1;
  _remained_time = -1.0f;
  // A relay start that lands on the war map keeps the flag, so the start message isn't repeated
  // there; leaving the map readies it for the next battle.
  if (!isAllianceMap) _isStartedPlay = false;
}

void PCControlAlliBattleControl::set_status(int value) {
  if (_status == value) return;
  _status = value;
  if (UIAllianceBattleTopInfo* info = TopInfo()) info->SetInitUI(value);
}

void PCControlAlliBattleControl::set_remained_time(float value) {
  // Stored without an equality test, unlike the other setters, so every play push sets the running
  // clock again.
  _remained_time = value;
  if (UIAllianceBattleTopInfo* info = TopInfo()) info->PlayStatusTimeText(value);
}

void PCControlAlliBattleControl::set_myTeam_group_id(std::int64_t value) {
  if (_myTeam_group_id == value) return;
  _myTeam_group_id = value;
  // The title is built only when the id changes, and kept next to it for the views.
  _myTeam_group_str = MirelAllianceContext::GetAllianceTitle(value);
}

void PCControlAlliBattleControl::set_enemy_group_id(std::int64_t value) {
  if (_enemy_group_id == value) return;
  _enemy_group_id = value;
  _enemy_group_str = MirelAllianceContext::GetAllianceTitle(value);
}

void PCControlAlliBattleControl::set_my_team_count(int value) {
  if (_my_team_count == value) return;
  _my_team_count = value;
  if (UIAllianceBattleTopInfo* info = TopInfo()) info->SetReadyRemainUser(_myTeamType, value);
}

void PCControlAlliBattleControl::set_enemy_team_count(int value) {
  if (_enemy_team_count == value) return;
  _enemy_team_count = value;
  if (UIAllianceBattleTopInfo* info = TopInfo()) info->SetReadyRemainUser(_enemyTeamType, value);
}

void PCControlAlliBattleControl::set_my_team_point(int value) {
  if (_my_team_point == value) return;
  _my_team_point = value;
  // The point limit goes along with the score, so it must already hold PreSet's value here.
  if (UIAllianceBattleTopInfo* info = TopInfo()) info->SetTeamPoint(_myTeamType, value, _max_point);
}

void PCControlAlliBattleControl::set_enemy_team_point(int value) {
  if (_enemy_team_point == value) return;
  _enemy_team_point = value;
  if (UIAllianceBattleTopInfo* info = TopInfo()) info->SetTeamPoint(_enemyTeamType, value, _max_point);
}
