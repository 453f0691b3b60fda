// MirelPlayScene: the actor pushes of the field, the relay-start additions
// and the queue of actors that wait for their capsule.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "core/play/MirelPlayScene.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "core/playfx/PlaySceneActorEvents.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/ClientCoreFace.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelFieldEnvironment.h"
#include "net/session/MirelPacketPCControl.h"
#include "net/session/model/DataObserver.h"
#include "services/PrivateLandFace.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"
#include "util/CompositeFormat.h"
#include "services/ChatFace.h"
#include "services/DungeonsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/MiniGamesFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"

namespace {

constexpr const char* kMirelPlaySceneActorsTag = "MirelPlayScene";
constexpr const char* kPortalMovingEffect = "FX/env00/env_portalevent/portal_moving_nodirection.template";
constexpr const char* kBossClearEffect = "FX/common00_mirel/eff_nextflooract_crowd.template";
constexpr const char* kPortalInSound = "event:/se3d/effect/portal_in";
// Compared with the movetype of a delete push's portal_dest. A match makes the listed actors fly
// to that portal instead of being removed.
constexpr int kMoveTypeFly = 6;
constexpr int kCutSceneEvent = 16;  // MirelActorEventType.CutScene
constexpr float kFlyMoveSpeed = 25.0f;

// Copies the axes unchecked, so NaN or infinity passes through. PC records go through
// CheckedPosition to have that caught.
engine::Vector3 MirelPlaySceneActorsToVector(const KVNF::Position& p) { return engine::Vector3(p.x(), p.y(), p.z()); }

bool IsFinite(const KVNF::Position& p) { return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()); }

// A position with a non-finite axis is logged and taken as the origin, so
// that one bad record cannot place an actor nowhere.
engine::Vector3 CheckedPosition(const KVNF::Position& p, const char* name, const KVNF::PC& pc) {
  if (IsFinite(p)) return MirelPlaySceneActorsToVector(p);
  engine::Log::Error(kMirelPlaySceneActorsTag, "pc.pos.{} is InValid - aid : {}, guid : {}, actor_key : {}", name, pc.id(), pc.guid(),
                     pc.key());
  return engine::Vector3();
}

// Compares squared lengths, so anything within 0.01 of zero counts as the origin: (0.005, 0, 0)
// gives 0.000025 against a limit of 0.0001 and passes, (0.02, 0, 0) gives 0.0004 and does not.
// Callers below read the origin as "no position known".
bool IsOrigin(const engine::Vector3& v) { return v.SqrMagnitude() <= 0.01f * 0.01f; }

// What the actor manager holds of an actor: its type, owner and capsule.
MirelActorInfo InfoOf(ActorsFace& actors, std::int64_t id) { return actors.GetActor(id).value_or(MirelActorInfo{}); }

// Either id is enough: the player's own instance id, or the id of the actor under control at the
// moment.
bool IsLocalPlayer(std::int64_t id) {
  return id == MirelPlayer::instanceId || id == ActorsFace::Get().ControlActorId();
}

}  // namespace

// ---- registered handlers ----

void MirelPlayScene::On_sc_channel_add_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_add_push& res) {
  // This handler names no capsule to the process method from the push itself; it takes the enter
  // context's current one. Pushes that carry their own cuid arrive through
  // On_sc_channel_extra_field_push.
  const MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  On_sc_channel_add_push_process(res, context.currentLoadCapsuleGUID(), context.currentLaodCapsuleCIID());
}

void MirelPlayScene::On_sc_channel_del_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_del_push& res) {
  On_sc_channel_del_push_process(res, MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
}

void MirelPlayScene::On_sc_channel_update_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_update_push& res) {
  On_sc_channel_update_push_process(res, MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
}

void MirelPlayScene::On_sc_channel_command_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_command_push& res) {
  On_sc_channel_command_push_process(res, MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
}

void MirelPlayScene::On_sc_channel_update_position_push(AGENTTYPE, std::int64_t,
                                                        const KVNF::sc_channel_update_position_push& res) {
  // The overload that takes a cuid queues a correction for a missing actor; this one ends here
  // without storing it.
  if (!ActorsFace::Get().HasActor(res.id())) return;
  On_sc_channel_update_position_push_process(res);
}

void MirelPlayScene::On_sc_channel_extra_field_push(AGENTTYPE, std::int64_t,
                                                    const KVNF::sc_channel_extra_field_push& res) {
  // The session's modules only see the pushes of the entered capsule, so
  // the player data sources of another capsule's actors are filled here.
  using Core::DataObserver::DataObserver;
  PrivateLandFace& sources = PrivateLandFace::Get();
  // The order of the parts matters: add_push comes before position_push, so an actor spawned by
  // this push can already be found when its correction is applied. Each data source is filled
  // after the matching process call has run.
  if (res.has_command_push()) {
    On_sc_channel_command_push_process(res.command_push(), res.cuid());
    DataObserver::UpdateSources({sources.SetOtherPCUpdates(&res.command_push().pcupdate())});
  }
  if (res.has_update_push()) {
    On_sc_channel_update_push_process(res.update_push(), res.cuid());
    DataObserver::UpdateSources({sources.SetOtherPCUpdates(&res.update_push().pcupdate())});
  }
  if (res.has_add_push()) {
    On_sc_channel_add_push_process(res.add_push(), res.cuid(), res.ciid());
    DataObserver::UpdateSources({sources.SetOtherPCs(&res.add_push().pc())});
  }
  if (res.has_del_push()) On_sc_channel_del_push_process(res.del_push(), res.cuid());
  if (res.has_position_push()) On_sc_channel_update_position_push(res.position_push(), res.cuid());
}

void MirelPlayScene::On_sc_channel_log_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_log_push& res) {
  // An empty push leaves the lines already shown in place. Any other push replaces them, because
  // the actor's old lines are cleared before the new ones are added.
  if (res.logs_size() == 0) return;
  presentation_->ClearDebugInfo(res.id());
  for (const std::string& line : res.logs()) presentation_->AddDebugInfo(res.id(), line);
}

