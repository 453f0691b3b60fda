// The arena window's shop move of the assembled client against the local
// servers, on the manual clock over loopback: the shop button asks how to
// go, and its walk button sends the move to the sample world's shop NPC
// (the system value "pvpdealerMove"), which the server walks the player to.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "services/ActorsFace.h"
#include "services/PvpFace.h"
#include "tests/support/LocalRoadTest.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldServer.h"
#include "ui/framework/UIPopupButton.h"

namespace {

using UI::Common::PopupWindow::UIPopupButton;
using UI::Common::PopupWindow::UIPopupButtonType;

class PvpShopMoveRoadTest : public LocalRoadTest {};

TEST_F(PvpShopMoveRoadTest, TheShopsWalkButtonTakesThePlayerToTheShopNpc) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  PvpFace::Get().OpenPvPPanel("pvp_raid_ai");
  ASSERT_TRUE(Pump([] { return UIPvPPanel::GetDefault() != nullptr; })) << "no arena window";
  ASSERT_TRUE(road_.TapWhenFree(*UIPvPPanel::GetDefault()->_shopButton)) << "the shop button stayed covered";
  UIPopupButton* walk = nullptr;
  ASSERT_TRUE(Pump([&] { return (walk = LocalFieldRoad::LastPopupButton(UIPopupButtonType::Cancel)) != nullptr; }))
      << "no move popup";
  ASSERT_TRUE(road_.TapWhenFree(*walk->_button)) << "the walk button stayed covered";

  const std::int64_t player = ActorsFace::Get().ControlActorId();
  ASSERT_TRUE(Pump([&] {
    const std::optional<devfield::DevFieldCharacter> state = servers_.field().CharacterState(player);
    return state && std::abs(state->pos[0] - 3.0f) < 0.01f && std::abs(state->pos[2] - 6.0f) < 0.01f;
  })) << "the server did not walk the player to the shop NPC";
  EXPECT_TRUE(Pump([] {
    MirelControlActor* self = MirelControlActor::Get();
    if (self == nullptr) return false;
    const engine::Vector3 at = self->sceneObject()->transform()->position();
    return std::hypot(at.x - 3.0f, at.z - 6.0f) < 1.0f;
  }, 3000)) << "the client's player never arrived";
}

}  // namespace
