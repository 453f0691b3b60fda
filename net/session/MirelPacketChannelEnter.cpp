/*
 * Carries an accepted channel-enter answer through several waits until it becomes one entry
 * parameter for WorldFace::Excute. ProcessPacket filters and records the answer and may play a
 * teleport departure first; StartAnswerWait then runs WaitChannelEnterRes, which sets up the field
 * through OnProcess and chooses the entry by game mode and move type. A portal move into a capsule
 * that is not loaded is passed on to WaitForCapsuleLoad, which makes the entry itself. The routine
 * handles, the answer serial and a single timer hash are shared by these steps, so a new answer
 * cancels the older waits before it starts its own.
 */
#include "net/session/MirelPacketChannelEnter.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelFieldEnvironment.h"
#include "net/session/model/DataObserver.h"
#include "services/PrivateLandFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/QuestsFace.h"
#include "net/session/SessionTextFormat.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTag = "MirelPacketChannelEnter";

// ServerEnterMoveType.
enum MoveType : int {
  // Unscoped on purpose of use: the values are compared directly with the record's integer
  // movetype and serve as case labels, so the numbers have to stay as the server sends them.
  Normal = 0, New = 1, Reconnect = 2, Party = 3, FastMove = 4, WayPointMove = 5, Skill = 6, Shift = 7,
  ReviveAfterDeath = 8, NextFloor = 9,
};

constexpr std::int64_t kRoomTypePrivateLand = 7;

// A guid from which no floor can be read makes the parser throw; that counts as floor 0 and does
// not stop the field set-up.
int FloorOf(const std::string& guid) {
  try {
    return MirelUtil::GetFloorFromTTowerStr(guid);
  } catch (const std::exception&) {
    return 0;
  }
}

// Requests the map data of the listed capsules the manager does not hold yet.
void RequestMissingCapsules(const KVNF::Field& field) {
  // Looks only at map_cuid_list. The field's own guid is not added here, unlike in the must-have
  // list of WaitChannelEnterRes. Nothing is sent when no capsule is missing.
  WorldFace& world = WorldFace::Get();
  if (!world.HasCapsuleManager()) return;
  const std::vector<std::string> listed(field.map_cuid_list().begin(), field.map_cuid_list().end());
  const std::vector<std::string> missing = world.GetRequestCapsules(listed);
  if (!missing.empty()) world.SendMapDataList(missing, 0);
}

}  // namespace

// The hash names one timer that the departure guard and the capsule-load guard share, so whoever
// stops it must know which of the two is running.
MirelPacketChannelEnter::MirelPacketChannelEnter() : _errorCheckTimerHash(MirelUtil::GetGuidHashString()) {}

void MirelPacketChannelEnter::ShowFail(const std::string& text) {
  UIFrameworkFace::MessageBox box;
  box.text = text;
  UIFrameworkFace::Get().Show(std::move(box));
}

// Sends either the tag or the type, not both: type 0 with a tag sends the tag, while type 3 sends
// 3 and ignores the tag. The pending flag is raised before the send, so it is already set when an
// answer arrives.
void MirelPacketChannelEnter::SendChannelEnter(std::int64_t context, int potalidx, const std::string& tagid, int type,
                                               const std::optional<std::string>& current_cuid) {
  MirelEnterPacketContext::getDefault()->SetIsReqChannelEnter(true);
  KVNF::cs_channel_enter_req req;
  req.set_context(context);
  req.set_portalidx(potalidx);
  if (type < 1) {
    req.set_tagid(tagid);
  } else {
    req.set_type(type);
  }
  if (current_cuid) req.set_current_cuid(*current_cuid);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, req);
}

engine::RoutineHandle MirelPacketChannelEnter::StartOnMainScene(engine::Routine routine) {
  engine::Behaviour* host = ClientCoreFace::Get().MainSceneRoutineHost();
  if (!host) return {};
  // Remembered so that a later stop goes to the behaviour that runs the routine, even if the main
  // scene host has changed since.
  host_ = host;
  return host->StartRoutine(std::move(routine));
}

