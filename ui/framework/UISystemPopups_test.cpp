/*
 * Checks UISystemPopups through the state its calls leave behind in the views and managers. The
 * first fixture packs UI templates and brings up the view manager, so popups really open and their
 * texts, colours and tweens can be read while frames are stepped by hand. The second group runs on
 * the plain engine fixture, where the sequence queue is inspected directly and a message box stays
 * in the popup manager's preload queue. Those queues are static and shared by the tests, which is
 * why the tests clear them around their own use.
 */
#include "ui/framework/UISystemPopups.h"

#include <gtest/gtest.h>

#include "data/strings/GameStringData.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/FontAsset.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/RichTextFontFallbackManager.h"
#include "ui/framework/UIBattlePowerPopup.h"
#include "ui/framework/UIStatDetails.h"
#include "ui/framework/UIViewStat.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "ui/framework/UIViewState.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/testing/UITestBed.h"

namespace system_popups_test {

// An open view that refreshes its contents after a reconnect.
class UIRefreshingView : public Core::UI::BaseUIView<UIRefreshingView>, public Core::UI::IRefreshLayerUIContents {
 public:
  // The path must equal the name the fixture packs in SetUp, less the ".template" ending, or the
  // view has no template to open from.
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Test/UIRefreshingView", .Layer = Core::UI::Layer::Contents};
  }
  // Counts the calls, so a test can tell one refresh from none or from several.
  void OnRefresh() override { ++refreshed; }
  int refreshed = 0;
};

