/*
 * Opens the result screen against recorded faces for the bag, sounds, strings and settings, and
 * checks what the player would see and hear. A typical test first writes the item after the change
 * into the bag, then opens the screen with the reply and the item before the change, taps, steps
 * the frames and reads the state, texts, clips and sounds. The order matters because the screen
 * takes the after-item from the bag, not from the caller. The fixture's closed counter, raised by
 * the callback passed to the show call, tells how often the screen ended.
 */
#include "features/enchant/result/UIEnchantResultPanel.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"

#include <memory>
#include <string>

#include "data/rows/GameItemData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantAbility.h"
#include "features/enchant/enchant/testing/EnchantAbilityRows.h"
#include "features/enchant/result/UISuccessionAbility.h"
#include "net/connector/records/items.pb.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using State = UIEnchantResultPanel::EnchantState;

// Row keys and the bag id are different numbers: key 1 finds the sword's table row, id 7 finds its
// record in the bag.
constexpr int kSword = 1;
constexpr int kStone = 11;
constexpr std::int64_t kSwordId = 7;
constexpr const char* kIntro = "event:/se2d/item/enchant7_progress_01";

// The base bed supplies the frames, bag, platform, settings and input; this fixture adds the
// enchant tables, the panel's template and the recorded strings and tooltips.
class EnchantResult : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // Cached rows outlive a test, so they are dropped before this table is opened and again in
    // TearDown.
    GameItemData::CachedData.clear();
    // Two gaps here are used by tests: item key 999 has no row, which makes the screen close at
    // once, and stat 303 has no view row although an option succession still shows a line for it.
    tables.Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "equipItemSortType": 1, "tier": 3},
                                    {"Key": 11, "sort": "material"}])")
        .Add("GameStateViewData", R"([{"key": 301, "stateNameString": "st_301", "stateNumString": "num"},
                                      {"key": 302, "stateNameString": "st_302", "stateNumString": "num"},
                                      {"key": 304, "stateNameString": "st_304", "stateNumString": "num"},
                                      {"key": 401, "stateNameString": "st_401", "stateNumString": "num"},
                                      {"key": 402, "stateNameString": "st_402", "stateNumString": "num"}])")
        .Open();
    AddTemplate(std::string(UIEnchantResultPanel::kTemplatePath) + ".template", "UIEnchantResultPanel",
                UIEnchantResultPanel::BuildTemplate);
    Pack();
    items_.hasItemQueryManager = true;
    platform.hasAudioManager = true;
    // The intro is the one event registered as known; the other sounds are checked through
    // Played() without being registered.
    platform.knownEvents[kIntro] = true;
  }
  void TearDown() override {
    GameItemData::CachedData.clear();
    WidgetsTestBed::TearDown();
  }
  // Builds a sword record whose level and sub stats are plain properties: id 11 carries the level,
  // id 2 a sub stat with its stat key in string_id. Sword(4, {{301, 5.0f}}) gives the properties
  // (11, 4) and (2, 301, 5). The order of subs is kept, and the row tests depend on it.
  static KVNF::InvenItem Sword(int elv, std::initializer_list<std::pair<int, float>> subs = {}) {
    KVNF::InvenItem record = InvenItemRecords::Record(kSwordId, kSword);
    KVNF::TextItem* level = record.add_property();
    level->set_id(11);
    level->set_fvalue(static_cast<float>(elv));
    for (auto [stat, value] : subs) {
      KVNF::TextItem* p = record.add_property();
      p->set_id(2);
      p->set_string_id(stat);
      p->set_fvalue(value);
    }
    return record;
  }
  // The show calls take the client's item model, while the bag holds the network record, so the
  // before-item goes through this conversion.
  static KVNFCopyClass::InvenItem Copy(const KVNF::InvenItem& record) {
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(record);
    return copy;
  }
  // The reply to an enchant of the sword; the bag holds it at `elvAfter`
  // (negative: it is gone).
  ItemChangeResCopyData Reply(int result, int elvAfter, int valueResult = 0) {
    // Writing the bag is part of making the reply: the record is replaced by a fresh sword at the
    // new level, or erased for a negative level so that no after-item can be found.
    if (elvAfter >= 0) {
      items_.items[{2, kSwordId}] = std::make_shared<KVNF::InvenItem>(Sword(elvAfter));
    } else {
      items_.items.erase({2, kSwordId});
    }
    KVNF::sc_management_item_change_res res;
    res.set_id(kSwordId);
    res.set_action(4);
    // The result number selects the EnchantState, for example 3 leads to Fail; a value_result of 1
    // then changes that state's clip from Fail to Protect.
    res.set_result(result);
    res.set_value_result(valueResult);
    return ItemChangeResCopyData(res);
  }
  // The reply argument has already set up the bag by the time the body runs, so the screen finds
  // the after-item there. The before-item is given as a copy at the old level.
  UIEnchantResultPanel* ShowEnchant(const ItemChangeResCopyData& reply, int elvBefore) {
    UIEnchantResultPanel* screen = UIEnchantResultPanel::CreateOrGetDefault();
    screen->ShowEnchant(reply, Copy(Sword(elvBefore)), [this] { ++closed; });
    return screen;
  }
  // Looks at the whole chain of parents, so a part that is active itself but lies under a hidden
  // board counts as not shown, as does a null object.
  bool Shown(const engine::SceneObject* object) const { return object && object->activeInHierarchy(); }
  // Steps until the screen reaches the state and its animation has ended.
  void PlayOut() { frames.StepSeconds(UIEnchantResultPanel::kResultLength + 2.0); }

  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the face that points to it, so the face is destroyed first
  // and does not outlive its target.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  int closed = 0;
};

