// The maze information screen's servant conditions: a scrolling list with
// one row per condition of the floor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/dungeons/maze/InstantMazeClasses.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoConditionItem.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The floor's row names ten condition keys, 1 to 9 and 99, and key 99 has no condition row. Nine
// is therefore both the expected list size and the key of the last row.
constexpr int kConditions = 9;

class InstantMazeConditionsTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
    InstantMazeClasses::AddDataObserverClasses(*registry);
    Core::DataObserver::DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
    // The items differ only in key and icon: 501 has a path that loads, 502 the word NULL, 503 an
    // empty text, and 504 a path the ticket test marks as missing.
    tables
        .Add("GameInstantTableData", R"([{"Index": 4001, "DungeonType": 4, "DungeonLevel": 1, "dungeonGroup": 401,
                                          "summonConditionArray": [1, 2, 3, 4, 5, 6, 7, 8, 9, 99]}])")
        .Add("GameInstantSummonConditionData", R"([
          {"key": 1, "conditionType": "smLv_high", "conditionValue01": 1},
          {"key": 2, "conditionType": "smLv_high", "conditionValue01": 2},
          {"key": 3, "conditionType": "smLv_high", "conditionValue01": 3},
          {"key": 4, "conditionType": "smLv_high", "conditionValue01": 4},
          {"key": 5, "conditionType": "smLv_high", "conditionValue01": 5},
          {"key": 6, "conditionType": "smLv_high", "conditionValue01": 6},
          {"key": 7, "conditionType": "smLv_high", "conditionValue01": 7},
          {"key": 8, "conditionType": "smLv_high", "conditionValue01": 8},
          {"key": 9, "conditionType": "smLv_high", "conditionValue01": 9}])")
        .Add("GameItemData", R"([{"Key": 501, "icon": "UI/Icon/ticket501"}, {"Key": 502, "icon": "NULL"},
                                 {"Key": 503, "icon": ""}, {"Key": 504, "icon": "UI/Icon/missing"}])")
        .Open();
    info = UIInstantMazeInfo::Build(canvas->transform());
    info->OnShow({});
    // Borrowed from the screen: once a test destroys info, this pointer must not be used.
    summons = info->_uiviewCombatSummonInfo.Get();
  }
  void TearDown() override {
    // A test that destroys the screen itself must set info to null, or this would destroy it a
    // second time.
    if (info) engine::SceneObject::Destroy(info->sceneObject());
    // The step lets the destruction run while the tables and recording services, members of this
    // fixture, still exist.
    frames.Step();
    // The item rows read from this fixture's tables stay in the row cache;
    // a later test of the program would find them.
    GameItemData::CachedData.clear();
    Core::DataObserver::DataObserverRegistry::Install(std::make_shared<Core::DataObserver::DataObserverRegistry>());
    Core::DataObserver::DataObserver::Reset();
    Core::DataObserver::DataObserverRegistry::Install(nullptr);
    WidgetsTestBed::TearDown();
  }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // The scoped face is declared after the recorder it points to. Members are destroyed in reverse
  // order, so the face goes first and does not outlive its recorder.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  UIInstantMazeInfo* info = nullptr;
  UIInstantMazeInfoCombatSummonInfo* summons = nullptr;
};

TEST_F(InstantMazeConditionsTest, EveryConditionOfTheFloorHasARowAsTheListScrolls) {
  ASSERT_NE(summons, nullptr);
  // The screen shows its floor once the floor list came.
  info->_rootObject->SetActive(true);
  summons->SetData(4001);
  frames.Step();
  ASSERT_EQ(summons->ConditionList().size(), static_cast<std::size_t>(kConditions)) << "a key without a row is skipped";
  ASSERT_NE(summons->_conditionScrollView, nullptr);
  UIInstantMazeInfoCombatSummonInfoConditionItem* first = summons->ConditionCell(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Condition()->key, 1);
  EXPECT_TRUE(first->_inactiveObject->activeSelf()) << "no servant chosen: the condition is not met";
  EXPECT_FALSE(first->_activeObject->activeSelf());
  // The last position is 9 - 1 = 8; its cell is asked for only after the scroll and two frames, as
  // a row outside the view need not have a cell.
  summons->_conditionScrollView->SetContentsPosition(kConditions - 1);
  frames.Step(2);
  UIInstantMazeInfoCombatSummonInfoConditionItem* last = summons->ConditionCell(kConditions - 1);
  ASSERT_NE(last, nullptr) << "the conditions past the first rows are reachable";
  EXPECT_EQ(last->Condition()->key, kConditions);
}

// Without the information screen or the maze panel, choosing a servant
// shows the view's own parent for the servant panel.
TEST_F(InstantMazeConditionsTest, WithoutTheMazeScreensTheViewsOwnParentHoldsTheServantPanel) {
  // DestroyImmediate takes the screen away without a frame step, so Get already returns null on
  // the check below.
  engine::Object::DestroyImmediate(info->sceneObject());
  info = nullptr;
  ASSERT_EQ(UIInstantMazeInfo::Get(), nullptr);
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("Holder", canvas->transform());
  // Hidden first, so that the active state checked below can only come from the click.
  holder->SetActive(false);
  UIInstantMazeInfoCombatSummonInfo* alone = UIInstantMazeInfoCombatSummonInfo::Build(holder->transform());
  alone->OnClickGoToSelectSummon(1);
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_TRUE(servants.Has("OpenServantManagement(Holder)")) << ::testing::PrintToString(servants.calls);
  engine::Object::DestroyImmediate(holder);
}