// Runs the framework against a packed set of three templates: the refreshing test view, the battle
// power popup and the stat details.
class UISystemViews : public ui_test::UITestBed {
 protected:
  // The templates are added after the base set-up and before Pack, and the view manager is asked
  // for last. The assertion stops a test early if there is no manager to open views with.
  void SetUp() override {
    UITestBed::SetUp();
    AddComponentTemplate<UIRefreshingView>("GUI/Templates/Test/UIRefreshingView.template", "UIRefreshingView");
    AddTemplate("GUI/Templates/Common/UIBattlePowerPopup.template", "UIBattlePowerPopup",
                [](engine::SceneObject& root) { UI::Common::UIBattlePowerPopup::BuildTemplate(root); });
    AddTemplate("GUI/Templates/Common/StatDetails/UIStatDetails.template", "UIStatDetails",
                [](engine::SceneObject& root) { UI::Common::StateDetails::UIStatDetails::BuildTemplate(root); });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  void TearDown() override {
    // The prologue flag is static and would outlive the fixture, so a test that failed halfway
    // could pass it on to the next one.
    UI::Util::UIViewState::SetIsProloguePlaying(false);
    UITestBed::TearDown();
  }
  // As a member it is constructed before SetUp runs, so its view types are already registered when
  // the templates are packed.
  UISystemPopups framework;
  // The views' sounds.
  RecordingPlatform platform;
  // Declared after the platform it points to, so it is destroyed first and the face never refers
  // to a dead recorder.
  ScopedFace<PlatformFace> platformFace{&platform};
};

// The count of 1 at the end belongs to the second call alone, since the view did not exist during
// the first.
TEST_F(UISystemViews, LayeredContentsRefreshOnTheOpenViewsThatAskForIt) {
  framework.RefreshLayeredContents();  // nothing open: nothing to refresh
  UIRefreshingView* view = UIRefreshingView::OpenAndGet();
  ASSERT_NE(view, nullptr);
  framework.RefreshLayeredContents();
  EXPECT_EQ(view->refreshed, 1);
}

TEST_F(UISystemViews, ThePrologueFlagIsTheViewStates) {
  framework.SetProloguePlaying(true);
  EXPECT_TRUE(UI::Util::UIViewState::IsProloguePlaying());
  framework.SetProloguePlaying(false);
  EXPECT_FALSE(UI::Util::UIViewState::IsProloguePlaying());
}

TEST_F(UISystemViews, ABattlePowerChangeOpensThePopupAndClosingClosesEveryOne) {
  KVNF::PCControlBattlePower power;
  power.set_battle_power(1500);
  power.set_diff(300);
  framework.ShowUserBattlePower(power);
  EXPECT_TRUE(UI::Common::UIBattlePowerPopup::IsOpened());
  framework.CloseBattlePowerPopups();
  EXPECT_FALSE(UI::Common::UIBattlePowerPopup::IsOpened());
  // Showing the servant's power after the close proves that closing does not keep the popup from
  // opening again.
  KVNF::PCControlSmBattlePower servant;
  servant.set_battle_power(900);
  servant.set_diff(-100);
  framework.ShowServantBattlePower(servant);
  EXPECT_TRUE(UI::Common::UIBattlePowerPopup::IsOpened());
}

// The old value is the new one minus the change: 3000 - (-1200) = 4200. The display therefore
// starts just below 4200, falls to 3000, rests there for the end delay and then closes.
TEST_F(UISystemViews, ADropInBattlePowerShowsTheDownArrowAndCountsDownBeforeClosing) {
  KVNF::PCControlBattlePower power;
  power.set_battle_power(3000);
  power.set_diff(-1200);
  framework.ShowUserBattlePower(power);
  UI::Common::UIBattlePowerPopup* popup = UI::Common::UIBattlePowerPopup::Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->_effect->activeSelf());
  EXPECT_FALSE(popup->_arrowUp->activeSelf());
  EXPECT_TRUE(popup->_arrowDown->activeSelf());
  EXPECT_FALSE(popup->_nameText->sceneObject()->activeSelf()) << "the player's own form shows no name";
  // The change is shown as a magnitude with a thousands separator; the direction is told by the
  // arrow and by the colour, entry 1 for a drop.
  EXPECT_EQ(popup->_diffText->text(), "1,200");
  EXPECT_EQ(popup->_diffText->color(), popup->_diffColor->colors[1]);
  // The count runs down from the old value (one frame already counted).
  const auto shown = [popup] {
    // The separators have to go before parsing, because std::stoi stops at the first comma and
    // would read "4,180" as 4.
    std::string digits;
    for (char c : popup->_battlePowerText->text())
      if (c != ',') digits += c;
    return std::stoi(digits);
  };
  const int first = shown();
  EXPECT_LT(first, 4200);
  EXPECT_GT(first, 4000);
  // Partway through the count: below the first reading, but not yet at the final value.
  frames.StepSeconds(0.35);
  EXPECT_LT(shown(), first);
  EXPECT_GT(shown(), 3000);
  // About 0.8 seconds have now been stepped since the first reading, enough for the count to reach
  // its exact end value.
  frames.StepSeconds(0.45);
  EXPECT_EQ(popup->_battlePowerText->text(), "3,000");
  EXPECT_TRUE(UI::Common::UIBattlePowerPopup::IsOpened()) << "the end delay holds it";
  // Stepping past the end delay lets the popup close by itself, with no call from the framework.
  frames.StepSeconds(1.1);
  EXPECT_FALSE(UI::Common::UIBattlePowerPopup::IsOpened());
}

// A rise pops the box in with its scale tween; a drop shows it at rest.
TEST_F(UISystemViews, ARiseInBattlePowerPopsTheBoxInAndADropDoesNot) {
  KVNF::PCControlBattlePower power;
  power.set_battle_power(1500);
  power.set_diff(300);
  framework.ShowUserBattlePower(power);
  UI::Common::UIBattlePowerPopup* popup = UI::Common::UIBattlePowerPopup::Get();
  ASSERT_NE(popup, nullptr);
  engine::Transform* box = popup->_root->transform();
  // The tween has to run for a frame before the enlarged scale can be seen; 0.4 seconds later the
  // box is back at exactly 1.
  frames.Step();
  EXPECT_GT(box->localScale().x, 1.0f);
  frames.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(box->localScale().x, 1.0f);

  power.set_diff(-300);
  framework.ShowUserBattlePower(power);
  // The popup is fetched again because the second call goes through the open path anew, and the
  // earlier pointer need not be the current view.
  popup = UI::Common::UIBattlePowerPopup::Get();
  ASSERT_NE(popup, nullptr);
  frames.Step();
  // Looked at after a single frame, the same moment at which the rise was still above 1, so a
  // tween on a drop would show up here.
  EXPECT_FLOAT_EQ(popup->_root->transform()->localScale().x, 1.0f);
}

