/*
 * Creates a party through the click handlers of the screens, moving on by at most one phase per
 * Advance. Create, Popup and Waiting look for the result of the phase before them, and while it is
 * missing the call ends in Wait, whose counter starts again at zero when the next screen or result
 * is asked for.
 */
#include "features/party/PilotPartyStep.h"

#include "engine/core/Log.h"
#include "features/party/model/MirelPartyManager.h"
#include "features/party/ui/UIPartyCreatePopup.h"
#include "features/party/ui/UIPartyQuickMenu.h"
#include "services/ActorsFace.h"
#include "services/GuildsPartiesFace.h"
#include "ui/hud/menu/UIHUDQuestAndParty.h"

using UI::HUD::QuestAndParty::UIHUDQuestAndParty;

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 150;
}  // namespace

PilotPartyStep::PilotPartyStep() : PilotStep("party") {}

// Calls 1 to 150 of one wait return Going and call 151 returns Passed, so a missing screen does
// not hold up the pilot for good.
PilotStep::Progress PilotPartyStep::Wait(const char* what) {
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the party step gave way: {}", what);
  return Progress::Passed;
}

PilotStep::Progress PilotPartyStep::Advance() {
  MirelPartyManager* party = MirelPartyManager::Get();
  // Checked in every phase with the phase's own counter, so frames without a player use up the
  // same allowance.
  if (!party || !ActorsFace::Get().HasControlActor()) return Wait("no party manager or player");
  switch (phase_) {
    case Phase::Menu:
      GuildsPartiesFace::Get().OpenPartyQuickMenu();
      phase_ = Phase::Create;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Create: {
      UIPartyQuickMenu* menu = UIPartyQuickMenu::Get();
      if (!menu) return Wait("the party menu did not open");
      menu->OnClickCreateParty();
      phase_ = Phase::Popup;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::Popup: {
      UIPartyCreatePopup* popup = UIPartyCreatePopup::GetDefault();
      if (!popup || !popup->IsShow()) return Wait("the creation popup did not open");
      // The capture is asked for before the press, while the popup is known to be shown.
      Capture("party-create");
      popup->OnClickCreateButton();
      phase_ = Phase::Waiting;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::Waiting:
      if (party->PartyInstanceID() > 0 && party->IsBoardWaiting()) {
        engine::Log::Info(kTag, "the party {} waits on the party board", party->PartyInstanceID());
        // The HUD's party tab shows the board's free places.
        if (UIHUDQuestAndParty* hud = UIHUDQuestAndParty::Get()) {
          hud->SetSelectTab(UIHUDQuestAndParty::kPartyTab, false);
        }
        phase_ = Phase::Shown;
        // Going here leaves one more Advance before Done, after the tab was switched.
        return Progress::Going;
      }
      return Wait("the party never came to the board");
    case Phase::Shown:
      return Progress::Done;
  }
  return Progress::GaveUp;
}
