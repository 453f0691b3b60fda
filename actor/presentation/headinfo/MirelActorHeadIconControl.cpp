/*
 * Chooses one head icon per refresh and hands it to the actor's plate, which does the showing and
 * hiding. The cases are tried in order and the first match returns: NPC, alliance flag, then
 * instant maze. Nothing is remembered between calls, so Refresh has to run again after a change of
 * map, group or maze state.
 */
#include "actor/presentation/headinfo/MirelActorHeadIconControl.h"

#include <any>
#include <string>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "services/PvpFace.h"
#include "ui/framework/UIViewState.h"

void MirelActorHeadIconControl::Refresh(MirelActor& actor) {
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(actor);
  if (!plate) return;
  if (actor.IsActorType(ActorType::NPC)) {
    const std::shared_ptr<GameActorData>& row = actor.ActorData();
    if (!row) return;
    const GameActionMenuData::Ptr menu = GameActionMenuData::GetActionMenuData(row->type, row->klass);
    // Without a menu row or an icon name the NPC's plate is left as it is, so an icon shown
    // earlier stays.
    if (!menu || !menu->abilityIcon || menu->abilityIcon->empty()) return;
    const std::string icon = menu->abilityIcon->front();
    plate->ShowHeadIcon(ActorHeadIconType::NPC_ICON, {std::any(icon)});
    return;
  }
  const std::int64_t group = actor.PlayerData().AllianceGroupID;
  if (PvpFace::Get().IsAllianceMap() && MirelControlActor::IsValidationControlActor() && group >= 1) {
    // Colour 1 gives the blue flag and any other value the red one.
    const engine::Color color = PvpFace::Get().GetTeamColor(group) == 1 ? engine::Color(0.0f, 0.0f, 1.0f, 1.0f)
                                                                        : engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    plate->ShowHeadIcon(ActorHeadIconType::FLAG, {color, engine::Vector3(0.0f, FLAG_OFFSET_Y, 0.0f)});
    return;
  }
  if (!UI::Util::UIViewState::IsInstantMazePlay()) {
    plate->HideHeadIcon();
    return;
  }
  const std::shared_ptr<GameNpcType>& npcType = actor.NpcType();
  // An actor without an NPC type row counts as a plain object, so it loses its icon below.
  const int typeGroup = npcType ? npcType->npcTypeGroup : GameNpcType::TYPE_GROUP_OBJECT;
  if (typeGroup != GameNpcType::TYPE_GROUP_STONE_MONSTER) {
    plate->HideHeadIcon();
    return;
  }
  plate->ShowHeadIcon(ActorHeadIconType::MAZE_FLAG,
                      {engine::Color(1.0f, 1.0f, 1.0f, 1.0f), engine::Vector3(0.0f, MAZE_FLAG_OFFSET_Y, 0.0f)});
}
