/*
 * Plays whole craft replies through the panel and checks what it counts, draws, sounds and sends.
 * The fixture loads a small recipe table and makes the panel; a test then builds a reply out of
 * units, hands it to Show(), and moves the run on with touches, a skip or stepped time. Time
 * passes only when a test steps the frames, so a second touch given at once still falls within the
 * running animation. The layout tests measure the same objects by name instead, first in the run
 * part and then in the result part.
 */
#include "features/enchant/crafting/UIMakingCraftPanel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/rows/RowKeys.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/enchant/crafting/UIMakingResultItem.h"
#include "features/enchant/crafting/testing/CraftingScene.h"
#include "ui/framework/testing/SampleBundleLayout.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/TransformExtensions.h"

namespace {

using State = UIMakingCraftPanel::CraftProcessState;
using Result = UIMakingCraftPanel::CraftResult;

// Holds one recipe, key 1, whose rarity rate key 7 leads to three crafting levels, and four
// material items, keys 10 to 13. The tests' numbers rest on these rows: level 3 is the last level,
// and any recipe key but 1 is unknown.
class CraftRunTest : public CraftingScene {
 protected:
  void SetUp() override {
    CraftingScene::SetUp();
    // The needs double with the level: 100 << 0, 100 << 1 and 100 << 2 give 100, 200 and 400. Each
    // row's id is the hash of the rate key and the level, such as "7_2", and a comma goes before
    // every row but the first to keep the JSON array valid.
    std::string rates = "[";
    for (int level = 1; level <= 3; ++level) {
      rates += (level > 1 ? "," : "") + std::string(R"({"uniqueId": )") +
               std::to_string(RowKeys::Hash("7_" + std::to_string(level))) +
               R"(, "rarity_rate_key": 7, "experience_lv": )" + std::to_string(level) +
               R"(, "create_lv_exp": )" + std::to_string(100 << (level - 1)) + "}";
    }
    Rows(R"([{"Key": 1, "create_tap": "equip", "rarity_rate_key": 7}])", rates + "]",
         R"([{"Key": 10, "sort": "material"}, {"Key": 11, "sort": "material"}, {"Key": 12, "sort": "material"},
             {"Key": 13, "sort": "material"}])");
    // The rows are loaded before the panel is made, so it never meets an empty table.
    craft = UIMakingCraftPanel::CreateOrGetDefault();
  }
  // Adds one crafted unit to the reply. The tests use result 1 for a failure, 2 for a success and
  // 3 for a big success. Only the item's own count is set; count_diff stays unset, and a test that
  // needs it adds the item by hand.
  static void Unit(KVNF::sc_production_action_res& res, int result, std::vector<std::pair<int, int>> items) {
    auto* unit = res.add_results();
    unit->set_make_result(result);
    for (auto [key, count] : items) {
      auto* item = unit->add_result_items();
      item->mutable_item()->set_key(key);
      item->mutable_item()->set_count(count);
    }
  }
  // The product state after the craft: recipe 1 at the given level and experience. The state
  // before it goes to Show() separately, and may be null.
  KVNF::sc_production_action_res Reply(int level, double exp) {
    KVNF::sc_production_action_res res;
    res.set_action(1);
    *res.mutable_last_product() = Info(1, level, false, exp);
    return res;
  }
  // Steps the frames through the given time. The tests add 0.1 to the animation's length, so that
  // rounding in the steps can't leave it just short of its end.
  void Play(float seconds) { frames.StepSeconds(seconds); }
  // The key the unit icon draws; 0 for an icon never drawn.
  int UnitIconKey(int index) const {
    engine::SceneObject* slot = craft->UnitIcon(index);
    const UIInvenItem* icon = slot ? slot->GetComponent<UIInvenItem>() : nullptr;
    return icon && icon->gameItemData() ? icon->gameItemData()->Key : 0;
  }
  // Not owned, and not to be used once the panel has been closed and a frame has run; tests that
  // go that far ask GetDefault() instead.
  UIMakingCraftPanel* craft = nullptr;
};