void MirelPlayScene::On_sc_channel_ghost_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_ghost_push&) {}

// ---- add push ----

void MirelPlayScene::On_sc_channel_add_push_process(const KVNF::sc_channel_add_push& res, const std::string& cuid,
                                                    const std::string& ciid) {
  // True when the push belongs to a capsule other than the enter context's own: with "A" in the
  // context, a push for "B" gives true and one for "A" gives false. The flag is set on the actor
  // after its spawn.
  const bool adjustCapsule = cuid != MirelEnterPacketContext::getDefault()->CapusleCUID();
  // Actors of a capsule that is not loaded are parked in the wait queue instead of spawned. While
  // the capsule manager is quitting this test is bypassed and the spawn is tried directly.
  if (!WorldFace::Get().IsCapsuleManagerQuitting() && !WorldFace::Get().IsLoadedCapsule(cuid)) {
    for (const KVNF::PC& pc : res.pc()) {
      // The first record for an id in this capsule stays and a repeated add is dropped, together
      // with its newer time stamp. CheckCapsuleAndAddActor does the opposite and overwrites the
      // record.
      if (FindWaitEntry(pc.id(), cuid)) continue;
      WaitAddActorData entry;
      entry.run_type = 1;
      entry.pc = std::make_shared<KVNF::PC>(pc);
      entry.cuid = cuid;
      entry.ciid = ciid;
      entry.timestamp = res.timestamp();
      entry.adjustCapsule = adjustCapsule;
      entry.moveType = res.movetype();
      WaitAddActorQueue_.push_back(std::move(entry));
    }
    return;
  }
  for (const KVNF::PC& pc : res.pc()) {
    On_sc_channel_add_push_process_pc(pc, cuid, ciid, res.timestamp(), res.movetype(), adjustCapsule);
  }
}

bool MirelPlayScene::On_sc_channel_add_push_process_pc(const KVNF::PC& pc, const std::string& cuid,
                                                       const std::string& ciid, std::int64_t timestamp, int movetype,
                                                       bool adjustCapsule) {
  ActorsFace& actors = ActorsFace::Get();
  const KVNF::Command& pos = pc.pos();
  currentLocation.SetCoord(CheckedPosition(pos.current_pos(), "current_pos", pc), MirelLocation::CoordType::Server,
                           cuid);
  targetLocation.SetCoord(CheckedPosition(pos.target_pos(), "target_pos", pc), MirelLocation::CoordType::Server, cuid);
  // The target's degree counts only when it is above zero; otherwise the current position's is
  // used. Target 45 with current 90 faces 45, target 0 with current 90 faces 90.
  const float facing = pos.target_pos().degree() > 0.0f ? pos.target_pos().degree() : pos.current_pos().degree();
  // Spawns at the current position with an empty target vector and speed 0, where the relay-start
  // road passes the record's target and movespd. A failed spawn returns before the steps below,
  // which all address the actor by its id.
  if (!actors.SpawnActor(pc, currentLocation.clientCoord, engine::Vector3(), facing, 0.0f, cuid, ciid, timestamp, -1,
                         movetype)) {
    return false;
  }
  actors.ApplyBuffPacket(pc.id(), pc.buff(), 0, timestamp, false, false);
  actors.ApplyBuffPacket(pc.id(), pc.passive(), 0, timestamp, false, false);
  actors.SetAdjustCapsule(pc.id(), adjustCapsule);
  DungeonsFace& dungeons = DungeonsFace::Get();
  // An actor that arrives after the boss-ready cut scene has played is also entered in the
  // dungeon's list of hidden actors.
  if (dungeons.IsBossReadyCutScenePlayed()) dungeons.AddBossReadyHiddenActor(pc.id());
  return true;
}

// ---- delete push ----

