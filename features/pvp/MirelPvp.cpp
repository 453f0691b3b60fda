#include "features/pvp/MirelPvp.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "engine/core/Log.h"
#include "features/pvp/model/MirelPK.h"
#include "features/pvp/model/ReturnPVPAction.h"
#include "features/pvp/model/ReturnPVPInformation.h"
#include "features/pvp/model/ReturnPVPRankReward.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/NetworkMain.h"

MirelPvp::MirelPvp() {
  Network::Main::RegisterOnce<Network::PVP::ReturnPVPAction>();
  Network::Main::RegisterOnce<Network::PVP::ReturnPVPInformation>();
  Network::Main::RegisterOnce<Network::PVP::ReturnPVPRankReward>();
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { manager_.Init(); }});
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.update = [](float) {
                                                               if (!MirelEnterPacketContext::getDefault()->IsRequesting())
                                                                 MirelPK::ManualUpdate();
                                                             }});
}

MirelPvp::~MirelPvp() {
  manager_.Shutdown();
  MirelPK::Reset();
  MirelPvpManager::SetHudLink({});
}

// ---- PK ----

void MirelPvp::ClearPKTarget() { MirelPK::SetPKTarget(nullptr); }

std::optional<std::int64_t> MirelPvp::PKTargetId() {
  if (const MirelActor* target = MirelPK::PKTarget()) return target->InstanceID();
  return std::nullopt;
}

void MirelPvp::SetPKTarget(std::int64_t actorId) {
  if (MirelActor* actor = MirelActorManager::GetActor(actorId)) MirelPK::SetPKTarget(actor);
}

// ---- the arena ----

void MirelPvp::SendReturnPVPAction(int controlType, int matchingType) {
  const std::optional<int> type = MirelPvpManager::HudCurrentPvpTypeKey();
  if (!type) {
    engine::Log::Warning("pvp", "no PvP type on the HUD: stage control {} not sent", controlType);
    return;
  }
  Network::PVP::ReturnPVPAction::Send(*type, static_cast<UI::PVP::ControlType>(controlType),
                                      static_cast<UI::PVP::MatchType>(matchingType));
}

void MirelPvp::OpenPvPPanel(const std::string& /*pvpTypeKey*/) {}

bool MirelPvp::ReleasePvPInfoPopup() { return false; }

bool MirelPvp::ReleasePvPRankingPopup() { return false; }