// One unit of each outcome. The third gives three copies of item 12, so the list holds 1 + 1 + 3 =
// 5 entries while the run has 3 steps; the first copy counts as the craft's own and the other two
// as the bonus, "+2".
TEST_F(CraftRunTest, BigSuccessCopiesBecomeBonusRowsAndEachUnitIsAStep) {
  KVNF::sc_production_action_res res = Reply(1, 10);
  Unit(res, 2, {{10, 1}});
  Unit(res, 1, {{11, 1}});
  Unit(res, 3, {{12, 3}});
  craft->Show(std::make_shared<KVNF::ProductInfo>(Info(1, 1)), res);
  EXPECT_EQ(craft->SuccessCount(), 1);
  EXPECT_EQ(craft->FailCount(), 1);
  EXPECT_EQ(craft->HugeSuccessCount(), 1);
  ASSERT_EQ(craft->ResultItemList().size(), 5u);
  EXPECT_FALSE(craft->ResultItemList()[2].IsBonusItem);
  EXPECT_TRUE(craft->ResultItemList()[3].IsBonusItem);
  EXPECT_EQ(craft->HugeSuccessBonusCount(), 2);
  EXPECT_EQ(craft->BonusText(), "+2");
  EXPECT_EQ(craft->CraftItemList().size(), 3u);

  EXPECT_EQ(craft->State(), State::Ready);
  EXPECT_EQ(craft->ProgressText(), "<color=#33aae5>1</color><size=35>/3</size>");
  // Reads the animator anew at each call, so the same lambda serves before and after the touch.
  const auto playing = [&] { return craft->_animator->GetCurrentAnimatorStateInfo(0).name; };
  EXPECT_EQ(playing(), "Ready");
  craft->OnClickCraft();
  EXPECT_EQ(craft->State(), State::Result);
  EXPECT_EQ(playing(), "Success") << "the unit's outcome plays its own state";
  craft->OnClickCraft();  // the result animation still plays
  EXPECT_EQ(craft->State(), State::Result);
  Play(UIMakingCraftPanel::kAnimationSeconds + 0.1f);
  // Five more touches, each with time for its animation, are enough to bring the two remaining
  // units and then the result part.
  for (int step = 0; step < 5; ++step) {
    craft->OnClickCraft();
    Play(UIMakingCraftPanel::kAnimationSeconds + 0.1f);
  }
  EXPECT_TRUE(craft->ResultPartShown());
  // The screen shows the result part with a row per item gained.
  engine::Transform* screen = craft->transform();
  EXPECT_FALSE(screen->Find("craftPart")->sceneObject()->activeSelf());
  ASSERT_TRUE(screen->Find("resultPart")->sceneObject()->activeSelf());
  ASSERT_NE(craft->ResultList(), nullptr);
  struct Look {
    bool fail, success, big, bonus;
  };
  // In the order of the reply: the success, the failure, the first copy of the big success, then
  // its two bonus copies, which keep the big success look and add the bonus mark.
  const Look looks[] = {{false, true, false, false}, {true, false, false, false}, {false, false, true, false},
                        {false, false, true, true}, {false, false, true, true}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    UIMakingResultItem* row = craft->ResultList()->Get(i);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->sceneObject()->activeSelf());
    EXPECT_EQ(row->FailShown(), looks[i].fail);
    EXPECT_EQ(row->SuccessShown(), looks[i].success);
    EXPECT_EQ(row->BigSuccessShown(), looks[i].big);
    EXPECT_EQ(row->BonusShown(), looks[i].bonus);
    if (looks[i].big) {
      EXPECT_NE(row->BigSuccessText().find(looks[i].bonus ? "create_sysmsg_lucky" : "create_sysmsg_2"), std::string::npos);
    }
  }
  // Counts over the whole array the list keeps, where an entry may be null or switched off, so
  // that a sixth row left showing would be noticed.
  int shown = 0;
  for (UIMakingResultItem* row : craft->ResultList()->GetPhysicsArray()) shown += row && row->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);
}

// The entries come to 1 + 1 + 2 = 4: the last item has a count of 5, but its count_diff of 2 is
// taken, where the count would have made 7 entries. Item 13 comes as a single copy and is still a
// bonus, because it isn't the unit's first item.
TEST_F(CraftRunTest, ABigSuccessItemOfOneAfterTheFirstIsABonusAndCountDiffWins) {
  KVNF::sc_production_action_res res = Reply(1, 0);
  Unit(res, 3, {{12, 1}, {13, 1}});
  auto* item = res.mutable_results(0)->add_result_items();
  item->mutable_item()->set_count(5);
  item->set_count_diff(2);
  craft->Show(nullptr, res);
  ASSERT_EQ(craft->ResultItemList().size(), 4u);
  EXPECT_FALSE(craft->ResultItemList()[0].IsBonusItem);
  EXPECT_TRUE(craft->ResultItemList()[1].IsBonusItem);
  EXPECT_EQ(craft->HugeSuccessBonusCount(), 2);
}