void MirelPlayScene::On_sc_channel_del_push_process(const KVNF::sc_channel_del_push& res, const std::string& cuid) {
  ActorsFace& actors = ActorsFace::Get();
  for (std::int64_t id : res.pc()) {
    // Done before any check on the actor itself: an id may still be waiting for its capsule, and
    // without this it would be spawned later although it has already been deleted.
    RemoveWaitAddActor(cuid, id);
    if (res.has_portal_dest() && res.portal_dest().movetype() == kMoveTypeFly) {
      // A fly-away concerns each listed actor alike; the other ids of the
      // push are still handled.
      const KVNF::PortalInfo& dest = res.portal_dest();
      // The flight needs the destination capsule loaded, the actor present and the portal found.
      // If one of these is missing, the id is passed over without a move.
      if (WorldFace::Get().HasCapsuleManager() && WorldFace::Get().IsLoadedCapsule(dest.cuid()) &&
          actors.HasActor(id)) {
        if (auto portal = WorldFace::Get().FindPortalIdent(dest.cuid(), dest.portal_index())) {
          // move_duration is scaled by 0.001, from milliseconds to seconds: 1500 becomes 1.5.
          actors.FlyMove(id, portal->Position, static_cast<float>(dest.move_duration()) * 0.001f);
        }
      }
      // The actor stays in the field on this road; neither its debug lines nor its ghost marker
      // are touched.
      continue;
    }
    if (!actors.HasActor(id)) continue;
    presentation_->ClearDebugInfo(id);
    // The local player's actor is not removed by a delete push. For it only the debug lines and
    // the ghost marker are cleared; effects, delay and RemoveActor are skipped.
    const bool self = IsLocalPlayer(id);
    float delay = 0.0f;
    if (!self) {
      // The control actor's own stone monster leaves at once when the capsule changes, with no
      // delay and no portal effect. It is removed as kTempTypeSummon with the push's reason,
      // unlike the general removal below, which passes kTempTypeNone and 0.
      if (res.reason() == ActorsFace::MOVE_CAPSULE && actors.HasControlActor() &&
          InfoOf(actors, id).owner_instanceId == actors.ControlActorId() &&
          InfoOf(actors, id).actorTypeValue == ActorsFace::STONE_MONSTER) {
        actors.RemoveActor(id, 0.0f, ActorsFace::kTempTypeSummon, res.reason());
        ReleaseGhostDebug(id);
        continue;
      }
      // Must run before RemoveActor, since it reads the actor's row and position and starts the
      // effects that belong to the reason.
      delay = RemoveDelayFor(id, res);
      const MirelActorRow row = actors.Row(id);
      // An empty resource and the text "0" both mean that there is no hide effect. A name such as
      // "puff" would become "FX/puff.template".
      if (row.hide_fx == 1 && !row.hide_fx_resourece.empty() && row.hide_fx_resourece != "0") {
        ActorPresentationFace::Get().PlayEffectAtCenter(id, "FX/" + row.hide_fx_resourece + ".template", 4.0f);
      }
    }
    if (actors.HasActor(id) && !self) {
      actors.RemoveActor(id, delay, ActorsFace::kTempTypeNone, 0);
    }
    ReleaseGhostDebug(id);
  }
}