TEST_F(EnchantResult, ATapDuringTheIntroPlaysTheResultAtOnceWithoutTheIntroSound) {
  UIEnchantResultPanel* screen = ShowEnchant(Reply(0, 5), 4);
  EXPECT_EQ(screen->CurrentState(), State::Ready);
  EXPECT_FALSE(Shown(screen->_skipButton->sceneObject()));
  // Three frames are well inside the one second intro, so the tap interrupts it.
  frames.Step(3);
  screen->_screenTouchButton->onClick.Invoke();
  EXPECT_EQ(screen->CurrentState(), State::Upgrade);
  EXPECT_TRUE(Shown(screen->_skipButton->sceneObject()));
  EXPECT_EQ(screen->_titleText->text(), "W!enchant_success_title");
  EXPECT_TRUE(Shown(screen->_enchantPanelObject.Get()));
  EXPECT_FALSE(Shown(screen->_disassemblePanelObject.Get()));
  // Steps 1.5 seconds, past the moment at which the intro sound would have started if the tap had
  // not ended the intro.
  frames.StepSeconds(UIEnchantResultPanel::kReadyLength + 0.5);
  EXPECT_TRUE(platform.kept.empty()) << "the intro sound started after the tap";
  EXPECT_TRUE(platform.Played("event:/se2d/item/enchant7_success"));
  // A second tap changes nothing.
  screen->_screenTouchButton->onClick.Invoke();
  EXPECT_EQ(screen->CurrentState(), State::Upgrade);
}

// The whole screen takes the tap that starts the result: the item's icon and
// the title drawn over the tap area only show.
TEST_F(EnchantResult, ATapOnTheItemOrTheTitleDuringTheIntroStartsTheResult) {
  for (const bool onTitle : {true, false}) {
    SCOPED_TRACE(onTitle ? "title" : "item");
    UIEnchantResultPanel* screen = ShowEnchant(Reply(0, 5), 4);
    // A real tap is looked up through the canvas, so a screen that has no parent yet is put under
    // it.
    if (!screen->transform()->parent()) screen->transform()->SetParent(canvas->transform(), false);
    // The screen's layout stretches the tap area over the screen; the
    // title and the item sit clear of the buttons.
    engine::RectTransform* area = engine::RectTransform::Of(screen->_screenTouchButton->sceneObject());
    // Anchors at the two corners with a zero size delta make the area exactly as large as its
    // parent.
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    area->SetSizeDelta({0, 0});
    // Item and title go to opposite sides, 600 units apart, so a tap on the centre of one does not
    // land on the other.
    engine::RectTransform::Of(screen->_itemParentObject.Get())->SetAnchoredPosition({-300, 150});
    engine::RectTransform::Of(screen->_titleText->sceneObject())->SetAnchoredPosition({300, 150});
    frames.Step(3);
    ASSERT_EQ(screen->CurrentState(), State::Ready);
    engine::SceneObject* shown = onTitle ? screen->_titleText->sceneObject() : screen->_enchantInvenItem.Get();
    // The tap goes through the input instead of onClick.Invoke(), so the test fails if the icon or
    // the title takes the tap away from the area beneath.
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(shown)));
    ASSERT_EQ(screen->CurrentState(), State::Upgrade);
    // Hiding and stepping a frame lets the screen be released, so the next pass starts from a new
    // one.
    screen->Hide();
    frames.Step();
  }
}

