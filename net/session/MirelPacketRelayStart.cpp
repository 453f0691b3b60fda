/*
 * Sends the relay-start request of a field entry, applies the answer, and lets play start follow
 * on fade-in. A routine waits frame by frame for the capsules and the play scene, sends relay
 * start and arms a flag with the entry's seq; the later fade-in uses that flag up. An answer goes
 * through a reset step whatever its result, and through the applying step only for result 0. The
 * shared MirelEnterPacketContext holds the seq that ties these steps together, so it must be set
 * before the routine starts.
 */
#include "net/session/MirelPacketRelayStart.h"

#include "net/connector/records/channel.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "util/SkillSlotType.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelFieldEnvironment.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelPacketPCControl.h"
#include "net/session/model/DataObserver.h"
#include "services/PrivateLandFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "services/WorldFace.h"
#include "services/UIFrameworkFace.h"
#include "engine/core/Log.h"
#include "util/MirelTimeStamp.h"

namespace {
constexpr const char* kMirelPacketRelayStartTag = "MirelPacketRelayStart";
}

// The seq and capsule id are copied now and handed to the routine, so later changes in the context
// don't alter what it waits for. A call with both flags false, or with no capsule id, returns
// before the stop below and leaves a running routine untouched.
void MirelPacketRelayStart::SendCheckRelayStartReq(bool isSendRelayStartReq, bool isSendPlayStartReq) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  const std::int64_t seq = context.Seq();
  const std::string capsuleID = context.CapusleCUID();
  if ((!isSendRelayStartReq && !isSendPlayStartReq) || capsuleID.empty()) return;
  if (_sendRelayStartReqRoutine.IsRunning()) {
    if (engine::Behaviour* host = host_.Get()) host->StopRoutine(_sendRelayStartReqRoutine);
  }
  // Cleared before the new host is looked up: without a host the old routine is gone and no new
  // one runs.
  _sendRelayStartReqRoutine = {};
  engine::Behaviour* host = ClientCoreFace::Get().MainSceneRoutineHost();
  if (!host) return;
  host_ = host;
  _sendRelayStartReqRoutine =
      host->StartRoutine(CheckSendRelayStartReq(seq, isSendRelayStartReq, isSendPlayStartReq, capsuleID));
}

// The readiness routine ends with the play scene too: left running, it
// would send the torn-down scene's relay start (seq 0 is never stale) into
// the next play scene.
void MirelPacketRelayStart::OnPlaySceneDestroy() {
  _isSendPlayStartReqFadeIn = false;
  if (_sendRelayStartReqRoutine.IsRunning()) {
    if (engine::Behaviour* host = host_.Get()) host->StopRoutine(_sendRelayStartReqRoutine);
  }
  _sendRelayStartReqRoutine = {};
}

// Arguments are taken by value because the routine outlives the call that started it. The waits
// run one after another, and a condition already met costs no frame.
engine::Routine MirelPacketRelayStart::CheckSendRelayStartReq(std::int64_t seq, bool isSendRelayStartReq,
                                                              bool isSendPlayStartReq, std::string capsuleID) {
  WorldFace& world = WorldFace::Get();
  while (!world.IsLoadedMustHasCapsules()) co_await engine::NextFrame();
  while (!world.IsLoadedCapsule(capsuleID)) co_await engine::NextFrame();
  // The play scene is read anew on every check, never kept.
  ClientCoreFace& core = ClientCoreFace::Get();
  while (!core.IsPlaySceneReady()) co_await engine::NextFrame();
  // Checked after the waits, since a newer entry may arrive during them; a stale one neither sends
  // nor touches the arming.
  if (MirelEnterPacketContext::getDefault()->IsCheckSequance(seq)) {
    if (isSendRelayStartReq) SendRelayStartReq(seq);
    // Assigned, not just switched on, so an entry that wants relay start alone clears an arming
    // left from before.
    _isSendPlayStartReqFadeIn = isSendPlayStartReq;
    _playStartReqFadeInSeq = seq;
  }
}

void MirelPacketRelayStart::SendRelayStartReq(std::int64_t seq) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  if (seq == -1) seq = context.Seq();
  // Seq 0 is exempt from the once-per-seq rule. With seq 4 the first call records 4 and a second
  // returns here, while repeated calls with 0 all send.
  if (seq != 0 && seq == context.SendedRelayStartSeq()) return;
  KVNF::cs_channel_relaystart_req req;
  req.set_context(MirelTimeStamp::GetInitTimeStamp());
  req.set_seq(seq);
  if (seq != 0) context.SetSendedRelayStartSeq(seq);
  // Must come before Send, so that what it puts into the request goes out with it. The flag set
  // after the send keeps later requests from repeating it.
  if (!context.IsSendedInitSubscribe()) ItemsFace::Get().SendRelayStarReqSubscribe(req);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, req);
  context.SetIsSendedInitSubscribe(true);
  context.SetIsReqPlayStart(true);
}