// Does more than work out a number: it also plays the effect and sound of the reason and updates
// the party HUD, so call it once per removal. The result is the time in seconds that the actor is
// kept for its effect; 0 removes it without waiting.
float MirelPlayScene::RemoveDelayFor(std::int64_t id, const KVNF::sc_channel_del_push& res) {
  ActorsFace& actors = ActorsFace::Get();
  GuildsPartiesFace& parties = GuildsPartiesFace::Get();
  switch (res.reason()) {
    case ActorsFace::LOG_OUT: {
      const int type = InfoOf(actors, id).actorTypeValue;
      if (type == ActorsFace::STONE_MONSTER || type == ActorsFace::STONE_SHADOW) {
        // A summoned stone that logs out is hidden through its owner, so the effect is skipped
        // when the owner is not in the field.
        const std::int64_t owner = InfoOf(actors, id).owner_instanceId;
        if (actors.HasActor(owner)) actors.HideSummonMonsterEffect(owner, id);
      }
      // Only a log-out takes the member off the party HUD here; a capsule change leaves the entry
      // alone.
      if (parties.HasPartyManager() && parties.IsPartyMember(id)) parties.RemovePartyMemberFromHud(id);
      return 0.0f;
    }
    case ActorsFace::MOVE_CAPSULE: {
      std::optional<engine::Vector3> portalPoint;
      // Reading portal_dest before has_portal_dest is tested is fine: protobuf returns a default
      // instance for an unset message, and the test below keeps its values from being used.
      const KVNF::PortalInfo& dest = res.portal_dest();
      // A portal index of 0 counts as no portal, as does a destination capsule that is not loaded.
      // In both cases portalPoint stays empty.
      if (res.has_portal_dest() && dest.portal_index() != 0 && WorldFace::Get().IsLoadedCapsule(dest.cuid())) {
        if (auto portal = WorldFace::Get().FindPortalIdent(dest.cuid(), dest.portal_index())) {
          portalPoint = portal->Position;
        }
      }
      const engine::Vector3 at = actors.Position(id);
      // With a usable portal position the fly effect runs from the actor towards it. Without one,
      // or with one at the origin, the effect without direction plays where the actor stands.
      if (portalPoint && !IsOrigin(*portalPoint)) {
        WorldFace::Get().AddFlyMove(at, *portalPoint, kFlyMoveSpeed);
      } else {
        ActorPresentationFace::Get().PlayAsync(kPortalMovingEffect, at, 1.5f);
      }
      PlatformFace::Get().Play3dShot(kPortalInSound, at, 1.0f, 20.0f);
      return 0.0f;
    }
    case ActorsFace::DEATH: {
      const MirelActorRow row = actors.Row(id);
      // The dissolve is skipped, and the actor goes at once, when it has the dark-mode change or
      // when no dissolve life time is known for it.
      if (row.death_fx == 2) {
        if (actors.HasChangeDarkMode(id)) return 0.0f;
        const std::optional<float> life = ActorPresentationFace::Get().DissolveLifeTime(id);
        if (!life) return 0.0f;
        ActorPresentationFace::Get().StartDissolveEffect(id);
        // Leaves 0.1 seconds after the dissolve, with a floor of 2.1: a life of 1.5 gives 2.1, a
        // life of 3.0 gives 3.1.
        return std::max(*life + 0.1f, 2.1f);
      }
      if (row.death_fx == 1) ActorPresentationFace::Get().PlayEffectAtCenter(id, "FX/" + row.death_fx_resourece + ".template", 4.0f);
      return 0.0f;
    }
    case ActorsFace::REMOVE_NPC:
      // The removal delay of 2.2 lies slightly above the 2.0 given to the hide effect; change the
      // two together.
      ActorPresentationFace::Get().AddAlphaHideEffect(id, 2.0f);
      return 2.2f;
    case ActorsFace::BOSS_CLEAR:
      // The actor that the camera service reports as its boss-clear actor gets no crowd effect,
      // but its removal waits the same 2.5 seconds.
      if (!InputCameraFace::Get().IsBossClearActor(id)) {
        ActorPresentationFace::Get().PlayAsync(kBossClearEffect, actors.Position(id), 1.5f);
      }
      return 2.5f;
    default:
      return 0.0f;
  }
}

void MirelPlayScene::ReleaseGhostDebug(std::int64_t id) {
  auto it = std::find(dicGhostDebug.begin(), dicGhostDebug.end(), id);
  if (it == dicGhostDebug.end()) return;
  // A marker holds no object of its own: nothing to release.
  dicGhostDebug.erase(it);
}

// ---- update push ----

void MirelPlayScene::On_sc_channel_update_push_process(const KVNF::sc_channel_update_push& res,
                                                       const std::string& cuid) {
  // Only the first field update is searched for an ecosystem. Its sky is optional, while sound,
  // hour and weather are applied whenever the ecosystem is present.
  if (res.fieldupdate_size() > 0 && res.fieldupdate(0).has_ecosystem()) {
    const KVNF::EcoSystem& eco = res.fieldupdate(0).ecosystem();
    if (eco.has_skybox()) {
      ClientCoreFace::Get().RaiseChangeEcoSystem(eco);
      MirelFieldEnvironment::ApplySkybox(eco.skybox(), 0.0f, MirelFieldEnvironment::kBlendSpeed);
    }
    presentation_->PlayCapsuleSE();
    MirelFieldEnvironment::SetHour(eco);
    MirelFieldEnvironment::ApplyWeather(eco);
  }
  if (res.loginupdate_size() > 0) {
    // Holds copies gathered over all login updates. SetMultiNotice is called even when none was
    // found, and then receives an empty list.
    google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice> notices;
    for (const KVNF::LoginResult_PCControlUpdate& update : res.loginupdate()) {
      for (const KVNF::LoginResult_PCControl_Souls& souls : update.update_souls()) {
        // The list points into the push, so its entries are valid only as long as res is. Each
        // souls record makes a call of its own.
        std::vector<const KVNF::TTower_DeathShadowInfo*> list;
        for (const auto& info : souls.ttowerdeathshadowinfos()) list.push_back(&info);
        MirelPlayer::SetTowerDeathShadowInfo(list);
      }
      for (const KVNF::LoginResult_PCControl_Notice& notice : update.update_notice()) *notices.Add() = notice;
    }
    ApplyLoginResultUpdate(res.loginupdate());
    // Every entry's notices go to the notice manager together, once.
    HudFace::Get().SetMultiNotice(notices);
  }
  // Actor states come first, then the player's control state, then the field, so that later steps
  // see the actors already updated.
  ApplyPCUpdate(res.pcupdate(), res.timestamp(), cuid);
  MirelPacketPCControl::getDefault()->ApplyPCControlUpdate(res.controlupdate(), res.timestamp());
  ApplyFieldUpdate(res.fieldupdate());
  // The private-land state of the control updates and the housing changes
  // of every field update go out together, so that the land's views hear
  // of both at once.
  PrivateLandFace& sources = PrivateLandFace::Get();
  Core::DataObserver::DataObserver::UpdateSources({sources.SetPrivateLandInformation(&res.controlupdate()),
                                                   sources.SetPrivateLandCapsuleUpdate(&res.fieldupdate(), false)});
  ShowDisplay(&res, nullptr);
}