// The handle is emptied in every case. If the host is gone, there is nothing left to stop the
// routine on.
void MirelPacketChannelEnter::StopOnMainScene(engine::RoutineHandle& handle) {
  if (handle.IsRunning()) {
    if (engine::Behaviour* host = host_.Get()) host->StopRoutine(handle);
  }
  handle = {};
}

void MirelPacketChannelEnter::StopCapsuleLoadWait() {
  // Returning early keeps the shared timer alive when no capsule load is waiting, since it may
  // then be guarding a departure.
  if (!_waitForCapsuleLoadRoutine.IsRunning()) return;
  StopOnMainScene(_waitForCapsuleLoadRoutine);
  MirelTimerEvent::Stop(_errorCheckTimerHash, false);
}

// ------------------------------------------------------------ the answer

void MirelPacketChannelEnter::OnPreProcess(const KVNF::sc_channel_enter_res& res, MirelEnterPacketContext& context) {
  // Lowered before the result or the sequence is looked at, so a failed or stale answer also ends
  // the pending state.
  context.SetIsReqChannelEnter(false);
  if (res.result() == 0 && (res.movetype() == New || res.movetype() == Reconnect)) {
    HudFace::Get().UpdateWebEvent(1);
  }
}

void MirelPacketChannelEnter::ProcessPacket(const KVNF::sc_channel_enter_res& res, ContextPtr context) {
  if (!context) context = MirelEnterPacketContext::getDefaultShared();
  OnPreProcess(res, *context);
  ClientCoreFace& core = ClientCoreFace::Get();
  if (res.result() != 0) {
    // A failure leads back to the login only from character select. In the other modes the answer
    // is dropped here and the context keeps its previous entry.
    if (core.CurGameMode() == MirelGameMode::SelectCharacter) {
      ShowFail(SessionTextFormat::Substitute("[ENTER_PACKET] FAIL CODE 2 - result {0}", {std::to_string(res.result())}));
      core.GoToLoginAndSocialLogOut();
    }
    return;
  }
  // With an accumulated sequence of 8, an answer with 7 is dropped, while 8 and 9 go on. Sequence
  // 0 is exempt from the check.
  if (res.seq() != 0 && res.seq() < context->AccumulateSeq()) return;  // stale
  ActorsFace& actors = ActorsFace::Get();
  // Whether the player stood in a validated capsule before this answer.
  const bool wasInValidCapsule = actors.HasControlActor() && actors.IsControlActorValidationCapsule();
  const bool departs = wasInValidCapsule && res.movetype() == WayPointMove;
  // The actors of an unvalidated capsule are not updated: a departing
  // player keeps its capsule until its teleport start has played.
  if (actors.HasControlActor() && !departs) actors.ClearControlActorValidationCapsule();
  context->SetSeq(res.seq());
  context->SetAccumulateSeq(res.seq());
  context->SetContext(res.context());
  // An answer without a field leaves the capsule id of the context as it was.
  if (res.has_field()) context->SetCapusleCUID(res.field().guid());

  // A newer accepted answer replaces the older one's wait, and also its
  // wait for a capsule, which would otherwise enter a capsule of an entry
  // that is no longer current.
  StopOnMainScene(_waitChannelEnterResRoutine);
  StopCapsuleLoadWait();
  // StopCapsuleLoadWait stops the timer only together with a running load wait. A departure that
  // is still playing has just the timer, so its guard is ended here.
  MirelTimerEvent::Stop(_errorCheckTimerHash, false);
  // The waits outlive this call and with it the reference to the record, so they share a copy.
  auto held = std::make_shared<const KVNF::sc_channel_enter_res>(res);
  const std::uint64_t answer = ++_answerSerial;
  if (departs) {
    // A way-point move leaves with the teleport departure first; the wait
    // for the answer starts once it has played.
    MirelTimerEvent::Play(_errorCheckTimerHash, 0.0f, kTeleportStartGuardSeconds, nullptr,
                          MirelTimerEvent::FinishEvent(std::function<void()>([] { ShowFail("[ENTER_PACKET] FAIL CODE : 3"); })));
    const bool started = actors.DoTeleport(actors.ControlActorId(), ActorsFace::kTeleportStart, [this, answer, held, context] {
      // If answer 4 departs and answer 5 is accepted meanwhile, the serial is 5 and the callback
      // of 4 returns. It must do so before the Stop below, because the timer may by then be
      // guarding answer 5.
      if (answer != _answerSerial) return;  // a newer answer took over
      MirelTimerEvent::Stop(_errorCheckTimerHash, false);
      ActorsFace& departed = ActorsFace::Get();
      // Does the clearing that ProcessPacket put off for the departure. The actor is checked again
      // because it may have gone while the teleport played.
      if (departed.HasControlActor()) departed.ClearControlActorValidationCapsule();
      StartAnswerWait(held, context, "[ENTER_PACKET] FAIL CODE 4");
    });
    if (started) return;
    // The departure could not start, so its guard is removed, the capsule validation is cleared
    // after all and the answer is handled like one without a departure.
    MirelTimerEvent::Stop(_errorCheckTimerHash, false);
    actors.ClearControlActorValidationCapsule();
  }
  StartAnswerWait(held, context, "[ENTER_PACKET] FAIL CODE 5");
}