// The first unit has two different items, one icon each. The second has one item with a count of
// 3, drawn as three icons, so the third icon goes from never drawn to item 12 while the fourth
// stays untouched.
TEST_F(CraftRunTest, EachUnitDrawsItsItemsAndABigSuccessDrawsEveryCopy) {
  KVNF::sc_production_action_res res = Reply(1, 0);
  Unit(res, 2, {{10, 1}, {11, 1}});
  Unit(res, 3, {{12, 3}});
  craft->Show(nullptr, res);
  EXPECT_EQ(UnitIconKey(0), 10);
  EXPECT_EQ(UnitIconKey(1), 11);
  EXPECT_EQ(UnitIconKey(2), 0);
  craft->OnClickCraft();
  // Without this wait the next touch would fall into the first unit's animation and be ignored,
  // and the icons would still show items 10 and 11.
  Play(UIMakingCraftPanel::kAnimationSeconds + 0.1f);
  craft->OnClickCraft();  // the big success: three copies in the first three icons
  EXPECT_EQ(UnitIconKey(0), 12);
  EXPECT_EQ(UnitIconKey(1), 12);
  EXPECT_EQ(UnitIconKey(2), 12);
  EXPECT_EQ(UnitIconKey(3), 0);
}

// The two effects belong to the end of the level routine: they are off right after the skip and on
// once two seconds have run.
TEST_F(CraftRunTest, TheLevelRoutineEndsWithItsEffects) {
  KVNF::sc_production_action_res res = Reply(2, 10);
  Unit(res, 2, {{10, 1}});
  craft->Show(nullptr, res);
  craft->OnClickSkip();
  EXPECT_FALSE(craft->LevelUpEffectShown());
  EXPECT_FALSE(craft->ExpUpEffectShown());
  Play(2.0f);
  EXPECT_EQ(craft->LevelText(), "Lv 2");
  EXPECT_TRUE(craft->LevelUpEffectShown());
  EXPECT_TRUE(craft->ExpUpEffectShown());
}

// Only the bar's own object is looked at, before and after Hide(), so the panel has to give back
// what it switched off.
TEST_F(CraftRunTest, TheContentsTopBarHidesWhileTheRunShows) {
  UIContentsTopbar* bar = MakeContentsTopbar();
  ASSERT_NE(bar, nullptr);
  KVNF::sc_production_action_res res = Reply(1, 0);
  Unit(res, 2, {{10, 1}});
  craft->Show(nullptr, res);
  EXPECT_FALSE(bar->sceneObject()->activeSelf());
  craft->Hide();
  EXPECT_TRUE(bar->sceneObject()->activeSelf());
}

// A unit without items leaves nothing to reveal, so the result part shows with no touch at all.
// The failure is still counted, as the count comes from the unit's result and not from its items.
TEST_F(CraftRunTest, AStartWithoutMadeItemsGoesStraightToTheResult) {
  KVNF::sc_production_action_res res = Reply(1, 0);
  Unit(res, 1, {});
  craft->Show(nullptr, res);
  EXPECT_TRUE(craft->ResultPartShown());
  EXPECT_EQ(craft->FailCount(), 1);
}

TEST_F(CraftRunTest, SkipShowsTheResultAndTheLevelFillsFromBeforeToAfter) {
  KVNF::sc_production_action_res res = Reply(3, 100);
  // Ten units make a long run, which the single skip below has to pass over in one go.
  for (int i = 0; i < 10; ++i) Unit(res, 2, {{10, 1}});
  craft->Show(std::make_shared<KVNF::ProductInfo>(Info(1, 1, false, 50)), res);
  // Exact comparison holds here, as a quarter and a half have exact float values.
  EXPECT_EQ(craft->Level()._preExpRate, 0.25f);   // 50 of level 2's 200
  EXPECT_EQ(craft->Level()._curExpRate, 0.5f);    // at the last level: 100 of the before-state's 200
  EXPECT_TRUE(craft->Level()._isCurMaxLevel);     // no row beyond level 3
  EXPECT_EQ(craft->LevelText(), "Lv 1");
  craft->OnClickSkip();
  EXPECT_TRUE(craft->ResultPartShown());
  Play(2.0f);
  EXPECT_EQ(craft->LevelText(), "Lv 3");
  EXPECT_FLOAT_EQ(craft->ExpFill(), 0.5f);
}

