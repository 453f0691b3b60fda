/*
 * Sets PvP up for the rest of the program and passes its calls on. The constructor registers the
 * reply handlers and the views, gives the manager a link to the arena's HUD and subscribes to two
 * scenes: the main scene's start loads the tables and starts the manager and the rankings, and the
 * play scene drives the PK and alliance battle updates. The remaining methods are thin: they turn
 * ids into actors or ints into enums and hand over to the static or default instances that hold
 * the state. The destructor closes the views before it shuts the manager down and releases those
 * instances.
 */
#include "features/pvp/MirelPvp.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "data/rows/GamePvpTypeData.h"
#include "data/rows/GameStadiumData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"
#include "features/pvp/alliance/MirelAllianceWorldmap.h"
#include "features/pvp/alliance/UIAllianceBattleAlram.h"
#include "features/pvp/alliance/UIAllianceBattleHUD.h"
#include "features/pvp/alliance/UIAllianceBattlePanel.h"
#include "features/pvp/alliance/UIAllianceBattleResult.h"
#include "features/pvp/alliance/UIHUDAllianceBattleWorldmap.h"
#include "features/pvp/alliance/UIHUDAllianceIndicator.h"
#include "features/pvp/hud/UIHUDPvP.h"
#include "features/pvp/hud/UIHUDPvPCharacterInformation.h"
#include "features/pvp/hud/UIHUDPvPMatch.h"
#include "features/pvp/hud/UIHUDPvPResult.h"
#include "features/pvp/hud/UIHUDPvPStart.h"
#include "features/pvp/model/MirelPK.h"
#include "features/pvp/model/ReturnPVPAction.h"
#include "features/pvp/model/ReturnPVPInformation.h"
#include "features/pvp/model/ReturnPVPRankReward.h"
#include "features/pvp/ui/UIPvPInfoPopup.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "features/pvp/ui/UIPvPRankingPopup.h"
#include "features/pvp/ui/UIViewPvpRewardInformation.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/NetworkMain.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"

using Core::UI::ViewTemplates;

namespace {

using UI::HUD::Pvp::UIHUDPvP;

// What the manager and the replies ask of the arena's HUD.
MirelPvpManager::HudLink HudOfTheArena() {
  // The functions look the HUD up again at the time of the call, so the link holds no pointer to a
  // view that may have been closed since.
  return {
      .open =
          [](int stadiumKey) {
            // When the HUD cannot be opened there is nothing to set, and the stadium key is
            // dropped.
            if (UIHUDPvP* hud = UIHUDPvP::OpenAndGet()) hud->Set(stadiumKey);
          },
      .closeAll = [] { UIHUDPvP::CloseAll(false); },
      .currentRetryOn = []() -> std::optional<int> {
        const UIHUDPvP* hud = UIHUDPvP::Get();
        // A missing HUD and a HUD without a PvP type give the same empty answer, so callers have a
        // single case to handle.
        if (!hud || !hud->CurrentPvpType()) return std::nullopt;
        return hud->CurrentPvpType()->retryOn;
      },
      .currentPvpTypeKey = []() -> std::optional<int> {
        const UIHUDPvP* hud = UIHUDPvP::Get();
        if (!hud || !hud->CurrentPvpType()) return std::nullopt;
        return hud->CurrentPvpType()->key;
      },
  };
}

}  // namespace

// Everything the scene callbacks need is registered before they are subscribed at the end, so a
// scene that starts later finds the handlers, the views and the HUD link in place.
MirelPvp::MirelPvp() {
  Network::Main::RegisterOnce<Network::PVP::ReturnPVPAction>();
  Network::Main::RegisterOnce<Network::PVP::ReturnPVPInformation>();
  Network::Main::RegisterOnce<Network::PVP::ReturnPVPRankReward>();
  ViewTemplates::RegisterView<UIHUDPvP>();
  ViewTemplates::RegisterView<UI::HUD::Pvp::UIHUDPvPMatch>();
  ViewTemplates::RegisterView<UI::HUD::Pvp::UIHUDPvPStart>();
  ViewTemplates::RegisterView<UI::HUD::Pvp::UIHUDPvPCharacterInformation>();
  ViewTemplates::RegisterView<UI::HUD::Pvp::UIHUDPvPResult>();
  ViewTemplates::RegisterView<UIAllianceBattleHUD>();
  ViewTemplates::RegisterView<UIAllianceBattleResult>();
  ViewTemplates::RegisterView<UIAllianceBattleAlram>();
  ViewTemplates::RegisterView<UIAllianceBattlePanel>();
  ViewTemplates::RegisterView<UIHUDAllianceBattleWorldmap>();
  ViewTemplates::RegisterPanel<UIHUDAllianceIndicator>();
  ViewTemplates::RegisterView<UI::PVP::UIViewPvpRewardInformation>();
  ViewTemplates::RegisterPanel<UIPvPPanel>();
  ViewTemplates::RegisterPanel<UIPvPInfoPopup>();
  ViewTemplates::RegisterPanel<UIPvPRankingPopup>();
  MirelPvpManager::SetHudLink(HudOfTheArena());
  // The callback reaches manager_ and rankings_ through this, so it must not run once the object
  // is gone. That is why the subscription is kept as a member and not dropped here.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] {
                                        // Both tables are read before the manager and the rankings
                                        // start, so their rows are there from the first use.
                                        GamePvpTypeData::ReadAll();
                                        GameStadiumData::ReadAll();
                                        manager_.Init();
                                        rankings_.Start();
                                      }});
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.update = [](float deltaTime) {
                                                               // Only the PK update is held back while an enter
                                                               // request is pending. The alliance battle below is
                                                               // updated regardless and gets the time of every
                                                               // play-scene frame.
                                                               if (!MirelEnterPacketContext::getDefault()->IsRequesting())
                                                                 MirelPK::ManualUpdate();
                                                               MirelAllianceBattle::Instance().ManualUpdate(deltaTime);
                                                             },
                                                             .end = [] {
                                                               // The alarm is a view that could outlast the scene,
                                                               // so it is closed here together with the matching
                                                               // control. The battle controller itself stays until
                                                               // the destructor.
                                                               if (UIAllianceBattleAlram::IsOpened()) UIAllianceBattleAlram::CloseAll(true);
                                                               MirelAllianceBattleMatchingControl::ReleaseDefault();
                                                             }});
}

