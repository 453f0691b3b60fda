/*
 * Checks the PK item-count messages through the layer's public calls and its message list, with
 * the clock and the sprite loads under the test's control. Each test shows messages over a spawned
 * player or the local actor, then reads texts, durations and icons, in some cases after running
 * frames by hand. Sprite loads stay pending until a test completes them, so an icon can be made to
 * arrive late.
 */
#include "core/MirelClock.h"
#include "ui/hud/field/UICharacterShowPKMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/MirelControlActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "engine/camera/Screen.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingAssets.h"
#include "ui/hud/field/UIPKAttribute.h"
#include "actor/MirelActor.h"

namespace {

using actortest::kPlayerKey;
using actortest::kPlayerType;

class UICharacterShowPKMessageTest : public actortest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    UICharacterShowPKMessage::RegisterTemplates();
    engine::SceneObject* layer = engine::SceneObject::Create("pkLayer");
    messages = layer->AddComponent<UICharacterShowPKMessage>();
    self = SpawnSelf();
    // The x of 0.25 comes back in the placement test as a quarter of the screen width; the y of
    // 1.0 does not, since the layer sets its own height.
    thief = SpawnOther(20, kPlayerKey, kPlayerType, engine::Vector3(0.25f, 1.0f, 0.5f));
    thief->Model().SetLoadedBaseModel(true);
  }

  // Stands in for the play scene: the driver steps the engine, then the layer's step is called by
  // hand, because the layer overrides no update of its own.
  void Frame() {
    driver.Step();
    messages->UpdateShowMessage();
  }

  UICharacterShowPKMessage* messages = nullptr;
  void TearDown() override {
    // SetUp registers the templates anew for each test, so they are cleared here before the base
    // fixture is torn down.
    engine::TemplateRegistry::Clear();
    ActorTest::TearDown();
  }

  MirelControlActor* self = nullptr;
  MirelActor* thief = nullptr;
  // Must be declared before assetsFace: members are destroyed in reverse order, so the scoped face
  // goes before the recorder it points to.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
};

TEST_F(UICharacterShowPKMessageTest, TheGainerSeesPlusAndTheLoserMinusWithTheItemsIcon) {
  messages->ShowPKMessage(thief, 3, ShowPKMessageType::PK_Kill, "UI/Item/ring");
  messages->ShowPKMessage(self, 3, ShowPKMessageType::PK_Died, "");
  ASSERT_EQ(messages->MessageList().size(), 2u);
  UIPKAttribute* gained = messages->MessageList()[0].message.Get();
  UIPKAttribute* lost = messages->MessageList()[1].message.Get();
  EXPECT_EQ(gained->PkText()->text(), "+3");
  EXPECT_EQ(lost->PkText()->text(), "-3");
  EXPECT_EQ(messages->MessageList()[1].type, ShowPKMessageType::PK_Died);
  // An empty icon name hides the icon image; the other loads "<name>.png".
  EXPECT_FALSE(lost->IconImage()->sceneObject()->activeSelf());
  // Exactly one pending path also proves that the empty icon name started no load.
  ASSERT_EQ(assets.PendingPaths(), std::vector<std::string>{"UI/Item/ring.png"});
  assets.CompleteAll();
  EXPECT_TRUE(gained->IconBack()->activeSelf());
  EXPECT_EQ(gained->IconImage()->sprite()->name(), "UI/Item/ring.png");
}

TEST_F(UICharacterShowPKMessageTest, MessagesOverOneActorQueueAThirdOfASecondApartUntilThreeAreListed) {
  messages->ShowPKMessage(thief, 1, ShowPKMessageType::PK_Kill, "");
  driver.AdvanceClock(0.1);
  // No frame runs between the calls, so the list still holds the durations each message was given
  // when it was shown.
  MirelClock::SetRealtimeSinceStartup(MirelClock::RealtimeSinceStartup() + 0.1f);
  messages->ShowPKMessage(thief, 2, ShowPKMessageType::PK_Kill, "");
  MirelClock::SetRealtimeSinceStartup(MirelClock::RealtimeSinceStartup() + 0.1f);
  messages->ShowPKMessage(thief, 3, ShowPKMessageType::PK_Kill, "");
  MirelClock::SetRealtimeSinceStartup(MirelClock::RealtimeSinceStartup() + 0.1f);
  messages->ShowPKMessage(thief, 4, ShowPKMessageType::PK_Kill, "");
  const auto& list = messages->MessageList();
  ASSERT_EQ(list.size(), 4u);
  // The second and third wait 0.3 s and 0.6 s behind the first; with three listed, the fourth
  // starts again at 0. Each hides one second after its own start.
  const float expected[] = {0.0f, 0.3f, 0.6f, 0.0f};
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(list[i].showDuration, expected[i], 1e-5f);
    EXPECT_NEAR(list[i].hideDuration, expected[i] + 1.0f, 1e-5f);
  }
}