// Action 2 with a make count of 0 is the message that tells the server the run was closed.
TEST_F(CraftRunTest, ClosingSendsOneSkipActionAndReleasesTheScreen) {
  KVNF::sc_production_action_res res = Reply(1, 0);
  Unit(res, 2, {{10, 1}});
  craft->Show(nullptr, res);
  craft->Hide();
  auto sent = connector.SentOf<KVNF::cs_production_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 2);
  EXPECT_EQ(sent[0]->make_count(), 0);
  // A frame runs before the second count, so that a panel sending the message again while it is
  // being released would make the count 2.
  frames.Step();
  EXPECT_EQ(UIMakingCraftPanel::GetDefault(), nullptr);
  EXPECT_EQ(connector.SentOf<KVNF::cs_production_action_req>().size(), 1u);
}

// The craft sound is kept: a touch stops it before the outcome's sound
// starts, and the end and closing stop the one running.
TEST_F(CraftRunTest, TheCraftSoundStopsAtATouchAtTheEndAndOnClosing) {
  platform.hasAudioManager = true;
  // Registers the two sounds this run is expected to start, the progress sound and the success
  // sound.
  for (const char* event : {"event:/se2d/item/enchant7_progress_01", "event:/se2d/item/produce_success"})
    platform.knownEvents[event] = true;
  KVNF::sc_production_action_res res = Reply(2, 0);
  Unit(res, 2, {{10, 1}});
  Unit(res, 2, {{10, 1}});
  craft->Show(nullptr, res);
  // A kept entry pairs the event's name with the handle of the running sound; a released entry
  // pairs that handle with whether it was stopped at once. Comparing the handles shows which sound
  // ended, not just that one did.
  ASSERT_EQ(platform.kept.size(), 1u);
  EXPECT_EQ(platform.kept[0].first, "event:/se2d/item/enchant7_progress_01");
  craft->OnClickCraft();
  ASSERT_EQ(platform.kept.size(), 2u);
  EXPECT_EQ(platform.kept[1].first, "event:/se2d/item/produce_success");
  ASSERT_EQ(platform.released.size(), 1u);
  EXPECT_EQ(platform.released[0].first, platform.kept[0].second);
  EXPECT_TRUE(platform.released[0].second) << "stopped, not left to play out";
  // The skip ends the run while the success sound is still held, so this second release must carry
  // that sound's handle. Closing afterwards finds no handle and adds no third release.
  craft->OnClickSkip();
  ASSERT_EQ(platform.released.size(), 2u);
  EXPECT_EQ(platform.released[1].first, platform.kept[1].second);
  craft->Hide();
  EXPECT_EQ(platform.released.size(), 2u) << "nothing left to stop";
}

// The results' confirm button closes the screen with the quest-complete
// sound; the run part carries its description.
TEST_F(CraftRunTest, TheResultsConfirmCloseSoundsTheQuestComplete) {
  platform.hasAudioManager = true;
  KVNF::sc_production_action_res res = Reply(1, 0);
  Unit(res, 2, {{10, 1}});
  craft->Show(nullptr, res);
  engine::SceneObject* description = TransformExtensions::FindNamedDescendant(craft->transform(), "description");
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->GetComponent<engine::Text>()->text(), "W!create_sysmsg_25");
  craft->OnClickSkip();
  ASSERT_TRUE(craft->ResultPartShown());
  engine::SceneObject* confirm = TransformExtensions::FindNamedDescendant(craft->transform(), "confirmButton");
  ASSERT_NE(confirm, nullptr);
  // Runs the button's listeners directly, with no pointer or raycast, so this checks what the
  // button is wired to and not whether a touch reaches it.
  confirm->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_popup_quest_complete"));
  frames.Step();
  EXPECT_EQ(UIMakingCraftPanel::GetDefault(), nullptr);
}