void MirelPacketChannelEnter::StartAnswerWait(const std::shared_ptr<const KVNF::sc_channel_enter_res>& res,
                                              const ContextPtr& context, const std::string& failText) {
  // The wait's first step always pauses, so a routine that does not run
  // was never started.
  _waitChannelEnterResRoutine = StartOnMainScene(WaitChannelEnterRes(res, context));
  if (!_waitChannelEnterResRoutine.IsRunning()) ShowFail(failText);
}

// ------------------------------------------------------ the field set-up

void MirelPacketChannelEnter::OnProcess(const KVNF::sc_channel_enter_res& res, const ContextPtr& context) {
  GuildsPartiesFace::Get().SendSearchGuildJoinList(false);
  const KVNF::Field& field = res.field();
  context->SetcurrentLoadCapsuleGUID(field.guid());
  ClientCoreFace& core = ClientCoreFace::Get();
  // The floor is derived from the field's guid, and is 0 for a guid that holds none.
  core.SetPlayerFloor(FloorOf(field.guid()));
  InputCameraFace& input = InputCameraFace::Get();
  if (input.HasPlay()) input.ClearReadyPortal();
  ChatFace::Get().ClearFriendList();
  WorldFace& world = WorldFace::Get();
  const MirelGameMode mode = core.CurGameMode();
  if ((mode == MirelGameMode::Login || mode == MirelGameMode::SelectCharacter) && world.HasDayControl()) {
    world.ClearDay(true);
    world.StopDayControl();
  }
  // Remembers that this answer brought its own sky, so that the day control stopped for it is not
  // resumed further down.
  bool appliedSky = false;
  if (field.has_ecosystem()) {
    const KVNF::EcoSystem& eco = field.ecosystem();
    if (eco.has_skybox() && world.HasDayControl()) {
      world.StopDayControl();
      MirelFieldEnvironment::ApplySkybox(eco.skybox(), MirelFieldEnvironment::kChannelEnterDelay,
                                         MirelFieldEnvironment::kBlendSpeed);
      appliedSky = true;
    }
    // Raised before the routine starts, so its loop holds until the flag has been lowered again.
    context->IsWaitEcoSystemSound = true;
    // The routine can outlast the answer, so it gets its own copy of the ecosystem data.
    auto heldEco = std::make_shared<const KVNF::EcoSystem>(eco);
    if (!ClientCoreFace::Get().MainSceneRoutineHost()) {
      engine::Log::Warning(kTag, "no main scene to wait for the field sound on");
    }
    StartOnMainScene(WaitPlaySceneLoadingForSoundControl(heldEco, context));
  }
  if (world.HasDayControl() && !appliedSky) world.ResumeDayConrol();
  if (res.room_type() == kRoomTypePrivateLand) {
    Core::DataObserver::DataObserver::UpdateSources({PrivateLandFace::Get().SetPrivateLandCapsule(field, true)});
  }
}