void MirelPlayScene::ApplyLoginResultUpdate(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControlUpdate>& updates) {
  for (const KVNF::LoginResult_PCControlUpdate& update : updates) {
    if (!update.has_update_fiend()) continue;
    // Removals go before additions, so a guid that is in both lists of one update ends up as a
    // friend.
    for (const std::string& guid : update.update_fiend().del_friend()) MirelPlayer::RemoveHaveFriend(guid);
    for (const std::string& guid : update.update_fiend().add_friend()) MirelPlayer::AddHaveFriend(guid);
  }
}

void MirelPlayScene::ShowDisplay(const KVNF::sc_channel_update_push* update,
                                 const KVNF::sc_channel_command_push* command) {
  // Exactly one of the two pointers is expected to be set. When update is null, command is
  // dereferenced without a test, so passing two nulls would crash.
  const auto& list = update ? update->display() : command->display();
  if (list.empty()) return;
  std::vector<const KVNF::CommonDisplay*> records;
  for (const KVNF::CommonDisplay& d : list) records.push_back(&d);
  // While displays are delayed, the records are handed to MirelHelper and nothing is shown from
  // here.
  if (MirelHelper::IsDelayedCommonDisplay()) {
    MirelHelper::PushDelayedCommonDisplay(records);
    return;
  }
  // The widgets get shared copies, which they can keep after the push that held the records is
  // gone.
  std::vector<std::shared_ptr<KVNF::CommonDisplay>> copies;
  for (const KVNF::CommonDisplay* d : records) copies.push_back(std::make_shared<KVNF::CommonDisplay>(*d));
  WidgetsFace::Get().ShowCommonDisplay(copies);
}

// ---- command push ----

void MirelPlayScene::On_sc_channel_command_push_process(const KVNF::sc_channel_command_push& res,
                                                        const std::string& cuid) {
  // State updates run before the commands of the same push, so a command meets an actor that
  // already has the new state. The display records go last.
  ApplyPCUpdate(res.pcupdate(), res.timestamp(), cuid);
  for (const KVNF::PCCommand& command : res.pc()) On_sc_channel_command_push_pccommand(command, res.timestamp(), cuid);
  ShowDisplay(nullptr, &res);
}

void MirelPlayScene::On_sc_channel_command_push_pccommand(const KVNF::PCCommand& pcCommand, std::int64_t timestamp,
                                                          const std::string& cuid) {
  actorEvents_->On_sc_channel_command_push_pccommand(pcCommand, timestamp, cuid);
}

// ---- state updates ----

void MirelPlayScene::ApplyPCUpdate(const google::protobuf::RepeatedPtrField<KVNF::PCUpdate>& updates,
                                   std::int64_t timeStemp, const std::string& cuid) {
  // Also protects the Get(0) below, which needs at least one element.
  if (updates.empty()) return;
  ActorsFace& actors = ActorsFace::Get();
  // Guild data is read from the first update alone, and before any actor's update is applied.
  ApplyGuildChange(updates.Get(0));
  for (const KVNF::PCUpdate& update : updates) {
    if (!actors.HasActor(update.id())) {
      // The push's time stamp is kept with the waiting update, so that it can later be applied
      // with its own time rather than that of the spawn.
      AddWaitUpdate(update, timeStemp, cuid);
      continue;
    }
    ApplyUpdateEvent(update.id(), update, timeStemp, cuid);
  }
}

void MirelPlayScene::ApplyUpdateEvent(std::int64_t id, const KVNF::PCUpdate& update, std::int64_t timeStemp,
                                      const std::string& cuid) {
  ActorsFace& actors = ActorsFace::Get();
  // An actor without a capsule id takes the one the update came with; an id already set is not
  // overwritten. This comes before PCUpdate so that the actor's capsule is known there.
  if (InfoOf(actors, id).curCUID.empty()) actors.SetCurrentCapsuleId(id, cuid);
  if (update.has_update_casino_info()) {
    MiniGamesFace::Get().ApplyRouletteUpdate(actors.Guid(id), update, timeStemp);
  }
  actorEvents_->PCUpdate(id, update, timeStemp);
}