void MirelPacketRelayStart::OnFadeInPlayScene() {
  if (!_isSendPlayStartReqFadeIn) return;
  // Used up before the checks, so a fade-in that sends nothing still disarms, and a second one
  // does nothing.
  _isSendPlayStartReqFadeIn = false;
  // An entry that a newer channel-enter answer replaced sends no play start:
  // the newer entry sends its own after its relay start, so the server never
  // gets a play start ahead of the relay start it belongs to, nor two.
  if (!MirelEnterPacketContext::getDefault()->IsCheckSequance(_playStartReqFadeInSeq)) return;
  if (!InputCameraFace::Get().IsSyncAfter()) MirelNetworkFieldServer::SendChannelPlayStart();
}

void MirelPacketRelayStart::ProcessPacket(const KVNF::sc_channel_relaystart_res& res) {
  engine::Log::Info(kMirelPacketRelayStartTag, "relay start - {} ({} actors in {})", res.result(), res.pc_size(), res.cuid());
  OnPreProcess(res);
  // Set for failed answers too, and before OnProcess, which therefore runs with the new origin.
  MirelTimeStamp::SetOriginTimeStamp(res.timestamp());
  if (res.result() == 0) OnProcess(res);
}

// Clears what the previous field left in effects, targets, skills and HUD. Nothing here may assume
// success, as it also runs for results other than 0.
void MirelPacketRelayStart::OnPreProcess(const KVNF::sc_channel_relaystart_res& res) {
  ActorPresentationFace::Get().ClearLoadEffect();
  MirelEnterPacketContext::getDefault()->OnRelayStartRes();
  InputCameraFace& input = InputCameraFace::Get();
  input.ShowCutSceneSkip(false);
  PvpFace& pvp = PvpFace::Get();
  pvp.ClearPKTarget();
  ActorsFace::Get().CheckRemoveActor(res);
  QuestsFace& quests = QuestsFace::Get();
  if (quests.IsNPCInteractionMenuShown()) WidgetsFace::Get().HideContentsTopbar();
  DungeonsFace& dungeon = DungeonsFace::Get();
  if (dungeon.HasInstantDungeonManager()) {
    dungeon.ClearInstantDungeon();
    // Follows the clear, so that the clear can't wipe the new id. An answer without an instance
    // dungeon gets the clear alone.
    if (res.control().has_instance_dungeon()) dungeon.SetCurPlayDungeonId(res.control().instance_dungeon().dungeon_id());
  }
  ItemsFace& items = ItemsFace::Get();
  items.ClearUseItems();
  CombatFace& combat = CombatFace::Get();
  combat.ClearFiredSkillRanges();
  if (combat.HasSkillSlotManager()) combat.InitSkillSlots();
  dungeon.ClearBossChallengeHud();
  quests.CloseActionMenuPanels();
  HudFace& hud = HudFace::Get();
  hud.HideSelectActorInfo(false);
  hud.CloseBuffDetailWindows();
  if (items.HasItemQueryManager()) items.CheckRelayStartRes();
  if (hud.HasMinimapNavigation()) hud.RemoveAllSOSItem();
  if (combat.HasSkillHud()) combat.InitSkillHud();
  if (hud.HasCharacterInfoHud()) hud.InitCharacterInfoHud();
  hud.InitWealthInfoHud();
  pvp.OnPvpRelayStartRes();
  pvp.OnAllianceRelayStartRes();
  if (WorldFace::Get().IsReconneted()) {
    WidgetsFace::Get().RefreshContentsTopbar();
    UIFrameworkFace::Get().RefreshLayeredContents();
    ClientCoreFace::Get().FinishLoadingScreen();
    input.Stop();
  }
  // Just the first cutscene is queued, after the Stop above: from "intro" and "other" it takes
  // "intro".
  if (res.cutscene_size() > 0) input.PushPlayRelayStartAfter(res.cutscene(0));
  MirelPacketPCControl::getDefault()->OnPreApplyPCControl(res.control());
}

void MirelPacketRelayStart::AddActors(const KVNF::sc_channel_relaystart_res& res) {
  ClientCoreFace& core = ClientCoreFace::Get();
  for (const KVNF::PC& pc : res.pc()) {
    if (core.CheckCapsuleAndAddActor(pc, res.cuid(), res.ciid(), res.context(), res.timestamp(), false)) {
      core.Relaystart_Res_AddActor(pc, res.cuid(), res.ciid(), res.timestamp(), false);
    }
  }
  DungeonsFace::Get().BossReadyCutSceneHideActors();
  for (const KVNF::Extra_RelayStart& extra : res.extra_fieldinfo()) {
    for (const KVNF::PC& pc : extra.pc()) {
      // Extra fields bring their own cuid and ciid but share the answer's context and timestamp.
      // The last argument is true for them and false for the main field.
      if (core.CheckCapsuleAndAddActor(pc, extra.cuid(), extra.ciid(), res.context(), res.timestamp(), true)) {
        core.Relaystart_Res_AddActor(pc, extra.cuid(), extra.ciid(), res.timestamp(), true);
      }
    }
  }
}

