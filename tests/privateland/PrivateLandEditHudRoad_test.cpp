// The assembled client's field HUD around the land's edit mode, against the
// local servers on the manual clock over loopback: the HUD views drawn on
// the land are put away while the edit panel is up and are drawn again
// once the server's push ends edit mode (the minimap stays away on the
// land, as the portrait does, until the player leaves it).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/ui/hud/UISkillHUDPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/chat/hud/UIChattingHUDPanel.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"
#include "tests/privateland/LandEditRoadTest.h"
#include "ui/hud/field/UICharacterInfoHUDPanel.h"
#include "ui/hud/field/UIExpSystemHUDPanel.h"
#include "ui/hud/field/UIHUDLayoutGroup.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/menu/UIHUDCharacterInformation.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UIHUDQuestAndParty.h"
#include "world/portal/MirelPortalIdentifier.h"

namespace {

using UI::PrivateLand::Editing::UIPrivateLandEditing;

// The last opened view of the kind is drawn: open, shown and active.
template <class T>
bool Drawn() {
  T* view = T::Get();
  return view != nullptr && T::IsViewForType() && view->IsView() && view->sceneObject()->activeInHierarchy();
}

struct HudViewCheck {
  std::string name;
  std::function<bool()> drawn;
};

std::vector<HudViewCheck> HudViewChecks() {
  return {{"skill HUD", Drawn<UISkillHUDPanel>},
          {"HUD menu", Drawn<UI::HUD::Menu::UIHUDMenu>},
          {"chat strip", Drawn<UIChattingHUDPanel>},
          {"quest and party", Drawn<UI::HUD::QuestAndParty::UIHUDQuestAndParty>},
          {"character info panel", Drawn<UICharacterInfoHUDPanel>},
          {"experience bar", Drawn<UIExpSystemHUDPanel>},
          {"layout group", Drawn<UIHUDLayoutGroup>},
          {"minimap", Drawn<UIMinimapNpcTarget>},
          {"portrait", Drawn<UI::HUD::CharacterInformation::UIHUDCharacterInformation>},
          {"party list", Drawn<UIPartyMemberListPanel>}};
}

class PrivateLandEditHudRoadTest : public LandEditRoadTest {};

TEST_F(PrivateLandEditHudRoadTest, TheFieldHudGoesUnderTheEditPanelAndComesBackAfterIt) {
  std::vector<std::string> before;
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  for (const HudViewCheck& check : HudViewChecks()) {
    if (check.drawn()) before.push_back(check.name);
  }
  ASSERT_GE(before.size(), 4u) << "the field HUD is not drawn in play";
  missed = WalkIntoTheLandsEditMode();
  ASSERT_EQ(missed, nullptr) << missed;
  Pump([] { return false; }, 5);
  for (const HudViewCheck& check : HudViewChecks()) EXPECT_FALSE(check.drawn()) << check.name << " under the edit panel";

  // Nothing saved: the exit button leaves at once, and the server's push
  // of the edit end brings the HUD back.
  UIPrivateLandEditing::Get()->_buttonExit->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return !PrivateLandFace::Get().IsEditing() && UIPrivateLandEditing::Get() == nullptr; }, 600))
      << "the edit mode did not end";
  Pump([] { return false; }, 5);
  for (const HudViewCheck& check : HudViewChecks()) {
    const bool wasDrawn = std::find(before.begin(), before.end(), check.name) != before.end();
    if (check.name == "minimap" || check.name == "portrait") {
      EXPECT_FALSE(check.drawn()) << "the land keeps the " << check.name << " away";
    } else if (wasDrawn) {
      EXPECT_TRUE(check.drawn()) << check.name << " not back after the edit mode";
    }
  }

  // Out of the land, through its portal, the minimap and the portrait are
  // drawn again.
  std::optional<MirelPortalIdent> door;
  int doorIndex = 0;
  for (int index = 1; index <= 16 && !door; ++index) {
    auto portal = WorldFace::Get().FindPortalIdent("cap3", index);
    if (portal && !portal->destCapsuleUid.empty() && portal->destCapsuleUid != "cap3") {
      door = portal;
      doorIndex = index;
    }
  }
  ASSERT_TRUE(door) << "the land has no way out";
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  // Off the portal the player came by, then into it.
  actors.SetNaviPosition(player, door->Position + engine::Vector3(2.5f, 0.0f, 2.5f), true);
  Pump([] { return false; }, 30);
  actors.ReCalculatePortalOuted();
  actors.SetNaviPosition(player, door->Position, true);
  if (auto* portal = dynamic_cast<MirelPortalIdentifier*>(WorldFace::Get().GetPortalIdent("cap3", doorIndex).Get())) {
    portal->DoPortal();
  }
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(player);
    return info && info->inCapsule == door->destCapsuleUid && UI::PrivateLand::UIPrivateLandDefault::Get() == nullptr;
  })) << "the land was not left";
  Pump([] { return false; }, 5);
  EXPECT_TRUE(Drawn<UIMinimapNpcTarget>()) << "no minimap out of the land";
  EXPECT_TRUE(Drawn<UI::HUD::CharacterInformation::UIHUDCharacterInformation>()) << "no portrait out of the land";
}

}  // namespace