void MirelPlayScene::ApplyGuildChange(const KVNF::PCUpdate& first) {
  GuildsPartiesFace& guilds = GuildsPartiesFace::Get();
  // Without a joined guild nothing happens, so a player who is only now joining a first guild is
  // not handled here.
  if (!ActorsFace::Get().HasActor(first.id()) || !guilds.HasJoinedGuild()) return;
  if (first.guild_info_size() == 0 || !IsLocalPlayer(first.id())) return;
  const KVNF::PCGuild& guild = first.guild_info(0);
  // With no action listed the value is -1, which cannot match the test for 12 below.
  const int action = guild.guild_action_size() > 0 ? guild.guild_action(0) : -1;
  // Id 0 with action 12 disconnects the guild agent, switches the chat tab, shows the popup and
  // asks for the join list. Id 5 with action 12 only asks for the list.
  if (guild.guild_id() < 1) {
    guilds.DisconnectGuildAgent();
    ChatFace::Get().SwitchChatTabAll();
  }
  if (action == 12 && guild.guild_id() == 0) {
    const std::string text =
        CompositeFormat::Format(StringsFace::Text("guild_sysmsg_16"), {guilds.JoinedGuildName()});
    guilds.ShowGuildChangePopup(text);
  }
  // Sent for every guild record of the local player that gets this far, whatever its id or action.
  guilds.SendSearchGuildJoinList(true);
}

// ---- position corrections ----

void MirelPlayScene::On_sc_channel_update_position_push(const KVNF::sc_channel_update_position_push& res,
                                                        const std::string& cuid) {
  if (!ActorsFace::Get().HasActor(res.id())) {
    AddWaitPosition(res, cuid);
    return;
  }
  On_sc_channel_update_position_push_process(res);
}

void MirelPlayScene::On_sc_channel_update_position_push_process(const KVNF::sc_channel_update_position_push& res) {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t id = res.id();
  if (!actors.HasActor(id)) return;
  const std::string capsule = InfoOf(actors, id).curCUID;
  // An actor that is not being rendered is set straight onto the server's current position. A
  // rendered one keeps its place and walks from there, so that it does not visibly jump.
  if (!actors.IsRender(id, ActorsFace::kRenderMaskAll)) {
    currentLocation.SetCoord(&res.current_pos(), MirelLocation::CoordType::Server, capsule);
    actors.SetNaviPosition(id, currentLocation.clientCoord, false);
  }
  // The server coordinates are converted with the actor's own capsule, not with the capsule that
  // the push was delivered for.
  targetLocation.SetCoord(&res.target_pos(), MirelLocation::CoordType::Server, capsule);
  // Read after the placement above, so that the path starts from the corrected position.
  const engine::Vector3 from = actors.Position(id);
  lstWayPoint = WorldFace::Get().CalculateNaviPath(capsule, from, targetLocation.clientCoord);
  // Adds 400 ms to the duration: 600 gives 1.0 second, and a distance of 5 then gives a speed of
  // 5. The distance is the straight line to the target, not the length of the way points. A total
  // of zero or less gives speed 0 and avoids the division.
  const float seconds = static_cast<float>(res.duration() + 400) * 0.001f;
  const float distance = engine::Vector3::Distance(from, targetLocation.clientCoord);
  actors.UpdateDPadMove(id, lstWayPoint, seconds > 0.0f ? distance / seconds : 0.0f);
}

// ---- add-start push ----

void MirelPlayScene::On_sc_channel_add_start_push(AGENTTYPE, std::int64_t, const KVNF::sc_channel_add_start_push& res) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !res.has_portal_src()) return;
  const std::string playerCapsule = InfoOf(actors, actors.ControlActorId()).curCUID;
  const KVNF::PortalInfo& src = res.portal_src();
  // The source portal can only be looked up when its capsule is loaded; otherwise the push has no
  // effect or sound.
  if (playerCapsule.empty() || !WorldFace::Get().IsLoadedCapsule(src.cuid())) return;
  const auto portal = WorldFace::Get().FindPortalIdent(src.cuid(), src.portal_index());
  // A portal that is not found is represented by the origin, which the branch for another capsule
  // rejects.
  const engine::Vector3 point = portal ? portal->Position : engine::Vector3();
  if (playerCapsule == src.cuid()) {
    ActorPresentationFace::Get().PlayAsync(kPortalMovingEffect, point, 1.5f);
  } else {
    MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
    // The enter context serves as the converter: the position goes in as server coordinates and is
    // read back as client coordinates. This writes the context's jump destination, which is shared
    // state, not a local value.
    context.SetJumpDestLocation(MirelPlaySceneActorsToVector(res.dest_pos()), MirelLocation::CoordType::Server);
    const engine::Vector3 dest = context.GetJumpDestLocation(MirelLocation::CoordType::Client);
    // Leaves before the sound as well, so an unknown start or destination gives neither flight nor
    // sound.
    if (IsOrigin(point) || IsOrigin(dest)) return;
    WorldFace::Get().AddFlyMove(point, dest, kFlyMoveSpeed);
  }
  PlatformFace::Get().Play3dShot(kPortalInSound, point, 1.0f, 20.0f);
}

// ---- field updates ----