TEST_F(UISystemViews, AServantsBattlePowerRiseShowsItsNicknameAndTheUpArrow) {
  KVNF::PCControlSmBattlePower servant;
  servant.set_battle_power(900);
  servant.set_diff(100);
  // The nickname carries tags on purpose: the tag must not survive into the shown text, while the
  // name between the tags must.
  servant.set_actor_nickname("<b>Rex</b>");
  framework.ShowServantBattlePower(servant);
  UI::Common::UIBattlePowerPopup* popup = UI::Common::UIBattlePowerPopup::Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_effect->activeSelf());
  EXPECT_TRUE(popup->_arrowUp->activeSelf());
  EXPECT_FALSE(popup->_arrowDown->activeSelf());
  EXPECT_TRUE(popup->_nameText->sceneObject()->activeSelf());
  EXPECT_EQ(popup->_nameText->text().find("<b>"), std::string::npos) << "a nickname is never markup";
  EXPECT_NE(popup->_nameText->text().find("Rex"), std::string::npos);
  // Entry 0 of the colour list is the rise, the counterpart of entry 1 in the drop test.
  EXPECT_EQ(popup->_diffText->color(), popup->_diffColor->colors[0]);
}

TEST_F(UISystemViews, StatDetailsListTheVisibleSubStatsInOrderWithTheirLook) {
  using UI::Common::StateDetails::StatDetailsItem;
  using UI::Common::StateDetails::UIStatDetails;
  using UI::Common::StateDetails::UIViewStat;
  // Builds one stat. Its arguments are the key, the value, the design type that decides the
  // highlight, and whether it may be listed as a sub-stat.
  const auto stat = [](std::int32_t key, double value, std::int32_t design, bool visible) {
    StatDetailsItem item;
    item.Key = key;
    item.Name = "stat_name";
    item.Value = value;
    item.ValueDesignType = design;
    item.IsViewSub = visible;
    return item;
  };
  // The sub-stat keys are out of order on purpose. Of 4, 2 and 3, stat 3 is not visible and drops
  // out; stat 5 is visible but not asked for. The rest follow the order of the full list, giving
  // 2, 4 and not 4, 2.
  StatDetailsItem attack = stat(1, 0, 0, false);
  attack.SubStatKey = {4, 2, 3};
  const std::vector<StatDetailsItem> all = {attack, stat(2, 12.5, 0, true), stat(3, 7, 0, false),
                                            stat(4, 30, 2, true), stat(5, 9, 0, true)};
  UIStatDetails* details = UIStatDetails::OpenAndGet();
  ASSERT_NE(details, nullptr);
  details->Set(attack, all);
  std::vector<std::int32_t> keys;
  for (const StatDetailsItem& s : details->Shown()) keys.push_back(s.Key);
  EXPECT_EQ(keys, (std::vector<std::int32_t>{2, 4})) << "the list's order, visible sub-stats only";
  // The rows are read only after a frame, once the list has had a chance to fill them.
  frames.Step();
  std::vector<std::string> values;
  std::vector<bool> highlighted;
  for (engine::RecyclingListItem* item : details->_list->createdItems()) {
    // Rows made ahead but not in use are inactive and must not count as shown values.
    if (!item->sceneObject()->activeSelf()) continue;
    const UIViewStat* row = item->sceneObject()->GetComponent<UIViewStat>();
    ASSERT_NE(row, nullptr);
    values.push_back(row->_valueText->text());
    highlighted.push_back(row->_valueText->color() == row->highlightTextColor);
  }
  // Values appear without padding zeros, 12.5 and 30. Only stat 4, with design type 2, has the
  // highlight colour; stat 2 has type 0.
  EXPECT_EQ(values, (std::vector<std::string>{"12.5", "30"}));
  EXPECT_EQ(highlighted, (std::vector<bool>{false, true}));
  EXPECT_GE(details->_list->createdItems().size(), static_cast<std::size_t>(UIStatDetails::kPreCreatedRows))
      << "rows made ahead when the list starts";

  // Key 3 belongs to a hidden stat and key 9 to none, so nothing is left. Reusing the open view
  // also checks that the two earlier rows disappear.
  StatDetailsItem lonely = stat(6, 0, 0, false);
  lonely.SubStatKey = {3, 9};
  details->Set(lonely, all);
  EXPECT_TRUE(details->Shown().empty()) << "sub-stats that match no visible stat";
  EXPECT_EQ(details->_list->shownItemCount(), 0);
}

