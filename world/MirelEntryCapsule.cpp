/*
 * Takes a channel entry from the optional screen fade through to the relay-start and play-start
 * check. Excute passes the entry to Process, at once or when the fade calls back; Process settles
 * the type and flags, then finishes directly or starts the teleport routine. That routine waits
 * for the play scene, loads the capsule after a pause if it is not there yet, and calls Finish.
 * The portal methods at the end stand apart from this path and send channel-enter requests.
 */
#include "world/MirelEntryCapsule.h"

#include "core/UILoadingScreen.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "services/ClientCoreFace.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelPacketChannelEnter.h"
#include "net/session/MirelPacketRelayStart.h"
#include "world/MirelCapsuleManager.h"

namespace {
constexpr const char* kTag = "MirelEntryCapsule";
}

bool MirelEntryCapsule::Excute(MirelEntryCapsuleParam param) {
  UILoadingScreen* screen = param.isFadeOut ? UILoadingScreen::Find() : nullptr;
  if (screen == nullptr) {
    Process(std::move(param));
    return true;
  }
  // Copied out first: the lambda moves `param` away, and the order in which call arguments are
  // evaluated is not fixed.
  const int stage = param.contentStageKey;
  const int movetype = param.movetype;
  engine::Ref<MirelEntryCapsule> self(this);
  screen->FadeOut(
      [self, param = std::move(param)](bool) mutable {
        if (MirelEntryCapsule* entry = self.Get()) entry->Process(std::move(param));
      },
      stage, movetype);
  return true;
}

void MirelEntryCapsule::Process(MirelEntryCapsuleParam param) {
  EnterLogState = "START PROCESS";
  // Keeps the entry as it arrived; the changes below touch only the local copy, so IsReconneted
  // reads the request unaltered.
  _enterParam = param;
  param.isSendRelayStartReq = true;
  param.isSendPlayStartReq = true;
  _isPlayTeleportArrive = false;
  // No local player model is loaded before the first arrival: a portal jump
  // then lands as a first-entry teleport.
  if (param.type == MirelCapsuleEntryType::PortalToPortal) {
    param.isFirstEnter = true;
    param.type = MirelCapsuleEntryType::TelePort;
  }
  MirelEnterPacketContext::getDefault()->SetloadedCapsuleGUID(param.capsuleID);
  _prevEnterCapusleType = param.type;
  if (param.type == MirelCapsuleEntryType::TelePort) {
    EnterLogState = "START TELEPORT";
    if (param.isNextFloor) param.isSendRelayStartReq = param.isSendPlayStartReq = false;
    // A newer teleport replaces one still waiting, so the older one does not go on to load its
    // capsule.
    if (_telePortRoutine.IsRunning()) StopRoutine(_telePortRoutine);
    _telePortRoutine = StartRoutine([this, param]() { return TelePort(param); });
    return;
  }
  EnterLogState = "DEFAULT FINISH";
  Finish(param);
}

// `param` is taken by value because the routine's frame must own it across the waits.
engine::Routine MirelEntryCapsule::TelePort(MirelEntryCapsuleParam param) {
  co_await engine::Until([] { return ClientCoreFace::Get().IsPlaySceneReady(); });
  MirelCapsuleManager* capsules = MirelCapsuleManager::Instance();
  if (capsules == nullptr) co_return;
  if (capsules->IsLoadedCapsule(param.capsuleID)) {
    if (param.onFinish) param.onFinish(true);
    Finish(param);
    co_return;
  }
  co_await engine::Seconds(TeleportDelaySeconds);
  MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(param.capsuleID);
  engine::Ref<MirelEntryCapsule> self(this);
  capsules->GoToCapsule(param.capsuleID, param.guid, [self, param](bool success, const std::string& answer) {
    MirelEntryCapsule* entry = self.Get();
    // GoToCapsule hands back the guid it was given; an answer with another guid is not for this
    // entry and is dropped.
    if (entry == nullptr || answer != param.guid) return;
    // A portal jump does not get here with isFirstEnter false, because Process has already set it
    // to true.
    if (success && !param.isFirstEnter && !param.isReconnect) entry->_isPlayTeleportArrive = true;
    if (success) entry->Finish(param);
    if (param.onFinish) param.onFinish(success);
  });
}

void MirelEntryCapsule::Finish(const MirelEntryCapsuleParam& param) {
  engine::Log::Info(kTag, "entered {} (relay start {}, play start {})", param.capsuleID, param.isSendRelayStartReq,
                    param.isSendPlayStartReq);
  MirelPacketRelayStart::getDefault()->SendCheckRelayStartReq(param.isSendRelayStartReq, param.isSendPlayStartReq);
}

bool MirelEntryCapsule::OnJumpPortal(int portalIndex, const std::string& capsuleUid, int destPortalIndex) {
  // 0 leaves the arrival index stored earlier as it is.
  if (destPortalIndex != 0) MirelEnterPacketContext::getDefault()->arrive_portalIdex = destPortalIndex;
  MirelPacketChannelEnter::SendChannelEnter(1, portalIndex, "", 0, capsuleUid);
  return true;
}

void MirelEntryCapsule::OnOutPrivateLand(int portalIndex) {
  MirelPacketChannelEnter::SendChannelEnter(1, portalIndex, "", 0, std::nullopt);
}

void MirelEntryCapsule::OnPrepareChannelEnter() { MirelPacketChannelEnter::SendChannelEnter(1, 0, "", 0, std::nullopt); }