void MirelPlayScene::ApplyFieldUpdate(const google::protobuf::RepeatedPtrField<KVNF::FieldUpdate>& updates) {
  for (const KVNF::FieldUpdate& update : updates) ApplyFieldUpdate(update);
}

void MirelPlayScene::ApplyFieldUpdate(const KVNF::FieldUpdate& update) {
  ActorsFace& actors = ActorsFace::Get();
  // Without a control actor in a valid capsule the whole update is dropped, the capsule audio
  // included. Portal indices below are looked up in that actor's capsule.
  if (!actors.HasControlActor() || !actors.IsValidCapsule(actors.ControlActorId())) return;
  const std::string capsule = InfoOf(actors, actors.ControlActorId()).curCUID;
  WorldFace& world = WorldFace::Get();
  HudFace& hud = HudFace::Get();
  AssetsFace& assets = AssetsFace::Get();
  // Remembers the closed flag of the last portal that runs through the whole loop body. If one
  // portal is closed and a later one is not, battle mode is set to false. If no portal gets that
  // far, the mode is left alone.
  std::optional<bool> lastClosed;
  for (const KVNF::PortalStatus& status : update.potal_status()) {
    const auto portal = world.FindPortalIdent(capsule, status.index());
    if (!portal || portal->portalForm == MirelPortalIdent::kFormInvisible) continue;
    // A status that is not hidden activates the portal; a hidden one does not deactivate it here.
    if (!status.hidden()) world.SetPortalActive(capsule, status.index(), true);
    bool open = !status.closed();
    // A gate is set to not open whatever the status says. It skips the destination change and does
    // not count for battle mode.
    if (portal->portalType == MirelPortalIdent::ONLY_GATE) {
      world.SetPortalOpen(capsule, status.index(), false);
      hud.UpdatePortalNaviItem(capsule, status.index());
      continue;
    }
    if (portal->portalType == MirelPortalIdent::EVENT_OPEN_JUMP_DLCOMPLETE && MirelHelper::IsSplitDownloadMode()) {
      // In split download mode the server's state is stored, but the portal opens only once the
      // download is complete. With the server open and the download running, open is false, while
      // lastClosed below still takes the server's false.
      assets.SetProloguePortalOpenServerValue(!status.closed());
      open = assets.CurDownloadState() == AssetsFace::DownloadState::All_Completed && !status.closed();
    }
    world.SetPortalOpen(capsule, status.index(), open);
    if (hud.HasMinimapNavigation()) hud.UpdatePortalNaviItem(capsule, status.index());
    // An empty destination means no change, so the portal keeps the one it has.
    if (!status.update_dest_cuid().empty()) {
      world.SetPortalDestination(capsule, status.index(), status.update_dest_cuid(), status.update_dest_idx());
    }
    lastClosed = status.closed();
  }
  if (lastClosed) InputCameraFace::Get().SetBattleMode(*lastClosed);
  // Runs for updates without any portal status too.
  presentation_->ChangeCapsuleAudio(update);
}

// ---- relay start ----

void MirelPlayScene::RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& res) {
  auto listed = [](const google::protobuf::RepeatedPtrField<KVNF::PC>& list, std::int64_t id) {
    return std::any_of(list.begin(), list.end(), [id](const KVNF::PC& pc) { return pc.id() == id; });
  };
  // Every entry is judged on its own first; the removals follow.
  std::vector<std::pair<std::string, std::int64_t>> drop;
  for (const WaitAddActorData& entry : WaitAddActorQueue_) {
    const std::int64_t id = entry.id();
    // Capsule and id must both match: an entry for actor 7 in "A" is dropped when the answer lists
    // 7 only under "B". The main list is tried first, then each extra field.
    bool keep = entry.cuid == res.cuid() && listed(res.pc(), id);
    for (const KVNF::Extra_RelayStart& extra : res.extra_fieldinfo()) {
      keep = keep || (extra.cuid() == entry.cuid && listed(extra.pc(), id));
    }
    if (!keep) drop.emplace_back(entry.cuid, id);
  }
  // Removal waits until the loop over the queue is done, as erasing inside it would invalidate the
  // iteration. The pairs are copies, so they outlive the entries they name.
  for (const auto& [cuid, id] : drop) RemoveWaitAddActor(cuid, id);
}

bool MirelPlayScene::CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                             std::int64_t context, std::int64_t timeStemp, bool adjustCapsule) {
  // True tells the caller that the actor can be spawned now; this method does not spawn it. False
  // means that the record has been parked in the wait queue.
  if (WorldFace::Get().IsLoadedCapsule(cuid)) return true;
  // Searches by actor id alone. An actor that is listed again under another capsule therefore
  // reuses its entry, and the cuid is overwritten below.
  auto it = std::find_if(WaitAddActorQueue_.begin(), WaitAddActorQueue_.end(),
                         [&pc](const WaitAddActorData& e) { return e.id() == pc.id(); });
  WaitAddActorData* entry = nullptr;
  if (it == WaitAddActorQueue_.end()) {
    WaitAddActorQueue_.emplace_back();
    // The pointer stays valid because nothing else is added to the vector before the method
    // returns.
    entry = &WaitAddActorQueue_.back();
  } else {
    entry = &*it;
  }
  // A later listing replaces the record and takes its time stamp; what
  // arrived for the actor meanwhile stays with it.
  entry->run_type = 0;
  entry->pc = std::make_shared<KVNF::PC>(pc);
  entry->cuid = cuid;
  entry->ciid = ciid;
  entry->context = context;
  entry->adjustCapsule = adjustCapsule;
  entry->moveType = 0;
  entry->timestamp = timeStemp;
  return false;
}