// The subscriptions are declared after manager_ and rankings_, so once this body has run they are
// destroyed first, while the two objects used by the main-scene callback still exist. Keep that
// order of members.
MirelPvp::~MirelPvp() {
  UIHUDPvP::CloseAll(true);
  UIPvPInfoPopup::ReleaseDefault();
  UIPvPRankingPopup::ReleaseDefault();
  UIPvPPanel::ReleaseDefault();
  manager_.Shutdown();
  MirelAllianceBattleMatchingControl::ReleaseDefault();
  MirelAllianceWorldmap::ReleaseDefault();
  MirelAllianceBattle::ReleaseDefault();
  UIHUDAllianceIndicator::ReleaseDefault();
  MirelPK::Reset();
  // The link is held by the manager's class and not by manager_, so it would outlive this object.
  // An empty one takes its place.
  MirelPvpManager::SetHudLink({});
}

// ---- PK ----

void MirelPvp::ClearPKTarget() { MirelPK::SetPKTarget(nullptr); }

// Gives an id and not the actor, so the caller holds no pointer that could go stale. No value
// means that there is no target.
std::optional<std::int64_t> MirelPvp::PKTargetId() {
  if (const MirelActor* target = MirelPK::PKTarget()) return target->InstanceID();
  return std::nullopt;
}

// An id without an actor leaves the present target as it is; to drop a target, call ClearPKTarget.
void MirelPvp::SetPKTarget(std::int64_t actorId) {
  if (MirelActor* actor = MirelActorManager::GetActor(actorId)) MirelPK::SetPKTarget(actor);
}

// ---- the arena ----

void MirelPvp::SendReturnPVPAction(int controlType, int matchingType) {
  // The key is taken from the open HUD through the link, so with no HUD, or no type on it, nothing
  // is sent and a warning is logged.
  const std::optional<int> type = MirelPvpManager::HudCurrentPvpTypeKey();
  if (!type) {
    engine::Log::Warning("pvp", "no PvP type on the HUD: stage control {} not sent", controlType);
    return;
  }
  Network::PVP::ReturnPVPAction::Send(*type, static_cast<UI::PVP::ControlType>(controlType),
                                      static_cast<UI::PVP::MatchType>(matchingType));
}

// Needs no HUD, unlike SendReturnPVPAction: the caller supplies the key, so the request goes out
// even while the arena's screen is closed.
void MirelPvp::SendPvpStageControl(int stadiumKey, int controlType, int matchingType) {
  Network::PVP::ReturnPVPAction::Send(stadiumKey, static_cast<UI::PVP::ControlType>(controlType),
                                      static_cast<UI::PVP::MatchType>(matchingType));
}

void MirelPvp::OpenPvPPanel(const std::string& pvpTypeKey) { UIPvPPanel::Open(pvpTypeKey); }

// The answer tells the caller whether there was a popup to release, so false means that nothing
// was open.
bool MirelPvp::ReleasePvPInfoPopup() {
  if (!UIPvPInfoPopup::GetDefault()) return false;
  UIPvPInfoPopup::ReleaseDefault();
  return true;
}

// Keeps the same rule as ReleasePvPInfoPopup: true only when a popup was there.
bool MirelPvp::ReleasePvPRankingPopup() {
  if (!UIPvPRankingPopup::GetDefault()) return false;
  UIPvPRankingPopup::ReleaseDefault();
  return true;
}

// ---- the alliance battle ----

bool MirelPvp::IsAllianceMap() { return MirelAllianceBattle::IsDefault() && MirelAllianceBattle::Instance().IsAllianceMap(); }

// Instance() makes the controller when there is none. IsAllianceMap asks IsDefault first, so that
// a mere question does not create it, while this call and the ones below may.
void MirelPvp::SendAllianceBattbleActionReq(int action) {
  MirelAllianceBattle::Instance().SendAllianceBattbleActionReq(action);
}

int MirelPvp::GetTeamColor(std::int64_t groupId) { return MirelAllianceBattle::Instance().GetTeamColor(groupId); }

void MirelPvp::OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& battle) {
  MirelAllianceBattle::Instance().OnPrePCControlAllianceBattle(battle);
}

// Only the actor's instance id is passed on, so the battle gets no reference to an actor that may
// despawn later.
void MirelPvp::OnPCAllianceBattleOcupancyActorStatus(MirelActor& actor,
                                                     const KVNF::PCAllianceBattleOcupancyActorStatus& status) {
  MirelAllianceBattle::Instance().OnPCAllianceBattleOcupancyActorStatus(actor.InstanceID(), status);
}

void MirelPvp::OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& battle) {
  MirelAllianceBattle::Instance().OnPCControlAllianceBattle(battle);
}

void MirelPvp::OnAllianceBattleInfo_Time(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& list,
                                         bool isHousing) {
  MirelAllianceBattle::Instance().OnAllianceBattleInfo_Time(list, isHousing);
}

void MirelPvp::OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& info) {
  MirelAllianceBattle::Instance().OnAllianceBallteWaittingInfo(info);
}

void MirelPvp::OnAllianceRelayStartRes() { MirelAllianceBattle::Instance().OnRelayStartRes(); }