TEST_F(EnchantResult, TheIntroSoundStartsAtTheIntrosEndAndStopsAtTheTap) {
  UIEnchantResultPanel* screen = ShowEnchant(Reply(0, 5), 4);
  // 1.2 seconds pass the end of the intro without a tap, the case opposite to the early tap above.
  frames.StepSeconds(UIEnchantResultPanel::kReadyLength + 0.2);
  ASSERT_EQ(platform.kept.size(), 1u);
  EXPECT_EQ(platform.kept[0].first, kIntro);
  EXPECT_TRUE(platform.Played("event:/se2d/item/enchant7_progress_02"));
  EXPECT_TRUE(platform.Played("event:/se2d/item/enchant7_progress_03"));
  screen->_screenTouchButton->onClick.Invoke();
  // The tap must release the sound that was kept; otherwise the intro would go on under the
  // result.
  ASSERT_EQ(platform.released.size(), 1u);
  EXPECT_TRUE(platform.released[0].second) << "stopped at once";
}

TEST_F(EnchantResult, AnUpgradeShowsTheLevelsMovesTheIconToItsPlaceAndOkCloses) {
  UIEnchantResultPanel* screen = ShowEnchant(Reply(0, 5), 4);
  EXPECT_EQ(screen->_curLevelText->text(), "4");
  // The 4 comes from the item passed in, the 5 from the record that Reply() put into the bag.
  EXPECT_EQ(screen->_nextLevelText->text(), "5");
  EXPECT_EQ(screen->_enchantMainAbilityArray[0]->_textTitle->text(), "W!equip_itemlv");
  screen->_screenTouchButton->onClick.Invoke();
  PlayOut();
  EXPECT_FALSE(screen->IsItemMoving());
  EXPECT_FALSE(Shown(screen->_skipButton->sceneObject()));
  const engine::Vector3 at = screen->_itemParentObject->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.y, screen->_itemPositionTargetTransform->transform()->localPosition().y);
  screen->_okButton->onClick.Invoke();
  // The callback has run by the time the click returns, but the panel is gone only after the next
  // frame, hence the step before the last check.
  EXPECT_EQ(closed, 1);
  frames.Step();
  EXPECT_EQ(UIEnchantResultPanel::GetDefault(), nullptr);
}

// The server's item push may follow its answer: the screen ends on the
// item as the bag holds it then.
TEST_F(EnchantResult, TheItemThatReachesTheBagAfterTheAnswerIsShownAtTheEnd) {
  // The reply reports a success while the bag still has level 4, so both level texts read 4 at
  // first.
  UIEnchantResultPanel* screen = ShowEnchant(Reply(0, 4), 4);
  EXPECT_EQ(screen->_nextLevelText->text(), "4") << "the bag still holds the old record";
  // Replaces the bag's record before the tap; the text can only become 5 if the screen reads the
  // bag again while the result plays.
  items_.items[{2, kSwordId}] = std::make_shared<KVNF::InvenItem>(Sword(5));
  screen->_screenTouchButton->onClick.Invoke();
  PlayOut();
  EXPECT_EQ(screen->_nextLevelText->text(), "5");
}

