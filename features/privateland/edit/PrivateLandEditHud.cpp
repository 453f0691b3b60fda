/*
 * Shows and hides field HUD views by kind around edit mode and around the stay on the land.
 * Entering and leaving edit mode share SwitchEditView, which tells the field server and flips the
 * common views, and each then handles the views that need more than a flip. Leaving edit mode
 * assumes that the player is still on the land, so views the land hides are shown by OnLandExit.
 */
#include "features/privateland/edit/PrivateLandEditHud.h"

#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ChatFace.h"
#include "services/CombatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/UIFrameworkFace.h"

namespace UI::PrivateLand::Editing {

namespace {

using HudView = HudFace::HudView;

// These two values are sent to the server as the event type and also decide the visibility below.
constexpr int kEnterEditView = 0;
constexpr int kLeaveEditView = 1;

}  // namespace

void PrivateLandEditHud::SwitchEditView(int eventType) {
  KVNF::cs_ui_interaction_push push;
  push.set_ui_tagid("housing_edit");
  push.set_event_type(eventType);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
  // One flag drives the common views: event 1 shows them, event 0 hides them.
  const bool shown = eventType == kLeaveEditView;
  UI::PrivateLand::UIHUDPrivateLandGatherObjectList::SetViewLastOpened(shown);
  CombatFace::Get().SetSkillHudViewForUIType(shown);
  HudFace& hud = HudFace::Get();
  hud.SetHudViewForUIType(HudView::Menu, shown);
  hud.SetHudViewForUIType(HudView::ExpSystem, shown);
  ChatFace::Get().SetChattingHudViewForUIType(shown);
  GuildsPartiesFace::Get().SetPartyMatchingViewForUIType(shown);
}

void PrivateLandEditHud::EnterEditView() {
  SwitchEditView(kEnterEditView);
  HudFace& hud = HudFace::Get();
  for (HudView view : {HudView::LayoutGroup, HudView::MinimapNpcTarget, HudView::CharacterInfoPanel,
                       HudView::QuestAndParty}) {
    hud.SetHudViewForUIType(view, false);
  }
  ChatFace::Get().HideChattingPanel();
  hud.HideSelectActorInfo(false);
}

void PrivateLandEditHud::LeaveEditView() {
  UIFrameworkFace::Get().SetViewCanvas(UIFrameworkFace::kCanvasHud, true, UIFrameworkFace::kEffectCameraActive);
  SwitchEditView(kLeaveEditView);
  HudFace& hud = HudFace::Get();
  hud.SetHudViewForUIType(HudView::CharacterInfoPanel, true);
  hud.SetHudViewForUIType(HudView::QuestAndParty, true);
  // The minimap has one switch for both the edit mode and the land. It stays hidden here because
  // the player is still on the land; OnLandExit turns it on.
  hud.SetHudViewForUIType(HudView::MinimapNpcTarget, false);
  // The layout group parents the alarm views; left hidden after edit mode
  // they would stay away for good.
  hud.SetHudViewForUIType(HudView::LayoutGroup, true);
}

void PrivateLandEditHud::OnLandEnter() {
  HudFace& hud = HudFace::Get();
  hud.SetHudViewForUIType(HudView::MinimapNpcTarget, false);
  hud.SetHudViewForUIType(HudView::CharacterInformation, false);
}

// Shows exactly the two kinds that OnLandEnter hid, so the two methods have to change together.
void PrivateLandEditHud::OnLandExit() {
  HudFace& hud = HudFace::Get();
  hud.SetHudViewForUIType(HudView::MinimapNpcTarget, true);
  hud.SetHudViewForUIType(HudView::CharacterInformation, true);
}

}  // namespace UI::PrivateLand::Editing