engine::Routine MirelPacketChannelEnter::WaitPlaySceneLoadingForSoundControl(
    std::shared_ptr<const KVNF::EcoSystem> ecoSys, ContextPtr context) {
  ClientCoreFace& core = ClientCoreFace::Get();
  ActorsFace& actors = ActorsFace::Get();
  // All four conditions must hold in the same check: the sound wait is released, the play scene
  // exists, and the control actor exists and stands in a validated capsule.
  while (context->IsWaitEcoSystemSound || !core.HasPlayScene() || !actors.HasControlActor() ||
         !actors.IsControlActorValidationCapsule()) {
    co_await engine::RealSeconds(kSoundCheckSeconds);
  }
  if (core.HasEcoSystemListeners()) core.RaiseChangeEcoSystem(*ecoSys);
  // The callback holds its own share of the data, since it may run after this routine has ended.
  // The weather below is outside it and does not depend on what the BGM check reports.
  ClientCoreFace::Get().CheckPlayMainBGM([ecoSys](bool) {
    ClientCoreFace::Get().PlayCapsuleBGM();
    MirelFieldEnvironment::SetHour(*ecoSys);
  });
  MirelFieldEnvironment::ApplyWeather(*ecoSys);
}

// ------------------------------------------------------ the answer wait

engine::Routine MirelPacketChannelEnter::WaitChannelEnterRes(std::shared_ptr<const KVNF::sc_channel_enter_res> held,
                                                             ContextPtr context) {
  // The reference stays valid across the waits because the routine holds the shared pointer as a
  // parameter.
  const KVNF::sc_channel_enter_res& res = *held;
  // The duration is in milliseconds: 1500 waits 1.5 seconds.
  co_await engine::RealSeconds(static_cast<double>(res.duration()) * 0.001);
  InputCameraFace::Get().SetBlockImage(false);
  OnProcess(res, context);

  const KVNF::Field& field = res.field();
  std::vector<std::string> mustHave(field.map_cuid_list().begin(), field.map_cuid_list().end());
  // The capsule being entered must be on the list even if the server left it out: a list of A and
  // B with guid C becomes A, B, C, while A and C stays as it is.
  if (std::find(mustHave.begin(), mustHave.end(), field.guid()) == mustHave.end()) mustHave.push_back(field.guid());
  WorldFace& world = WorldFace::Get();
  if (world.HasCapsuleManager()) world.SetMustHasCapsules(mustHave);

  MirelEntryCapsuleParam param;
  param.capsuleID = field.guid();
  param.guid = MirelUtil::GetGuidHashString();
  param.seq = res.seq();
  param.movetype = res.movetype();
  param.contentStageKey = field.contentstagekey();

  ClientCoreFace& core = ClientCoreFace::Get();
  const MirelGameMode mode = core.CurGameMode();
  if (mode == MirelGameMode::Login || mode == MirelGameMode::SelectCharacter) {
    core.UnLoadScene(mode);
    core.LoadPlayScene();
    QuestsFace& quests = QuestsFace::Get();
    if (quests.HasQuestManager()) quests.SendCompletedQuestsReq();
    // Coming from login or character select, the whole list is requested, without asking the
    // manager what it already holds.
    if (world.HasCapsuleManager()) world.SendMapDataList(mustHave, 0);
    param.type = MirelCapsuleEntryType::TelePort;
    param.isFirstEnter = true;
  } else if (mode == MirelGameMode::Play) {
    // OnProcess has just set currentLoadCapsuleGUID to this field's guid. Only if that capsule is
    // loaded does the answer's position replace the jump destination; otherwise the one already in
    // the context is used below.
    if (world.HasCapsuleManager() && world.IsLoadedCapsule(context->currentLoadCapsuleGUID())) {
      const KVNF::Position& p = res.dest_pos();
      context->SetJumpDestLocation(engine::Vector3(p.x(), p.y(), p.z()), MirelLocation::CoordType::Server);
    }
    RequestMissingCapsules(field);
    param.type = MirelCapsuleEntryType::TelePort;
    // Stored as server coordinates and read back as client coordinates, so the conversion is left
    // to the context.
    const engine::Vector3 dest = context->GetJumpDestLocation(MirelLocation::CoordType::Client);
    param.jumpDestPos[0] = dest.x;
    param.jumpDestPos[1] = dest.y;
    param.jumpDestPos[2] = dest.z;
    const int movetype = res.movetype();
    switch (movetype) {
      case Reconnect:
        // Ends without an entry, as the application is shutting down.
        if (ClientCoreFace::Get().isClosingApp()) co_return;
        // A reconnect into a capsule that is still loaded needs no fade.
        param.isFadeOut = !world.IsLoadedCapsule(field.guid());
        param.isReconnect = true;
        break;
      case FastMove:
      case WayPointMove:
      case Skill:
        param.isFadeOut = true;
        break;
      case Shift:
        DungeonsFace::Get().SetBossReadyCutSceneActive();
        param.type = MirelCapsuleEntryType::Shift;
        break;
      case NextFloor:
        param.isNextFloor = true;
        break;
      case Normal:
      case New:
      case Party:
      case ReviveAfterDeath: {
        param.isFadeOut = true;
        // The teleport with fade is the fallback of this case: each break below keeps it when the
        // portal conditions are not met.
        if (!world.HasCapsuleInTable(context->loadedCapsuleGUID())) break;
        if (res.has_lastportal() && res.lastportal().portal_index() != 0) {
          const std::optional<MirelPortalRecord> portal =
              world.FindPortal(res.lastportal().cuid(), res.lastportal().portal_index());
          // An unknown, invalid or jump portal does not lead to a portal-to-portal entry.
          if (!portal || !portal->valid || WorldFace::IsJumpPortal(portal->portalType)) break;
          if (!world.IsLoadedCapsule(field.guid())) {
            // The handle is overwritten next, so an older wait has to be stopped while it can
            // still be reached.
            StopCapsuleLoadWait();
            _waitForCapsuleLoadRoutine =
                StartOnMainScene(WaitForCapsuleLoad(field.guid(), res.portal_index(), false, res.seq()));
            // WaitForCapsuleLoad makes the entry once the capsule is there; going on to Excute
            // here would enter twice.
            co_return;
          }
          // The last portal only decided whether this is a portal move. The destination is the
          // answer's own portal_index inside the new field.
          param.destPortalIdent = world.GetPortalIdent(field.guid(), res.portal_index());
          param.type = MirelCapsuleEntryType::PortalToPortal;
          param.isFadeOut = false;
        } else if (movetype != ReviveAfterDeath) {
          world.RemoveAllHousingCapsule();
          // Asked again after the removal, so that the list is compared with the capsules that are
          // left.
          RequestMissingCapsules(field);
        }
        break;
      }
      default:  // 10 and above, or below 0
        param.isFadeOut = true;
        break;
    }
  }
  // Game modes other than the three above arrive here with only the fields set before the branch.
  world.Excute(std::move(param));
}