TEST_F(UISystemViews, APressOutsideTheStatDetailsClosesThemAndOneInsideDoesNot) {
  using UI::Common::StateDetails::UIStatDetails;
  UIStatDetails* details = UIStatDetails::OpenAndGet();
  ASSERT_NE(details, nullptr);
  // A frame passes before the centre is read, so that the view has been laid out.
  frames.Step();
  const engine::Vector2 centre = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(details));
  engine::testing::UiTestInput input(frames);
  input.SetUseMouse(true);
  input.Tap(centre);
  EXPECT_TRUE(UIStatDetails::IsOpened()) << "a press inside";
  // Moves 400 units sideways at the same height, which lands beyond the view's edge.
  input.Tap({centre.x + 400, centre.y});
  EXPECT_FALSE(UIStatDetails::IsOpened()) << "a press outside";
}

// The table starts as English, Korean and must end with Korean first. The size of 2 shows the
// entry was moved, not copied. A language with no matching fallback and a font that does not exist
// both return false.
TEST_F(UISystemViews, TheLanguagesFontFallbackMovesToTheFront) {
  engine::FontAsset* font = engine::FontAsset::Create("mirelfont");
  engine::FontAsset* english = engine::FontAsset::Create("en0_NotoSans");
  engine::FontAsset* korean = engine::FontAsset::Create("ko0_NotoSans");
  font->fallbackFontTable() = {english, korean};
  EXPECT_TRUE(framework.SetFallbackPriorityByName("mirelfont", "ko"));
  ASSERT_EQ(font->fallbackFontTable().size(), 2u);
  EXPECT_EQ(font->fallbackFontTable()[0].Get(), korean);
  EXPECT_FALSE(framework.SetFallbackPriorityByName("mirelfont", "ja"));
  EXPECT_FALSE(framework.SetFallbackPriorityByName("nofont", "ko"));
}

// The main font of the language change is built into the client: each
// language of the language setting finds its fallback, and puts it first,
// without a word in the log above information.
TEST_F(UISystemViews, TheMainFontIsBuiltInWithAFallbackForEveryLanguage) {
  // Capturing starts before the first language change, so messages from loading the font are
  // counted too.
  engine::testing::LogCapture log;
  // Korean comes round a second time at the end, after other fallbacks have been moved ahead of
  // it.
  for (const char* tag : {"ko", "en", "ja", "zh-CN", "zh-TW", "pt", "ko"}) {
    EXPECT_TRUE(framework.SetFallbackPriorityByName(GameStringData::kFontAssetName, tag)) << tag;
    const engine::FontAsset* font = engine::FontAsset::Find(GameStringData::kFontAssetName);
    ASSERT_NE(font, nullptr);
    ASSERT_FALSE(font->fallbackFontTable().empty());
    EXPECT_TRUE(RichTextFontFallbackManager::IsLanguageMatch(font->fallbackFontTable()[0]->name(), tag)) << tag;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  // Loaded once, on the first change.
  int mains = 0;
  for (const engine::FontAsset* font : engine::FontAsset::Loaded())
    mains += font->name() == GameStringData::kFontAssetName ? 1 : 0;
  EXPECT_EQ(mains, 1);
}

}  // namespace system_popups_test

