/*
 * Takes over a pushed status, works out the team colours of holder and capturer, and shows the
 * point's state on its flag gauge. A held point goes on to OnOccupied, which announces a capture
 * that has just completed and colours the map. The decision compares the push with the state and
 * owner remembered from earlier ones, so those are overwritten only after use.
 */
#include "features/pvp/alliance/AlliOcupancyStatusItem.h"

#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "features/pvp/alliance/AllianceBattleTypes.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "features/pvp/alliance/MirelAllianceContext.h"
#include "features/pvp/alliance/MirelAllianceWorldmap.h"
#include "features/pvp/alliance/UIAllianceBattleHUD.h"
#include "features/pvp/alliance/UIAllianceBattleTopInfo.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIRichText.h"
#include "util/CompositeFormat.h"

using Ocupancy = ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS;

void AlliOcupancyStatusItem::Set(const KVNF::PCAllianceBattleOcupancyActorStatus& status) {
  ocupancy_status = status.ocupancy_status();
  ing_owner_group_id = status.ing_group_id();
  owner_group_id = status.owner_group_id();
  owner_group_aid = status.owner_group_aid();
  stay_time = status.stay_time();
  stay_type = status.stay_type();
  stay_total_time = status.stay_total_time();
  radius = status.radius();
  MirelAllianceBattle& battle = MirelAllianceBattle::Instance();
  // The colours are worked out before the switch, because the gauge calls and OnOccupied use them.
  teamColor = battle.GetTeamColor(owner_group_id);
  ing_teamColor = battle.GetTeamColor(ing_owner_group_id);
  ActorPresentationFace& looks = ActorPresentationFace::Get();
  switch (ocupancy_status) {
    case Ocupancy::ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS_NONE: looks.ClearFlagGauge(actor, 0); break;
    case Ocupancy::ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS_ING:
      if (stay_type == 2) looks.HoldFlagGauge(actor);
      else
        looks.PlayFlagGauge(actor, ing_teamColor, static_cast<float>(stay_time) * 0.001f,
                            static_cast<float>(stay_total_time) * 0.001f);
      break;
    case Ocupancy::ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS_OCCUPATION:
      looks.ClearFlagGauge(actor, teamColor);
      OnOccupied();
      break;
    default: break;
  }
  _prev_ocupancy_status = ocupancy_status;
}

void AlliOcupancyStatusItem::OnOccupied() {
  // Announces only a change of owner that follows a capture in progress. ING and then OCCUPATION
  // by a new owner is announced. A point already held at the first push is not, as the previous
  // state is still -1, nor is a repeated OCCUPATION or an owner who keeps the point.
  if (owner_group_aid != _prev_owner_group_aid &&
      _prev_ocupancy_status == Ocupancy::ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS_ING)
    AnnounceCapture();
  // Team colour 1 is drawn blue, and any other value red.
  if (teamColor == 1) MirelAllianceWorldmap::getDefault()->SetOcupancyColor(0, 0, 1, 1, actor);
  else MirelAllianceWorldmap::getDefault()->SetOcupancyColor(1, 0, 0, 1, actor);
  _prev_owner_group_aid = owner_group_aid;
}

void AlliOcupancyStatusItem::AnnounceCapture() {
  // The effect and the message do not depend on each other: without a HUD the message can still go
  // out, and without the capturer's actor the effect still plays.
  if (UIAllianceBattleHUD* hud = UIAllianceBattleHUD::Get(); hud && hud->topInfo()) {
    if (MirelAllianceBattle::Instance().GetTeamColor(owner_group_id) == 1) hud->topInfo()->PlayBlueGetEffect();
    else hud->topInfo()->PlayRedGetEffect();
  }
  if (const MirelActor* capturer = MirelActorManager::GetActor(owner_group_aid)) {
    const std::string name = MirelAllianceContext::GetAllianceName(static_cast<int>(static_cast<std::int32_t>(owner_group_id)));
    // The nickname is the player's own text: no markup of it reaches the line.
    MirelAllianceContext::AlaramMessage(CompositeFormat::Format(
        StringsFace::Text("alli_war_play_msg1"), {name, UIRichText::Escape(capturer->NickName())}));
  }
}