// The servant panel opens under the information screen's sub-content; once
// it shows, the maze screens hide, and they show again when it closes.
TEST_F(InstantMazeConditionsTest, TheServantPanelOpensUnderTheSubContentAndHidesTheScreensWhileOpen) {
  engine::SceneObject* sub = info->_subContentObject.Get();
  ASSERT_NE(sub, nullptr);
  sub->SetActive(false);
  summons->OnClickGoToSelectSummon(2);
  EXPECT_TRUE(sub->activeSelf());
  EXPECT_TRUE(servants.Has("OpenServantManagement(" + sub->name() + ")")) << ::testing::PrintToString(servants.calls);
  // The recorder keeps the two callbacks instead of opening a panel, and the test plays the
  // panel's part by calling them: opened hides the background, closed shows it again.
  ASSERT_TRUE(servants.servantManagementOpened);
  ASSERT_TRUE(servants.servantManagementClosed);
  EXPECT_TRUE(info->_backgroundObject->activeSelf()) << "the screens hide only once the panel shows";
  servants.servantManagementOpened();
  EXPECT_FALSE(info->_backgroundObject->activeSelf());
  servants.servantManagementClosed();
  EXPECT_TRUE(info->_backgroundObject->activeSelf());
  // A view gone before the panel closes takes no call.
  summons->OnClickGoToSelectSummon(0);
  // The callback is copied out because it is called after the screen is gone. Nothing is expected
  // of the call except that it returns without touching the destroyed view.
  auto closed = servants.servantManagementClosed;
  engine::Object::DestroyImmediate(info->sceneObject());
  info = nullptr;
  closed();
}

// The screen's ticket icon is drawn as a selection card draws its own: key
// 0 hides it, an item without a usable icon or the path already shown
// leaves it, a missing sprite hides it.
TEST_F(InstantMazeConditionsTest, TheTicketIconIsDrawnAsTheSelectionCardDrawsIt) {
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  // The recorder's entry carries the .png ending, while the item's icon path has none.
  assets.missing.insert("UI/Icon/missing.png");
  engine::Image* image = info->_ticketIconImage.Get();
  ASSERT_NE(image, nullptr);
  // Carries the path last drawn from one call to the next. ShowTicketIcon compares against it and
  // updates it, so the caller must keep one string per image.
  std::string shown;
  UIDungeonSelectItem::ShowTicketIcon(image, 501, shown);
  EXPECT_EQ(shown, "UI/Icon/ticket501");
  EXPECT_TRUE(image->sceneObject()->activeSelf());
  ASSERT_NE(image->sprite(), nullptr);
  struct Case {
    const char* what;
    int key;
  };
  // None of these may change the path, hide the image or load again. 999 has no item row; 502 and
  // 503 have rows whose icon cannot be used.
  const Case kept[] = {{"the same path again", 501}, {"an unknown item", 999}, {"an icon named null", 502},
                       {"an empty icon", 503}};
  for (const Case& c : kept) {
    UIDungeonSelectItem::ShowTicketIcon(image, c.key, shown);
    EXPECT_EQ(shown, "UI/Icon/ticket501") << c.what;
    EXPECT_TRUE(image->sceneObject()->activeSelf()) << c.what;
  }
  EXPECT_EQ(assets.syncLoads.size(), 1u) << "one load for the one icon shown";
  UIDungeonSelectItem::ShowTicketIcon(image, 504, shown);
  EXPECT_FALSE(image->sceneObject()->activeSelf()) << "no sprite";
  // This shows again only if the failed draw of 504 did not leave 501's path in the string,
  // because a path already shown is left as it is and the image would stay hidden.
  UIDungeonSelectItem::ShowTicketIcon(image, 501, shown);
  EXPECT_TRUE(image->sceneObject()->activeSelf());
  UIDungeonSelectItem::ShowTicketIcon(image, 0, shown);
  EXPECT_FALSE(image->sceneObject()->activeSelf()) << "no ticket";
}

TEST_F(InstantMazeConditionsTest, TheScreenGivesItsTicketIconBackWhenItGoes) {
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::Image* image = info->_ticketIconImage.Get();
  ASSERT_NE(image, nullptr);
  std::string shown;
  UIDungeonSelectItem::ShowTicketIcon(image, 501, shown);
  ASSERT_NE(image->sprite(), nullptr);
  // The name is copied before the screen goes, since neither the image nor its sprite may be read
  // afterwards.
  const std::string icon = image->sprite()->name();
  engine::SceneObject::Destroy(info->sceneObject());
  info = nullptr;
  frames.Step();
  // The whole list is compared, so a second release of the same icon would fail as well as none.
  EXPECT_EQ(assets.released, std::vector<std::string>{icon});
}

}  // namespace
