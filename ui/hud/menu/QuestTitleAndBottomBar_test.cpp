/*
 * Tests the quest title, the floor title and the bottom distance bar through the nodes and the
 * menu that open them, with recording fakes in place of the quest, world map and content row
 * services. Titles are driven by stepping the presentation queue together with the frames, while
 * the bar is fed by publishing a move distance and running a frame. The fixture holds the texts,
 * rows and templates the cases share, and empties the static presentation queue after each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelActorStates.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/testing/RecordingWorld.h"
#include "world/portal/MirelPortalIdentifier.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/hud/menu/BottomClose.h"
#include "ui/hud/menu/BottomOpen.h"
#include "ui/hud/menu/FloorInformation.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/QuestTitle.h"
#include "ui/hud/menu/UIMessageBottom.h"
#include "ui/hud/menu/UIMessageFloorInformation.h"
#include "ui/hud/menu/UIMessageQuestTitle.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

using Shortcut::Message::QuestTitle;
using UI::Message::UIMessageBottom;
using UI::Message::UIMessageQuestTitle;

class QuestTitleAndBottomBarTest : public target_test::TargetTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // Only q1 and q2 have rows, so any other id exercises the missing row path.
    t.Add("GameQuestData", R"([{"quest_id": "q1", "quest_title": "title_q1"},
                               {"quest_id": "q2", "quest_title": "title_q2"}])");
  }
  void AddTemplates() override {
    AddTemplate(std::string(UIMessageQuestTitle::kTemplatePath) + ".template", "UIMessageQuestTitle",
                [](engine::SceneObject& root) { UIMessageQuestTitle::BuildTemplate(root); });
    AddTemplate(std::string(UI::Message::UIMessageFloorInformation::kTemplatePath) + ".template",
                "UIMessageFloorInformation",
                [](engine::SceneObject& root) { UI::Message::UIMessageFloorInformation::BuildTemplate(root); });
    AddTemplate(std::string(UIMessageBottom::kTemplatePath) + ".template", "UIMessageBottom",
                [](engine::SceneObject& root) { UIMessageBottom::BuildTemplate(root); });
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    // The menu is made after the base is set up and, in TearDown, released before the base is
    // taken down, so it lives entirely inside the test bed's world.
    menu = std::make_unique<MirelHudMenu>();
    strings.texts = {{"title_q1", "The Wolf Den"}, {"title_q2", "Herbs"}, {"comn_automove", "{0} m to go"},
                     {"move_quick", "Quick"}, {"UI_floorInfo", "{0}F"}};
    quests.formattedQuestPrefix = "* ";
    // Distances come in hundredths of a metre: 1000 here is read back by the bar as 10 metres.
    rows.values = {{UIMessageBottom::kInvisibleDistanceValueId, 1000}};
  }
  void TearDown() override {
    // The queue is static and outlives the fixture, so a presentation left in it would leak into
    // the next case.
    MirelEventSequanceManager::Clear();
    menu.reset();
    TargetTestBed::TearDown();
  }
  // The presentation queue and the frames advance together.
  void Advance(double seconds) {
    // Adding a half rounds to the nearest step: 0.6 / 0.1 can come out just under 6 in floating
    // point, and plain truncation would then run five steps.
    const int steps = static_cast<int>(seconds / 0.1 + 0.5);
    for (int i = 0; i < steps; ++i) {
      MirelEventSequanceManager::ManualUpdate(0.1f);
      frames.StepSeconds(0.1);
    }
  }
  // Returns a marker text when no view is open, so one comparison checks both that the title is
  // open and what it says.
  static std::string TitleShown() {
    UIMessageQuestTitle* view = UIMessageQuestTitle::Get();
    return view && UIMessageQuestTitle::IsOpened() ? view->_titleText->text() : std::string("(closed)");
  }

  // Each fake is declared before the scoped face that points to it, so it is destroyed after that
  // face.
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  std::unique_ptr<MirelHudMenu> menu;
};

TEST_F(QuestTitleAndBottomBarTest, AQuestTitleShowsAfterItsDelayAndEndsItsPresentation) {
  QuestTitle::Get()->Set("q1").Open().Execute();
  ASSERT_EQ(MirelEventSequanceManager::Entries().size(), 1u);
  // The presentation is queued at once, but its view opens only when the half-second delay has run
  // out.
  EXPECT_EQ(TitleShown(), "(closed)");
  Advance(0.6);
  EXPECT_EQ(TitleShown(), "* The Wolf Den");
  EXPECT_EQ(platform.played.back(), UIMessageQuestTitle::kAcceptSound);
  // The first 0.6 seconds passed the 0.5 second delay, and 2.6 more pass the 2.5 seconds of
  // showing, so both the view and the queue entry must be gone.
  Advance(2.6);
  EXPECT_EQ(TitleShown(), "(closed)");
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
}

TEST_F(QuestTitleAndBottomBarTest, ASecondTitleReplacesTheQueuedOneAndAMissingRowShowsTheMissingText) {
  QuestTitle::Get()->Set("q1").Open().Execute();
  QuestTitle::Get()->Set("q2").Open().Execute();
  // Two titles were asked for before any time passed, yet one entry remains, and it is the later
  // one.
  EXPECT_EQ(MirelEventSequanceManager::Entries().size(), 1u);
  Advance(0.6);
  EXPECT_EQ(TitleShown(), "* Herbs");
  QuestTitle::Get()->Close().Execute();
  EXPECT_EQ(TitleShown(), "(closed)");
  // Only about 0.1 of the 2.5 seconds of q2 has run, so the queue is emptied to give the next
  // title a fresh start.
  MirelEventSequanceManager::Clear();
  QuestTitle::Get()->Set("nope").Open().Execute();
  Advance(0.6);
  // The quest prefix is still put in front when the title text is missing.
  EXPECT_EQ(TitleShown(), "* W!");
}

TEST_F(QuestTitleAndBottomBarTest, TheFloorTitleOpensAfterASecondAsAMapTitle) {
  using Shortcut::Message::FloorInformation;
  using UI::Message::UIMessageFloorInformation;
  FloorInformation::Get()->Field(3).Open().Execute();
  Advance(0.5);
  // Unlike the quest title, which is queued as soon as its node runs, the floor title is not in
  // the queue yet after half a second. At 1.2 seconds in total it must be open.
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
  Advance(0.7);
  ASSERT_TRUE(UIMessageFloorInformation::IsOpened());
  // Without a tower row the tower's name is empty.
  EXPECT_EQ(UIMessageFloorInformation::Get()->_richTextLabelFloor->text(), " 3F");
  FloorInformation::Get()->Close().Execute();
  Advance(1.2);
  EXPECT_FALSE(UIMessageFloorInformation::IsOpened());
}

TEST_F(QuestTitleAndBottomBarTest, TheBottomBarShowsTheDistanceLeftAndHidesNearTheTarget) {
  SpawnSelf();
  menu->OpenBottomMessage(false);
  UIMessageBottom* bar = UIMessageBottom::Get();
  ASSERT_NE(bar, nullptr);
  // Opening the bar subscribes it to the move target; the end of this case checks that closing it
  // leaves no subscriber behind.
  EXPECT_EQ(worldMap.moveTargetSubscribers.size(), 1u);
  EXPECT_EQ(bar->InvisibleDistance(), 10);
  // 15000 is 150 metres, beyond the 10 metre limit, so the bar stays active. The later 500 is 5
  // metres, inside the limit, so the bar turns inactive although its text is still updated.
  worldMap.PublishMoveTarget(15000);
  Frame();
  EXPECT_EQ(bar->_messageText->text(), "150 m to go");
  EXPECT_EQ(bar->isActive(), std::optional<bool>(true));
  EXPECT_FALSE(bar->_quickMoveButton->sceneObject()->activeSelf());
  // The quick move button follows this status and not the distance, so it appears even while the
  // bar itself is hiding.
  quests.fastBtnStatus = 1;
  worldMap.PublishMoveTarget(500);
  Frame();
  EXPECT_EQ(bar->_messageText->text(), "5 m to go");
  EXPECT_EQ(bar->isActive(), std::optional<bool>(false));
  EXPECT_TRUE(bar->_quickMoveButton->sceneObject()->activeSelf());
  // Going inactive fades the bar instead of closing it: after half a second its alpha is 0, and it
  // stays open until the menu closes it.
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(bar->_canvasGroup->alpha(), 0.0f);
  bar->_quickMoveButton->onClick.Invoke();
  EXPECT_TRUE(quests.Has("ShowTeleportMovePopup()"));
  menu->CloseBottomMessage();
  EXPECT_FALSE(UIMessageBottom::IsOpened());
  EXPECT_TRUE(worldMap.moveTargetSubscribers.empty());
}

TEST_F(QuestTitleAndBottomBarTest, MovingByHandClosesTheBottomBar) {
  MirelControlActor* self = SpawnSelf();
  menu->OpenBottomMessage(false);
  ASSERT_TRUE(UIMessageBottom::IsOpened());
  // Raises the actor's own event in place of real input; the bar must be closed once the next
  // frame has run.
  self->OnMoveAheadEvent.Invoke();
  Frame();
  EXPECT_FALSE(UIMessageBottom::IsOpened());
}

// In flight through a portal the bar counts what is left to the landing
// point and the walk after it: the server's distance from before the jump
// less the way between the two portals.
TEST_F(QuestTitleAndBottomBarTest, InFlightTheBottomBarCountsTheFlightAndTheWalkAfterIt) {
  MirelActorStates states;
  RecordingConnector connector;  // the player's flight asks for the relay start
  ScopedFace<ConnectorFace> connectorFace{&connector};
  MirelControlActor* self = SpawnSelf();
  menu->OpenBottomMessage(false);
  UIMessageBottom* bar = UIMessageBottom::Get();
  ASSERT_NE(bar, nullptr);
  worldMap.PublishMoveTarget(30000);
  Frame();
  ASSERT_EQ(bar->_messageText->text(), "300 m to go");
  // The portal stands at x = 6 and its landing point at x = 106, which gives the 100 metres taken
  // off the server's distance.
  engine::SceneObject* object = engine::SceneObject::Create("portal");
  object->transform()->SetPosition({6, 0, 0});
  auto* portal = object->AddComponent<MirelPortalIdentifier>();
  portal->capsuleUid = "cap1";
  portal->destCapsuleUid = "cap2";
  portal->destPortalIndex = PORTAL02_2;
  MirelPortalIdent landing;
  landing.Position = {106, 0, 0};
  // The destination has no scene object here. It is known only through this entry, whose key must
  // match the capsule uid and portal index set on the portal.
  world.portalIdents[{"cap2", PORTAL02_2}] = landing;
  self->DoJump(engine::Ref<engine::Component>(portal), {6, 0, 0}, nullptr);
  ASSERT_TRUE(self->IsJumpState());
  // The same distance is published again during the jump, so the change in the text can come only
  // from the flight.
  worldMap.PublishMoveTarget(30000);
  Frame();
  const int meters = std::stoi(bar->_messageText->text());
  EXPECT_GE(meters, 200) << "300 m less the 100 m between the portals, and the flight";
  // The walk after landing is 300 - 100 = 200 metres, and the upper bound leaves 6 more for what
  // remains of the flight.
  EXPECT_LE(meters, 206);
}

TEST_F(QuestTitleAndBottomBarTest, WithoutAPlayerTheBottomBarUpdatesNothing) {
  menu->OpenBottomMessage(false);
  UIMessageBottom* bar = UIMessageBottom::Get();
  ASSERT_NE(bar, nullptr);
  worldMap.PublishMoveTarget(15000);
  Frame();
  // The bar opens without a player, but the published distance never reaches its text.
  EXPECT_EQ(bar->_messageText->text(), "");
}

TEST_F(QuestTitleAndBottomBarTest, DuringAutoMoveTheBottomBarOpensUnderTheShownWorldMapPanel) {
  SpawnSelf();
  engine::SceneObject* panel = engine::SceneObject::CreateWith<engine::RectTransform>("UIWorldmapPanel");
  worldMap.shownWorldmapPanel = panel->transform();
  menu->OpenBottomMessage(true);
  ASSERT_NE(UIMessageBottom::Get(), nullptr);
  EXPECT_TRUE(UIMessageBottom::Get()->transform()->IsChildOf(panel->transform()));
  // The bar is closed first so that the second opening has to choose its parent anew.
  menu->CloseBottomMessage();
  // With the panel hidden the bar opens in its own layer.
  worldMap.shownWorldmapPanel = nullptr;
  menu->OpenBottomMessage(true);
  ASSERT_NE(UIMessageBottom::Get(), nullptr);
  EXPECT_FALSE(UIMessageBottom::Get()->transform()->IsChildOf(panel->transform()));
}

}  // namespace
