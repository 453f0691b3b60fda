/*
 * Decides how a playing cut scene may be skipped. An unsynced scene is skipped by the local player
 * alone; for a synced one DoCheckSkip sends the server a message after a delay, and the skip
 * itself follows when AddUserInfo sees the local player return to idle. DoSkip fades out and lets
 * the timeline player skip after the same delay. The delays share one timer key, so stopping it
 * cancels whichever is pending.
 */
#include "input/cutscene/MirelVirtualCameraSkip.h"

#include <algorithm>
#include <optional>

#include "core/MirelHelper.h"
#include "data/rows/GameCutSceneEventData.h"
#include "engine/timeline/PlayableDirector.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "input/cutscene/UICutSceneSkip.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "ui/framework/UIFadeInOut.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kPlayerNpcType = "player";

bool IsPlayerActor(std::int64_t aid) {
  const std::optional<MirelPickActor> actor = ActorsFace::Get().PickActor(aid);
  return actor && actor->npcTypeStringKey == kPlayerNpcType;
}

}  // namespace

MirelVirtualCameraSkip::MirelVirtualCameraSkip() : delayHash(MirelUtil::GetGuidHashString()) {}

// The timer callback in DoSkip captures this object, so it must not outlive it.
MirelVirtualCameraSkip::~MirelVirtualCameraSkip() { MirelTimerEvent::Stop(delayHash, false); }

void MirelVirtualCameraSkip::Set(engine::PlayableDirector* director, engine::SceneObject*,
                                 const GameCutSceneEventData& row) {
  isSkipAble = row.skipAvailable > 0;
  skipType = row.serverSync > 0 ? SkipType::USERS_SKIP : SkipType::ALONE_SKIP;
  curPlayableDirector = director;
  isSkipping = false;
  isSendCutsceneEnd = false;
  if (skipType == SkipType::ALONE_SKIP) {
    ShowCutSceneSkip(isSkipAble);
    return;
  }
  ActorsFace& actors = ActorsFace::Get();
  // Players already present are entered here; later status changes go through AddUserInfo as well.
  for (std::int64_t aid : actors.PCActorIds()) {
    if (const std::optional<MirelPickActor> actor = actors.PickActor(aid)) AddUserInfo(aid, actor->serverActorState);
  }
}

void MirelVirtualCameraSkip::AddUserInfo(std::int64_t aid, int status) {
  if (!isSkipAble) return;
  if (status != kIdle && status != kViewScene && status != kViewSceneSkip) return;
  if (!IsPlayerActor(aid)) return;
  auto entry = std::find_if(lstSkipUserInfo.begin(), lstSkipUserInfo.end(),
                            [aid](const SkipUserInfo& info) { return info.aid == aid; });
  const bool isSelf = aid == ActorsFace::Get().ControlActorId();
  if (status == kIdle) {
    // Idle counts as the end of viewing only for a local player already in the list, so an idle
    // status before viewing starts skips nothing. Other players' idle status is ignored.
    if (isSelf && entry != lstSkipUserInfo.end()) {
      lstSkipUserInfo.erase(entry);
      DoSkip();
    }
    return;
  }
  if (entry == lstSkipUserInfo.end()) {
    lstSkipUserInfo.push_back({aid, status});
  } else {
    entry->status = status;
  }
  if (isSelf) ShowCutSceneSkip(status == kViewScene);
  SetCutSceneSkipUserStatus(aid, status == kViewSceneSkip);
}

void MirelVirtualCameraSkip::SetCutSceneSkipUserStatus(std::int64_t aid, bool ready) {
  if (MirelHelper::isClosingApp() || MirelHelper::isApplicationQuit) return;
  if (UICutSceneSkip* ui = UICutSceneSkip::Current()) ui->SetUserStatus(aid, ready);
}

void MirelVirtualCameraSkip::DoCheckSkip() {
  if (!MirelVirtualCameraTimeLine::IsDefault() || !MirelVirtualCameraTimeLine::getDefault()->IsPlaying()) return;
  if (!curPlayableDirector || !isSkipAble || isSkipping) return;
  if (skipType == SkipType::USERS_SKIP) {
    // Repeated checks of a synced cut scene queue a single message.
    if (isSendCutsceneEnd) return;
    isSendCutsceneEnd = true;
    MirelTimerEvent::Play(delayHash, 0.0f, kSkipDelay, nullptr, MirelTimerEvent::FinishEvent(std::function<void()>([] {
      MirelNetworkFieldServer::SendChannelAction(kCutSceneEnd, ActorsFace::Get().ControlActorId(), 0, 0, 1,
                                                 std::string());
    })));
    return;
  }
  DoSkip();
}

void MirelVirtualCameraSkip::DoSkip() {
  isSkipping = true;
  if (UIFadeInOut* fade = MirelVirtualCameraTimeLine::MainSceneFade()) fade->FadeOut(nullptr, 0.5f, false);
  MirelTimerEvent::Play(delayHash, 0.0f, kSkipDelay, nullptr, MirelTimerEvent::FinishEvent(std::function<void()>([this] {
    // Reset clears isSkipping, so a timer that survives it does nothing. That can happen without a
    // skip UI, as ShowCutSceneSkip then returns before stopping the timer.
    if (!isSkipping || !MirelVirtualCameraTimeLine::IsDefault()) return;
    MirelVirtualCameraTimeLine::getDefault()->DoSkip();
  })));
}

void MirelVirtualCameraSkip::Reset() {
  isSkipAble = false;
  isSkipping = false;
  curPlayableDirector = nullptr;
  skipType = SkipType::ALONE_SKIP;
  lstSkipUserInfo.clear();
  ShowCutSceneSkip(false);
}

void MirelVirtualCameraSkip::ShowCutSceneSkip(bool value) {
  UICutSceneSkip* ui = UICutSceneSkip::Current();
  if (!ui) return;
  if (value) {
    ui->Show();
    return;
  }
  ui->Hide();
  MirelTimerEvent::Stop(delayHash, false);
}