// The run covers the screen, so that a touch anywhere on it reveals the
// next unit; the skip button stands apart from the centre, and the
// result's confirm button below its list, not over them.
TEST_F(CraftRunTest, TheRunsTouchCoversTheScreenAndTheButtonsStandApart) {
  KVNF::sc_production_action_res res = Reply(1, 0);
  Unit(res, 2, {{10, 1}});
  craft->Show(nullptr, res);
  // A missing object is reported by name, but the lambda still returns null, as EXPECT_NE doesn't
  // end the test.
  const auto find = [&](const char* name) {
    engine::SceneObject* found = TransformExtensions::FindNamedDescendant(craft->transform(), name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  };
  engine::SceneObject* run = find("craftPart");
  ASSERT_NE(run, nullptr);
  const Area screen = AreaOf(craft->sceneObject());
  const Area touch = AreaOf(run);
  // The touch area may reach past the screen's edges but must not stop short of any of them.
  EXPECT_LE(touch.left, screen.left);
  EXPECT_GE(touch.right, screen.right);
  EXPECT_LE(touch.bottom, screen.bottom);
  EXPECT_GE(touch.top, screen.top);
  const Area skip = AreaOf(find("skipButton"));
  // The midpoint of the screen's edges, where a player is likely to tap through the units; a skip
  // button there would end the run by mistake.
  EXPECT_FALSE(skip.Contains((screen.left + screen.right) / 2, (screen.bottom + screen.top) / 2));
  for (const char* part : {"unitIcons", "progressText", "touchHint", "expBack"}) {
    EXPECT_FALSE(skip.Overlaps(AreaOf(find(part)))) << part;
  }
  // The result part is measured only after the skip has brought it up.
  craft->OnClickSkip();
  ASSERT_TRUE(craft->ResultPartShown());
  const Area confirm = AreaOf(find("confirmButton"));
  EXPECT_FALSE(confirm.Overlaps(AreaOf(find("resultList"))));
  EXPECT_FALSE(AreaOf(find("title")).Overlaps(AreaOf(find("resultList"))));
}

// Laid out as the sample bundle lays it out in the running client, every
// line of the run and of the result keeps a place of its own, and the
// buttons stand off them.
TEST_F(CraftRunTest, InTheSampleLayoutTheLinesAndButtonsStandApart) {
  std::string error;
  // The layout is applied before Show(), so the run is filled into the moved parts.
  ASSERT_TRUE(ui_test::SampleBundleLayout::ApplyOverScreen(*craft->sceneObject(), "UIMakingCraftPanel", &error)) << error;
  KVNF::sc_production_action_res res = Reply(1, 0);
  Unit(res, 2, {{10, 1}});
  craft->Show(nullptr, res);
  // Gives an empty area for a missing object, so the test goes on to the other names after the
  // failure is recorded.
  const auto area = [&](const char* name) {
    const engine::SceneObject* found = TransformExtensions::FindNamedDescendant(craft->transform(), name);
    EXPECT_NE(found, nullptr) << name;
    return found ? AreaOf(found) : Area{};
  };
  // Compares each pair once, as the inner loop starts one past the outer: the eight names of the
  // run make 28 comparisons.
  const auto expectApart = [&](std::initializer_list<const char*> names) {
    for (auto a = names.begin(); a != names.end(); ++a) {
      for (auto b = a + 1; b != names.end(); ++b) EXPECT_FALSE(area(*a).Overlaps(area(*b))) << *a << " and " << *b;
    }
  };
  expectApart({"progressLabel", "progressText", "description", "unitText", "unitIcons", "touchHint", "expBack",
               "skipButton"});
  craft->OnClickSkip();
  ASSERT_TRUE(craft->ResultPartShown());
  expectApart({"title", "failTitle", "failCount", "desc", "resultList", "confirmButton"});
  // A group of its own: the bonus lines are held apart from the title and from each other, and
  // nothing is asked about them and the other result lines.
  expectApart({"title", "bonusTitle", "bonusCount"});
}

// The fixture has no recipe 55. The panel reports the missing row on the HUD and sends no action
// 2, unlike the closing of a run that did start.
TEST_F(CraftRunTest, AReplyForAnUnknownRecipeClosesWithoutASkip) {
  KVNF::sc_production_action_res res;
  *res.mutable_last_product() = Info(55, 1);
  craft->Show(nullptr, res);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_production_action_req>().empty());
  EXPECT_TRUE(hud.Has("ShowLeftMessage([key:55] GameRecipeData not found,0,0)"));
}

}  // namespace