TEST_F(UICharacterShowPKMessageTest, AShownMessageStandsOverItsActorOnScreenFadesAndReturnsToThePool) {
  messages->ShowPKMessage(thief, 5, ShowPKMessageType::PK_Kill, "");
  UIPKAttribute* message = messages->MessageList()[0].message.Get();
  driver.SetFrameDelta(0.1);
  Frame();
  ASSERT_TRUE(message->sceneObject()->activeSelf());
  // The play camera's viewport point (the doubles' camera passes it
  // through), in screen pixels, raised by 20 and with the height set to 0.2.
  const engine::Vector3 at = message->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 0.25f * static_cast<float>(engine::Screen::width()));
  EXPECT_FLOAT_EQ(at.y, 0.2f * static_cast<float>(engine::Screen::height()) + UICharacterShowPKMessage::kRaise);
  EXPECT_FLOAT_EQ(at.z, 0.0f);
  for (int i = 0; i < 5; ++i) Frame();
  // 0.4 s left: alpha 0.6.
  EXPECT_NEAR(message->PkText()->color().a, 0.6f, 1e-4f);
  // Ten frames of 0.1 s have now run, which uses up the message's full second. The object outlives
  // its list entry, so the pointer can still be read: hidden, emptied and back under the layer.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(messages->MessageList().empty());
  EXPECT_FALSE(message->sceneObject()->activeSelf());
  EXPECT_EQ(message->PkText()->text(), "");
  EXPECT_EQ(message->transform()->parent(), messages->transform());
}

TEST_F(UICharacterShowPKMessageTest, EveryListedMessageAdvancesOnceAFrameWhenAnEarlierOneLeaves) {
  messages->ShowPKMessage(thief, 1, ShowPKMessageType::PK_Kill, "");
  messages->ShowPKMessage(self, 1, ShowPKMessageType::PK_Died, "");
  driver.SetFrameDelta(0.25);
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_EQ(messages->MessageList().size(), 2u);
  // Three frames of 0.25 s have passed and the fourth removes one message. The one that stays must
  // lose exactly 0.25: a step that skipped it would leave the value at before, and one that ran
  // twice would take 0.5.
  const float before = messages->MessageList().back().hideDuration;
  Frame();
  ASSERT_EQ(messages->MessageList().size(), 1u);
  EXPECT_NEAR(messages->MessageList()[0].hideDuration, before - 0.25f, 1e-5f);
}

TEST_F(UICharacterShowPKMessageTest, ABurstIsCappedByRetiringTheOldestMessage) {
  // With a cap of 32 this shows 36 messages, "+0" to "+35". The first four are retired, so the
  // front of the list is "+4".
  for (std::size_t i = 0; i < UICharacterShowPKMessage::kMaxShown + 4; ++i)
    messages->ShowPKMessage(thief, static_cast<int>(i), ShowPKMessageType::PK_Kill, "");
  ASSERT_EQ(messages->MessageList().size(), UICharacterShowPKMessage::kMaxShown);
  EXPECT_EQ(messages->MessageList().front().message->PkText()->text(), "+4");
}

TEST_F(UICharacterShowPKMessageTest, AnIconThatArrivesForAGoneOrAlreadyIconedMessageIsReleased) {
  messages->ShowPKMessage(thief, 1, ShowPKMessageType::PK_Kill, "UI/Item/ring");
  messages->ShowPKMessage(self, 1, ShowPKMessageType::PK_Died, "UI/Item/gem");
  UIPKAttribute* kept = messages->MessageList()[1].message.Get();
  // A second icon asked for the same message while the first is on the way.
  kept->SetIcon("UI/Item/coin");
  engine::Object::DestroyImmediate(messages->MessageList()[0].message->sceneObject());
  // The loads finish in the order they were asked for: the ring finds its message destroyed, the
  // gem is set, and the coin finds an icon already there. The first icon to arrive stays.
  assets.CompleteAll();
  EXPECT_EQ(kept->IconImage()->sprite()->name(), "UI/Item/gem.png");
  EXPECT_EQ(assets.released, (std::vector<std::string>{"UI/Item/ring.png", "UI/Item/coin.png"}));
}

}  // namespace