namespace {

using UISystemPopupsTest = engine::testing::EngineTest;

TEST_F(UISystemPopupsTest, AGameEntryPresentationJoinsTheSequenceQueueAndStartsInTurn) {
  // Entries left by another test would upset the counts below.
  MirelEventSequanceManager::Clear();
  UISystemPopups framework;
  int started = 0;
  framework.PlayGameEnterEvent(6, 2.0f, [&] { ++started; });
  framework.PlayGameEnterEvent(8, 2.0f, nullptr);
  EXPECT_EQ(MirelEventSequanceManager::Entries().size(), 2u);
  EXPECT_EQ(started, 0);
  // One update starts only the entry at the head, number 6. Number 8, queued without a start
  // callback, waits behind it and is the one left after the stop.
  MirelEventSequanceManager::ManualUpdate(0.1f);
  EXPECT_EQ(started, 1);
  framework.StopGameEnterEvent(6);  // the running one finishes and leaves
  EXPECT_EQ(MirelEventSequanceManager::Entries().size(), 1u);
  MirelEventSequanceManager::Clear();
}

TEST_F(UISystemPopupsTest, TheSequenceQueueFollowsThePlaySceneFramesAndEndsWithIt) {
  MirelEventSequanceManager::Clear();
  // The framework's constructor subscribes to the play scene, so it has to exist before the scene
  // is started and updated.
  UISystemPopups framework;
  int started = 0;
  framework.PlayGameEnterEvent(6, 2.0f, [&] { ++started; });
  SceneLifecycle::Start(LifecycleScene::Play);
  // The test never updates the queue itself; the start can only come through the framework's
  // subscription. The entry was queued before the scene began and is still played.
  SceneLifecycle::Update(LifecycleScene::Play, 0.1f);
  EXPECT_EQ(started, 1);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
}

// A box's confirm cost and item row reach its request: the icon, the count
// in its colour, and the item records in order.
TEST_F(UISystemPopupsTest, ABoxsCostAndItemRowReachItsRequest) {
  UIPopupManager::Reset();
  UISystemPopups framework;
  UIFrameworkFace::MessageBox box;
  box.text = "Move?";
  box.confirmIcon = "UI/Item/move_scroll.png";
  box.confirmCount = "1";
  box.confirmCountColor = engine::Color(0, 1, 0, 1);
  // Two records with different keys and counts, so that a swapped order or a lost count would be
  // noticed.
  for (const auto& [key, count] : {std::pair{11, 1}, std::pair{101, 5}}) {
    auto record = std::make_shared<KVNF::InvenItem>();
    record->mutable_item()->set_key(key);
    record->mutable_item()->set_count(count);
    box.items.push_back(std::move(record));
  }
  framework.Show(std::move(box));
  // No views are set up in this fixture, so the request stays in the preload queue, where its
  // fields can be read; the newest is at the back.
  ASSERT_FALSE(UIPopupManager::PreLoad().empty());
  const PopupDataContext::Ptr request = UIPopupManager::PreLoad().back();
  EXPECT_EQ(request->positiveIconImage, "UI/Item/move_scroll.png");
  EXPECT_EQ(request->positiveCountText, "1");
  EXPECT_EQ(request->positiveCountTextColor, engine::Color(0, 1, 0, 1));
  // The item list is optional on the request and is set only for a box that has items.
  ASSERT_TRUE(request->InvenItemList.has_value());
  ASSERT_EQ(request->InvenItemList->size(), 2u);
  EXPECT_EQ((*request->InvenItemList)[0]->item().key(), 11);
  EXPECT_EQ((*request->InvenItemList)[1]->item().key(), 101);
  EXPECT_EQ((*request->InvenItemList)[1]->item().count(), 5);
  // Removes the waiting request, which would otherwise stay queued for later tests.
  UIPopupManager::Reset();
}

}  // namespace