void MirelPacketRelayStart::OnProcess(const KVNF::sc_channel_relaystart_res& res) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  ClientCoreFace& core = ClientCoreFace::Get();
  WorldFace& world = WorldFace::Get();
  ActorsFace& actors = ActorsFace::Get();
  context.SetcurrentLaodCapsuleCIID(res.ciid());
  core.RemoveWaitAddActorRelayStartRes(res);
  if (res.fieldupdate().has_custom_navi()) {
    const KVNF::Navigation& navi = res.fieldupdate().custom_navi();
    if (world.CheckLoadedNavMesh(navi.filename())) world.DestoryNavMesh(navi.filename());
    const std::string& buffer = navi.buffer();
    // The span views the bytes inside the answer without copying them, so it is valid only as long
    // as res is. A mesh already loaded under this name was destroyed just above.
    world.LoadNavMesh(navi.filename(), std::span<const std::uint8_t>(
                                           reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()));
  }
  // For a teleport that is not a reconnect. The control actor is looked up by id among the main
  // field's actors; if it isn't listed, the camera call is skipped.
  if (world.PrevEntryType() == MirelCapsuleEntryType::TelePort && !world.IsReconneted() && actors.HasControlActor()) {
    const std::int64_t self = actors.ControlActorId();
    for (const KVNF::PC& pc : res.pc()) {
      if (pc.id() != self) continue;
      const KVNF::Position& p = pc.pos().current_pos();
      currentLocation.SetCoord(engine::Vector3(p.x(), p.y(), p.z()), MirelLocation::CoordType::Server, std::string_view());
      actors.OnTeleportArriveCameraAttention(ActorsFace::kCameraAttentionSpawnDirection, currentLocation.clientCoord);
      break;
    }
  }
  // Null says that the answer has no field update. ApplyFieldUpdate below gets protobuf's default
  // record in that case instead.
  MirelFieldEnvironment::ApplyRelayStartEnvironment(res.has_fieldupdate() ? &res.fieldupdate() : nullptr);
  AddActors(res);
  ItemsFace& items = ItemsFace::Get();
  // A received list is always present, empty or not: an answer without
  // subscriptions forgets the earlier ones too.
  items.ClearSubscribeID();
  if (items.HasItemQueryManager()) {
    for (const KVNF::InvenItemQueryResult& result : res.subscribe()) items.SetSubscribeData(result, true);
    items.SetRelayStartIcons(res.subscribe());
  }
  core.ApplyFieldUpdate(res.fieldupdate());
  MirelPacketPCControl::getDefault()->ApplyPCControl(res.control(), true);
  CombatFace& combat = CombatFace::Get();
  if (combat.HasSkillHud()) combat.SetStatusPKBtn(true);
  HudFace& hud = HudFace::Get();
  if (hud.HasMinimapNavigation() && !hud.IsPvpHudOpen() && !DungeonsFace::Get().IsAreaInstantDungeon()) {
    hud.SetEnableWorldmap(true);
  }
  hud.UpdateHudMenuSubLayer();
  GuildsPartiesFace& party = GuildsPartiesFace::Get();
  if (party.HasPartyManager()) {
    // An answer without a party still reaches PartyInit, as null.
    party.PartyInit(res.has_party() ? &res.party() : nullptr);
    party.PartyUIInit();
  }
  QuestsFace& quests = QuestsFace::Get();
  if (quests.HasQuestManager()) quests.UpdateQuestIcons();
  if (core.HasPlayScene() && world.HasCapsuleManager() && world.CheckOverSummonStage() && party.HasPartyManager() &&
      hud.HasPartyMemberList()) {
    hud.CheckInstantDungeonPartyList();
    ChatFace::Get().PushLocalSystemMessage(ChatFace::kCategorySystem,
                                               StringsFace::Text("smUI_message_summonCount"));
  }
  if (!core.IsDimensionDataLoaded()) core.SendRefreshDimensionData();
  using Core::DataObserver::DataObserver;
  PrivateLandFace& sources = PrivateLandFace::Get();
  // This source is updated in a call of its own, before the other two are even set.
  DataObserver::UpdateSources({sources.SetPC(&res.pc())});
  Core::DataObserver::ISource* info = sources.SetPrivateLandInformation(
      res.control().has_private_stage_state() ? &res.control().private_stage_state() : nullptr);
  Core::DataObserver::ISource* capsule =
      sources.SetPrivateLandCapsuleUpdate(res.has_fieldupdate() ? &res.fieldupdate() : nullptr, false);
  DataObserver::UpdateSources({info, capsule});
  if (actors.HasControlActor()) items.InitInventoryModel();
  actors.OnFinishProcessRelayStartRes();
  ChatFace::Get().OnCheckConnectDimensionChat();
}