// A kept level plays the protect clip only when the reply says the
// protection was spent; each result has its title and sound.
TEST_F(EnchantResult, EachResultHasItsClipTitleAndSound) {
  struct Case {
    int result, after, valueResult;
    State state;
    const char* clip;
    const char* title;
    const char* sound;
  };
  // The two rows with result 3 differ only in valueResult, which isolates the choice between the
  // Fail and Protect clips. The Break row has a level of -1, so its item is gone from the bag.
  const Case cases[] = {
      {2, 3, 0, State::Downgrade, "Downgrade", "W!enchant_fail_title", "event:/se2d/item/enchant7_fail"},
      {3, 4, 0, State::Fail, "Fail", "W!enchant_stay", "event:/se2d/item/enchant7_keep"},
      {3, 4, 1, State::Fail, "Protect", "W!enchant_stay", "event:/se2d/item/enchant7_keep"},
      {10, -1, 0, State::Break, "Break", "W!enchant_fail_title", "event:/se2d/item/enchant7_destroy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // Two cases share one sound, so without clearing the list the second could pass on the sound
    // of the first.
    platform.played.clear();
    UIEnchantResultPanel* screen = ShowEnchant(Reply(c.result, c.after, c.valueResult), 4);
    screen->_screenTouchButton->onClick.Invoke();
    EXPECT_EQ(screen->CurrentState(), c.state);
    EXPECT_EQ(screen->_enchantAnimator->lastRequest(0).state, c.clip);
    EXPECT_EQ(screen->_titleText->text(), c.title);
    PlayOut();
    EXPECT_TRUE(platform.Played(c.sound));
    // Ends through the close button, where the upgrade test uses OK; the final count of 4 shows
    // one callback for each case.
    screen->_closeButton->onClick.Invoke();
    frames.Step();
  }
  EXPECT_EQ(closed, 4);
}

TEST_F(EnchantResult, ADestroyedItemShowsTheMaterialsTheReplyReturned) {
  // The reply is made by hand because Reply() does not add returned items. The bag gets no sword,
  // as for an item that was destroyed.
  KVNF::sc_management_item_change_res res;
  res.set_id(kSwordId);
  res.set_result(10);
  KVNF::ItemChange* back = res.add_item_update_list();
  back->set_key(kStone);
  back->set_count(4);
  UIEnchantResultPanel* screen = UIEnchantResultPanel::CreateOrGetDefault();
  screen->ShowEnchant(ItemChangeResCopyData(res), Copy(Sword(5)), [this] { ++closed; });
  // The list's cells are looked at after two frames. The materials are ready during the intro
  // already, while their board appears only with the tap.
  frames.Step(2);
  ASSERT_EQ(screen->DisassembleItems().size(), 1u);
  EXPECT_EQ(screen->DisassembleItems()[0].Key(), kStone);
  EXPECT_EQ(screen->DisassembleItems()[0].Count(), 4);
  ASSERT_NE(screen->DisassembleList(), nullptr);
  EXPECT_NE(screen->DisassembleList()->Get(0), nullptr);
  screen->_screenTouchButton->onClick.Invoke();
  EXPECT_TRUE(Shown(screen->_disassemblePanelObject.Get()));
  EXPECT_FALSE(Shown(screen->_enchantPanelObject.Get()));
}

TEST_F(EnchantResult, SkipJumpsToTheEndAndTheItemEndFollowsAFrameLater) {
  UIEnchantResultPanel* screen = ShowEnchant(Reply(0, 5), 4);
  screen->_screenTouchButton->onClick.Invoke();
  frames.Step();
  screen->_skipButton->onClick.Invoke();
  // An offset of 1.0 starts the clip at its end. The icon is not moving right after the click and
  // is moving two frames later, so the end of the item's clip is handled by the frame update and
  // not inside the click.
  EXPECT_EQ(screen->_enchantAnimator->lastRequest(0).offset, 1.0f);
  EXPECT_FALSE(screen->IsItemMoving());
  frames.Step(2);
  EXPECT_TRUE(screen->IsItemMoving());
  EXPECT_FALSE(Shown(screen->_skipButton->sceneObject()));
}

TEST_F(EnchantResult, WithTheCutsceneSkippedTheResultStartsAtItsEndAndTheIconIsInPlace) {
  // Must be set before the show: the screen then goes straight to Upgrade without a tap.
  settings.isSkipEnchantCutscene = true;
  UIEnchantResultPanel* screen = ShowEnchant(Reply(0, 5), 4);
  EXPECT_EQ(screen->CurrentState(), State::Upgrade);
  EXPECT_FLOAT_EQ(screen->_itemParentObject->transform()->localPosition().y,
                  screen->_itemPositionTargetTransform->transform()->localPosition().y);
  frames.Step(3);
  EXPECT_FALSE(screen->IsItemMoving()) << "no move with the cut-scene off";
}

TEST_F(EnchantResult, AnItemWithoutARowClosesAtOnce) {
  UIEnchantResultPanel* screen = UIEnchantResultPanel::CreateOrGetDefault();
  // Key 999 is not in the item table. The close callback runs inside the show call itself, so a
  // caller must be ready for it before the call returns.
  screen->ShowEnchant(Reply(0, 5), Copy(InvenItemRecords::Record(kSwordId, 999)), [this] { ++closed; });
  EXPECT_EQ(closed, 1);
  frames.Step();
  EXPECT_EQ(UIEnchantResultPanel::GetDefault(), nullptr);
}

TEST_F(EnchantResult, ARefusedResultPlaysNothingAndStillCloses) {
  // 7 matches no EnchantState, so the tap starts no result clip and the last request stays Ready.
  // The buttons must still work, or the player could not leave.
  UIEnchantResultPanel* screen = ShowEnchant(Reply(7, 4), 4);
  screen->_screenTouchButton->onClick.Invoke();
  EXPECT_TRUE(Shown(screen->_skipButton->sceneObject()));
  EXPECT_EQ(screen->_enchantAnimator->lastRequest(0).state, "Ready");
  screen->_okButton->onClick.Invoke();
  EXPECT_EQ(closed, 1);
}

TEST_F(EnchantResult, AnOptionSuccessionMarksExactlyTheCarriedOption) {
  // The bag holds three options and the carried stat 302 is the second, so the mark is expected at
  // index 1 alone and the fourth row is hidden.
  items_.items[{2, kSwordId}] = std::make_shared<KVNF::InvenItem>(Sword(2, {{301, 5.0f}, {302, 3.0f}, {303, 1.0f}}));
  KVNF::sc_management_item_change_res res;
  res.set_id(kSwordId);
  res.set_action(7);
  KVNF::TextItem carried;
  carried.set_id(2);
  carried.set_string_id(302);
  int refreshed = 0;
  UIEnchantResultPanel* screen = UIEnchantResultPanel::CreateOrGetDefault();
  // The listener is added before the show because the notice is sent during that call.
  EnchantContext::getDefault()->ItemListChanged.Add([&refreshed] { ++refreshed; });
  screen->ShowOptionSuccession(ItemChangeResCopyData(res), carried, Copy(Sword(2)), [this] { ++closed; });
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(screen->_titleText->text(), "W!smithyUI_optionSuccession");
  for (int i = 0; i < 4; ++i) {
    UISuccessionAbility* row = screen->_optionSubAbilityArray[static_cast<std::size_t>(i)].Get();
    EXPECT_EQ(row->sceneObject()->activeSelf(), i < 3) << i;
    EXPECT_EQ(row->newMark->activeSelf(), i == 1) << i;
  }
  screen->_screenTouchButton->onClick.Invoke();
  EXPECT_TRUE(Shown(screen->_optionSuccessionPanelObject.Get()));
  EXPECT_EQ(screen->_titleText->text(), "W!smithyUI_optionSuccession") << "the option board keeps its title";
  // The listener holds a reference to a local counter, so the context is released before the test
  // returns.
  EnchantContext::ReleaseDefault();
}

// Each stat row compares the stat before and after by its id: a rise or
// fall shows its difference and arrow, an equal stat only the arrow icon,
// a sub stat the item did not have is marked new; a main stat gone from
// the after-item keeps its dashes; rows past the stats are hidden.
TEST_F(EnchantResult, TheStatRowsCompareEachStatBeforeAndAfterById) {
  // A bare {0} as the number format makes the expected values plain digits such as 3.
  strings.texts = {{"num", "{0}"}};
  // Main stats have the same shape as sub stats but use property id 1.
  const auto withMains = [](KVNF::InvenItem record, std::initializer_list<std::pair<int, float>> mains) {
    for (auto [stat, value] : mains) {
      KVNF::TextItem* p = record.add_property();
      p->set_id(1);
      p->set_string_id(stat);
      p->set_fvalue(value);
    }
    return record;
  };
  const KVNF::InvenItem before = withMains(Sword(4, {{301, 5.0f}, {302, 3.0f}}), {{401, 10.0f}, {402, 7.0f}});
  // The sub stats are in another order than before and 402 is missing, so comparing by position
  // would give wrong values.
  const KVNF::InvenItem after =
      withMains(Sword(5, {{302, 4.0f}, {301, 5.0f}, {304, 2.0f}}), {{401, 12.0f}});
  ItemChangeResCopyData reply = Reply(0, 5);
  // Replaces the plain sword that Reply() has just stored; done the other way round, the stats
  // would be lost.
  items_.items[{2, kSwordId}] = std::make_shared<KVNF::InvenItem>(after);
  UIEnchantResultPanel* screen = UIEnchantResultPanel::CreateOrGetDefault();
  screen->ShowEnchant(reply, Copy(before), [this] { ++closed; });

  // Rows follow the order of the after-item: 302 rises from 3 to 4 with a difference of 1, 301
  // stays at 5 without one, and 304 has a dash for its old value because it is new.
  const std::vector<enchant_test::AbilityRow> subs = {
      {true, "W!st_302", "3", "4", true, false, true, false, "1"},
      {true, "W!st_301", "5", "5", false, false, true, false, ""},
      {true, "W!st_304", "-", "2", false, false, false, true, ""},
  };
  // The first row is the item level, so the stats begin at the second: 401 rises from 10 to 12, a
  // difference of 2, and 402 is left with dashes.
  const std::vector<enchant_test::AbilityRow> mains = {
      {true, "W!equip_itemlv", "", "", false, false, false, false, ""},
      {true, "W!st_401", "10", "12", true, false, true, false, "2"},
      {true, "-", "-", "-", false, false, false, false, ""},
  };
  enchant_test::ExpectAbilityRows(screen->_enchantSubAbilityArray, subs, 0, "sub");
  enchant_test::ExpectAbilityRows(screen->_enchantMainAbilityArray, mains, 1, "main");
  screen->_okButton->onClick.Invoke();
}

}  // namespace
