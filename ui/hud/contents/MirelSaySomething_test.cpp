/*
 * Drives the help requests step by step with spawned actors and checks both the waiting list and
 * the text of the bubble over a player. The fixture supplies the bubble's template, the HUD menu
 * and the string behind the ask key, so that a request ends in a readable bubble. Each test sets
 * server states and positions first and then calls Update by hand, as no play scene does it here.
 */
#include "ui/hud/contents/MirelSaySomething.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UISpeechBubble.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

using target_test::kMonsterKey;
using target_test::kMonsterType;
using target_test::kPlayerKey;
using target_test::kPlayerType;
using UI::HUD::UISpeechBubble;

class MirelSaySomethingTest : public target_test::TargetTestBed {
 protected:
  void SetUp() override {
    TargetTestBed::SetUp();
    strings.texts = {{MirelSaySomething::kAskKey, "Help"}};
    self = SpawnSelf();
  }
  void AddTemplates() override {
    AddTemplate(std::string(UISpeechBubble::kTemplatePath) + ".template", "UISpeechBubble",
                [](engine::SceneObject& root) { UISpeechBubble::BuildTemplate(root); });
  }
  // Spawns another player at the given x and sets its server state, the value that IsDown reads.
  // The result may be null when the spawn fails.
  MirelActor* Player(std::int64_t id, float x, int state) {
    MirelActor* actor = SpawnOther(id, kPlayerKey, kPlayerType, 100, 100, "Bea", {x, 0, 0});
    if (actor) actor->PlayerData().SetServerActorState(state);
    return actor;
  }
  // Gives the text of the bubble open for this actor, or an empty string when there is none, so
  // one comparison covers both cases.
  static std::string BubbleOf(const MirelActor* actor) {
    UISpeechBubble* bubble = nullptr;
    return UISpeechBubble::TryGetOpenedUIById(UISpeechBubble::IdOf(*actor), bubble) ? bubble->_contents->text()
                                                                                      : std::string();
  }

  MirelHudMenu menu;
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  MirelControlActor* self = nullptr;
  MirelSaySomething say;
};

TEST_F(MirelSaySomethingTest, ADownedPlayerAsksOnceTheLocalPlayerComesWithinThirty) {
  MirelActor* downed = Player(50, 31.0f, ServerActorState::Groggy);
  ASSERT_NE(downed, nullptr);
  say.Update();
  ASSERT_EQ(say.lstPCDeadSay().size(), 1u);
  EXPECT_EQ(BubbleOf(downed), "");
  // The downed player stands at x 31, so moving to x 1 makes the distance exactly 30, the largest
  // that still asks.
  self->transform()->SetPosition({1.0f, 0.0f, 0.0f});
  say.Update();
  EXPECT_EQ(BubbleOf(downed), "Help");
  EXPECT_TRUE(say.lstPCDeadSay().empty());
  // One downing asks once.
  say.Update();
  EXPECT_TRUE(say.lstPCDeadSay().empty());
  // Up again and down again, it asks again.
  downed->PlayerData().SetServerActorState(ServerActorState::Idle);
  // This step sees the player up and so drops its id from the last step's list; without it the
  // next downing would look like the old one.
  say.Update();
  downed->PlayerData().SetServerActorState(ServerActorState::Dead);
  // The player joins and asks within this one step, as it is already near, which leaves the list
  // empty again.
  say.Update();
  EXPECT_TRUE(say.lstPCDeadSay().empty());
  EXPECT_EQ(BubbleOf(downed), "Help");
}

TEST_F(MirelSaySomethingTest, AnEntryThatGetsUpOrGoesLeavesWithoutAsking) {
  MirelActor* first = Player(50, 100.0f, ServerActorState::Dead);
  MirelActor* second = Player(51, 100.0f, ServerActorState::Groggy);
  say.Update();
  ASSERT_EQ(say.lstPCDeadSay().size(), 2u);
  first->PlayerData().SetServerActorState(ServerActorState::Idle);
  MirelActorManager::RemoveActor(second->InstanceID(), 0.0f, 0, 0);
  Frame();
  // Now only 1 away from the first player, so distance can't be what keeps it silent: it is up
  // again, and that removes its entry.
  self->transform()->SetPosition({99.0f, 0.0f, 0.0f});
  say.Update();
  EXPECT_TRUE(say.lstPCDeadSay().empty());
  EXPECT_EQ(BubbleOf(first), "");
}

TEST_F(MirelSaySomethingTest, OnlyOtherPlayersThatAreDownJoin) {
  // Dead and close by, but not of the player type, so it stays out.
  MirelActor* monster = SpawnOther(60, kMonsterKey, kMonsterType, 0, 100, "Wolf", {1, 0, 0});
  monster->PlayerData().SetServerActorState(ServerActorState::Dead);
  // Spawning would keep an entry that is already listed, yet it is not a downed state and adds
  // none.
  Player(61, 1.0f, ServerActorState::Spawning);
  Player(62, 1.0f, ServerActorState::Idle);
  // The local player is left out by address, even when dead.
  self->PlayerData().SetServerActorState(ServerActorState::Dead);
  say.Update();
  EXPECT_TRUE(say.lstPCDeadSay().empty());
}

}  // namespace
