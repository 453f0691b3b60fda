// A mannequin of the assembled client's land against the local servers, on
// the manual clock over loopback: the mannequin stands in the land as the
// server's actor, reaching it opens its popup with what it wears (nothing
// yet) and the owner's buttons, and the change button puts the player's
// worn blade on it, as the server keeps it.

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "core/play/PilotServerWalk.h"
#include "engine/ui/Button.h"
#include "features/privateland/ui/UIActorInfoPopup.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "tests/privateland/LandRoadTest.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldPrivateLandCrops.h"
#include "tools/devfield/DevFieldPrivateLandMannequins.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

using UI::PrivateLand::UIActorInfoPopup;

constexpr int kMannequin = 6;
constexpr int kWornBlade = 2103;  // the main road's character starts wearing it

// The land cap2 with a mannequin standing as actor 30201.
constexpr const char* kLandWithAMannequin = R"({
  "capsule": "cap2", "skin": 801, "level": 3, "mannequins": [807],
  "mannequinActor": {"actor": 30201, "type": 7},
  "objects": [{"id": 6, "key": 807, "itemKey": 8107, "tile": [4, 0, 4]}]})";

class PrivateLandMannequinRoadTest : public LandRoadTest {
 protected:
  PrivateLandMannequinRoadTest() : LandRoadTest(kLandWithAMannequin) {}
  // The character holds the mannequin it stands placed from.
  void Adjust(devfield::DevFieldScenario& s) override {
    devfield::DevItemCatalog::Kind kind;
    kind.key = 8107;
    kind.inven = devfield::DevItemCatalog::kHousing;
    s.items.kinds.push_back(kind);
    s.items.start.push_back({8107, 1, devfield::DevItemCatalog::kHousing});
  }
};

TEST_F(PrivateLandMannequinRoadTest, TheMannequinsPopupShowsItsPiecesAndTheChangeButtonDressesIt) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  PilotServerWalk walk;  // to cap1's portal to the land, as the server has the player
  ASSERT_TRUE(Pump([&] { return walk.To("cap2"); }));
  actors.SetNaviPosition(player, {18, 0, 10}, true);
  const std::int64_t mannequin = devfield::DevFieldPrivateLandCrops::kActorBase + kMannequin;
  ASSERT_TRUE(Pump([&] { return PrivateLandFace::Get().IsPrivateLandEnter() && actors.HasActor(mannequin); }))
      << "the land's mannequin never stood there";

  // What the player's arrival at the mannequin asks for.
  ASSERT_TRUE(PrivateLandFace::Get().ShowMannequinPopup(mannequin));
  ASSERT_TRUE(Pump([] { return UIActorInfoPopup::Get() != nullptr && UIActorInfoPopup::Get()->IsShow(); }))
      << "no mannequin popup";
  UIActorInfoPopup* popup = UIActorInfoPopup::Get();
  EXPECT_TRUE(popup->EquipItems().empty()) << "a new mannequin wears nothing";
  ASSERT_TRUE(popup->_changeEquipItemBtn->interactable()) << "the owner's land";

  ASSERT_TRUE(TapWhenFree(*popup->_changeEquipItemBtn)) << "the change button stayed covered";
  ASSERT_TRUE(Pump([&] { return popup->EquipItems().size() == 1u; })) << "the popup never showed the new piece";
  EXPECT_EQ(popup->EquipItems()[0].item().key(), kWornBlade);
  const std::optional<devfield::DevFieldCharacter> state = servers_.field().CharacterState(player);
  ASSERT_TRUE(state);
  const nlohmann::json& worn = state->features.at(devfield::DevFieldPrivateLandMannequins::kFeature);
  ASSERT_TRUE(worn.contains("6"));
  EXPECT_EQ(worn.at("6").size(), 1u);
}

}  // namespace