engine::Routine MirelPacketChannelEnter::WaitForCapsuleLoad(std::string fieldGuid, int portalIndex,
                                                            bool isLoadHousingTile, std::int64_t seq) {
  (void)isLoadHousingTile;
  // The guard only reports that loading takes too long. The loop below goes on until the capsule's
  // state is 1 or the routine is stopped.
  MirelTimerEvent::Play(_errorCheckTimerHash, 0.0f, kCapsuleLoadGuardSeconds, nullptr,
                        MirelTimerEvent::FinishEvent(std::function<void()>([] { ShowFail("[ENTER_PACKET] FAIL CODE : 4"); })));
  WorldFace& world = WorldFace::Get();
  while (world.IsLoadedCapsuleState(fieldGuid) != 1) co_await engine::NextFrame();
  MirelTimerEvent::Stop(_errorCheckTimerHash, false);
  // The loaded state alone is not enough, since the portal is looked up next for a capsule that
  // has to be in the table.
  if (!world.HasCapsuleInTable(fieldGuid)) {
    ShowFail("[ENTER_PACKET] FAIL CODE : 5");
    co_return;
  }
  // An entry whose answer went stale while its capsule loaded is not entered.
  if (!MirelEnterPacketContext::getDefault()->IsCheckSequance(seq)) {
    engine::Log::Info(kTag, "capsule {} loaded for a stale entry (seq {}); not entered", fieldGuid, seq);
    co_return;
  }
  MirelEntryCapsuleParam param;
  param.capsuleID = fieldGuid;
  param.guid = MirelUtil::GetGuidHashString();
  param.seq = seq;
  param.destPortalIdent = world.GetPortalIdent(fieldGuid, portalIndex);
  param.type = MirelCapsuleEntryType::PortalToPortal;
  world.Excute(std::move(param));
}