bool MirelPlayScene::Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                             std::int64_t context, std::int64_t timestamp, bool adjustCapsule) {
  (void)context;
  if (!SpawnRelayStartActor(pc, cuid, ciid, timestamp)) return false;
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t id = pc.id();
  // Called in both cases; a record without a shield state is passed on as null.
  actorEvents_->ApplyShieldSlider(id, pc.has_shield_state() ? &pc.shield_state() : nullptr);
  // Collects pointers into pc, buffs before passives, for one common packet. The second clear
  // keeps the member from holding pointers to a record that may be gone after this call.
  _initBuff.clear();
  for (const KVNF::Buff& b : pc.buff()) _initBuff.push_back(&b);
  for (const KVNF::Buff& b : pc.passive()) _initBuff.push_back(&b);
  actors.ApplyInitBuffPacket(id, _initBuff);
  _initBuff.clear();
  // Skill states follow the buffs and need the actor that was spawned above.
  if (pc.has_skill_state()) actorEvents_->ApplySkillCast(id, pc.skill_state(), 0, 0.0f);
  for (const auto& multi : pc.skill_multi_state()) actorEvents_->ApllayMuliSkillCast(id, multi, 0, 0.0f);
  if (pc.has_skill_area_effect()) presentation_->ShowAreaEffect(&pc.skill_area_effect(), id);
  actors.SetAdjustCapsule(id, adjustCapsule);
  return true;
}

bool MirelPlayScene::SpawnRelayStartActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                          std::int64_t timestamp) {
  ActorsFace& actors = ActorsFace::Get();
  const KVNF::Command& pos = pc.pos();
  const engine::Vector3 current = CheckedPosition(pos.current_pos(), "current_pos", pc);
  currentLocation.SetCoord(current, MirelLocation::CoordType::Server, cuid);
  // Stays -1 unless a real target is found; the record's command value then replaces it.
  int moveType = -1;
  float facing = pos.current_pos().degree();  // a record without a target faces where it stands
  // Only a target that equals the current position counts as none: a target
  // that is not finite goes on to be logged and replaced below.
  const bool hasTarget =
      pos.has_target_pos() && !((MirelPlaySceneActorsToVector(pos.target_pos()) - current).SqrMagnitude() < 1e-10f);
  // The test for a target is negated on purpose: a comparison with NaN is false, so a NaN target
  // ends up here. Finite points closer than 0.00001 count as the same place, as 1e-10 is the
  // squared distance.
  if (hasTarget) {
    targetLocation.SetCoord(CheckedPosition(pos.target_pos(), "target_pos", pc), MirelLocation::CoordType::Server,
                            cuid);
    moveType = static_cast<int>(pos.value());
  } else {
    targetLocation.SetZero();
  }
  // Applies whenever the field is set, even if the target equals the current position. Current 90
  // with target 180 on the same spot faces 180. A degree of 0 is accepted here, unlike in the add
  // push.
  if (pos.has_target_pos()) facing = pos.target_pos().degree();
  if (pc.id() == MirelPlayer::instanceId) {
    // The callback can run after this scene is gone, so it holds a Ref and tests it instead of
    // capturing a plain this.
    engine::Ref<MirelPlayScene> self(this);
    // The player's own actor takes this separate road, and its callback starts the fade-in that
    // leads to play start. Under forced synchronous loading the callback does not start it.
    return actors.SpawnControlActor(pc, currentLocation.clientCoord, targetLocation.clientCoord, facing, pos.movespd(),
                                    [self] {
                                      MirelPlayScene* scene = self.Get();
                                      if (scene && !ActorsFace::Get().IsForceSyncLoad()) {
                                        scene->FadeInPlayScene();
                                      }
                                    });
  }
  if (!actors.SpawnActor(pc, currentLocation.clientCoord, targetLocation.clientCoord, facing, pos.movespd(), cuid, ciid,
                         timestamp, moveType, ActorsFace::kServerEnterMoveNone)) {
    return false;
  }
  // Restores a gauge that was already running when the record was made. The control actor returned
  // earlier and does not get here.
  if (pc.has_gauge_state()) {
    actors.SetGatherTime(pc.id(), static_cast<float>(pc.gauge_state().duration()),
                         static_cast<float>(pc.gauge_state().total_duration()));
  }
  return true;
}
