// The pictorial book's skill page: the list in skill order with its levels
// and lock, the detail of the selected skill and the second cost drawn
// against the item it names, the upgrade and its refusals, the reset price
// and the reset preview, and the replies of other growths left alone.
#include "features/collections/book/UIPictorialSkillListPanel.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookWindowTestBed.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialSkillDetailPanel.h"
#include "features/collections/book/UIPictorialSkillItem.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"

namespace {

using G = CharacterDevelopmentManager;
// By skillNum the sight (1) comes before the guard (2), so in these tests cell 0 is the sight and
// cell 1 the guard.
constexpr int kGuard = 801;
constexpr int kSight = 802;
// The second cost of the guard's level 2.
constexpr int kOre = 130;

// Opens the real book window on small tables and feeds replies in through the growth manager, so
// the page is tested along the path a server message takes. Requests are read back from the
// recording connector.
class UIPictorialSkillListPanelTest : public PictorialBookWindowTestBed {
 protected:
  void SetUp() override {
    PictorialBookWindowTestBed::SetUp();
    AddTemplate(std::string(UIResetContentsPopup::kTemplatePath) + ".template", "UIResetContentsPopup",
                [](engine::SceneObject& r) { UIResetContentsPopup::BuildTemplate(r); });
    // The guard has two levels, the second needing character level 5, 20 points and 3 ore. The
    // sight has one level and needs book level 4. The page reads its reset price from id 175 and
    // the popup from the two keyed rows; both come to 2.
    tables
        .Add("GamePictorialFilterData", R"([{"key": 3, "filter_string": "f_servant"}])")
        .Add("GamePictorialGroupData", R"([
          {"filter_key": 3, "group_key": 501, "tab": "pictorial_skill", "tab_string": "t_s", "sort_1_string": "s",
           "sort_2_string": "s1"}])")
        .Add("GameSkillData", R"([
          {"key": 801, "skillNameString": "sk_guard", "skillNum": 2, "spLevelString01": "eff_def",
           "spLevelStringValue01": "eff_def_fmt"},
          {"key": 802, "skillNameString": "sk_sight", "skillNum": 1, "spLevelString01": "eff_crit",
           "spLevelStringValue01": "eff_crit_fmt"}])")
        .Add("GameSkillAEControlData", R"([
          {"key": "801_1", "skillBaseKey": 801, "skillLevel": 1, "skillRequireLv": 1, "skillRequirePictorialLv": 1,
           "pointValue01": 10},
          {"key": "801_2", "skillBaseKey": 801, "skillLevel": 2, "skillRequireLv": 5, "skillRequirePictorialLv": 1,
           "pointValue01": 20, "pointValue02": 130, "pointValue03": 3},
          {"key": "802_1", "skillBaseKey": 802, "skillLevel": 1, "skillRequireLv": 1, "skillRequirePictorialLv": 4,
           "pointValue01": 10}])")
        .Add("GameSkillAEControlLevelData", R"([{"key": "801_1", "spValue01": 5}, {"key": "801_2", "spValue01": 9}])")
        .Add("GameSystemValueData", R"([{"id": 175, "keyString": "pictorial_reset_price", "value": 2},
          {"id": 900, "keyString": "pictorial_reset_item_id", "value": 8003},
          {"id": 901, "keyString": "pictorial_reset_item_count", "value": 2}])")
        .Add("GameItemData", R"([
          {"Key": 115, "stringIdx": "item_pp", "sort": "etc", "itemtype": "money", "rarity": "normal", "stackMax": 0},
          {"Key": 130, "stringIdx": "item_ore", "sort": "etc", "itemtype": "etc", "rarity": "normal", "stackMax": 99},
          {"Key": 8003, "stringIdx": "item_reset", "sort": "etc", "itemtype": "etc", "rarity": "normal", "stackMax": 99}])");
    OpenWindow();
    KVNF::PC pc;
    pc.set_id(7);
    actors.spawned[7];
    actors.CreateControlActor(pc);
    // Above the 5 that the guard's second level needs, so the level check passes unless a test
    // lowers it.
    actors.controlActorLevel = 10;
    strings.texts = {{"pictorialUI_sysmsg_05", "Not enough {0}"}, {"item_pp_name", "Points"}, {"item_ore_name", "Ore"},
                     {"pictorialUI_sysmsg_03", "Reach level {0}"}};
    book->ShowPanelRoot(3);
    // The scroll view is made at a frame's end, so frames must pass before the cells can be read.
    frames.Step(2);
    panel = book->GetSkillPanel();
  }
  // The held counts are static and the popup is a shared default, so both would carry over into
  // the next test.
  void TearDown() override {
    UIResetContentsPopup::HideDefault();
    MirelPlayer::dicHaveCommonItem.clear();
    PictorialBookWindowTestBed::TearDown();
  }
  // Sends a complete list reply, so each call replaces what was applied before, and an empty one
  // clears it.
  void Applied(std::initializer_list<std::pair<int, int>> skills) {
    KVNF::sc_skill_list_res list;
    list.set_content_type(UIPictorialSkillListPanel::kContentsCollection);
    for (const auto& [key, level] : skills) {
      KVNF::Skill& s = *list.add_pictorial();
      s.set_key(key);
      s.set_level(level);
    }
    growth.On_sc_skill_list_res(AGENTTYPE::FIELD, 0, list);
    frames.Step(1);
  }
  // Holds every change request sent so far in the test, so the expected sizes below are running
  // totals.
  std::vector<const KVNF::cs_skill_change_req*> Changes() { return connector.SentOf<KVNF::cs_skill_change_req>(); }

  RecordingActors actors;
  // Holds the address of actors, so it is declared after it and destroyed before it.
  ScopedFace<ActorsFace> actorsFace{&actors};
  G growth;
  UIPictorialSkillListPanel* panel = nullptr;
};

// An upgrade's answer: the skill at its new level, not a reset.
KVNF::sc_skill_change_res Raised(int key, int level) {
  // Neither the book flag nor bcommit is set, so the page has to recognise this reply by the skill
  // key it names.
  KVNF::sc_skill_change_res up;
  up.set_action(G::PROTO_SKILLCHANGE_ID_SPLEVELUP);
  KVNF::Skill& skill = *up.add_update_list();
  skill.set_key(key);
  skill.set_level(level);
  return up;
}

TEST_F(UIPictorialSkillListPanelTest, ThePageListsTheSkillsInOrderAsksForThemAndLocksThoseTheBookLevelLacks) {
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsShow());
  const auto lists = connector.SentOf<KVNF::cs_skill_list_req>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->content_type(), UIPictorialSkillListPanel::kContentsCollection);
  // Set before the reply, because it is the redraw that follows which compares the book level with
  // each skill's need.
  manager.GetLevelData().Level = 2;
  Applied({});
  EXPECT_EQ(panel->SkillKeys(), (std::vector<int>{kSight, kGuard}));
  EXPECT_FALSE(panel->ButtonReset->IsInteractable()) << "nothing to reset";
  ASSERT_NE(panel->Cell(0), nullptr);
  EXPECT_FALSE(panel->Cell(0)->IsOpen()) << "the sight needs book level 4";
  EXPECT_TRUE(panel->Cell(0)->_lockCover->activeSelf());
  EXPECT_TRUE(panel->Cell(1)->IsOpen());
  // Not applied yet, out of the two levels in the control rows.
  EXPECT_EQ(panel->Cell(1)->_levelText->text(), "0/2");
}

// A locked skill is still chosen by a tap on its cell, through the lock
// cover, so that its detail tells what it needs.
TEST_F(UIPictorialSkillListPanelTest, ATapOnALockedSkillChoosesIt) {
  ASSERT_NE(panel, nullptr);
  manager.GetLevelData().Level = 2;
  Applied({});
  frames.Step(2);
  ASSERT_NE(panel->Cell(1), nullptr);
  input.SetUseMouse(true);
  auto centre = [](const engine::SceneObject* o) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(o));
  };
  // Index 0 is selected from the start, so the guard is chosen first; otherwise the tap on the
  // sight could do nothing and the last check would still pass.
  input.Tap(centre(panel->Cell(1)->sceneObject()));
  ASSERT_EQ(panel->SelectedSkillIndex(), 1);
  ASSERT_TRUE(panel->Cell(0)->_lockCover->activeSelf());
  input.Tap(centre(panel->Cell(0)->sceneObject()));
  EXPECT_EQ(panel->SelectedSkillIndex(), 0) << "the locked sight is chosen";
}

// A tap on a skill cell plays the common click as it chooses the skill.
TEST_F(UIPictorialSkillListPanelTest, ATapOnASkillCellPlaysTheClick) {
  ASSERT_NE(panel, nullptr);
  Applied({});
  frames.Step(2);
  ASSERT_NE(panel->Cell(1), nullptr);
  input.SetUseMouse(true);
  // Drops sounds from opening the window, so the exact comparison below also shows that the tap
  // plays one sound and no more.
  platform.played.clear();
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(panel->Cell(1)->sceneObject())));
  ASSERT_EQ(panel->SelectedSkillIndex(), 1);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
}

TEST_F(UIPictorialSkillListPanelTest, AnUpgradeIsSentWhenAffordableAndOtherwiseRefusedWithItsMessage) {
  manager.GetLevelData().Level = 5;
  Applied({{kGuard, 1}});
  panel->Cell(1)->OnClick();
  UIPictorialSkillDetailPanel* detail = panel->PanelSkillDetail.Get();
  MirelPlayer::dicHaveCommonItem[115] = 50;
  MirelPlayer::dicHaveCommonItem[kOre] = 1;
  // A plentiful item that is not part of the cost, there to show that the amount is compared with
  // the item the row names.
  MirelPlayer::dicHaveCommonItem[101] = 99;
  // Selecting again sets the detail anew, now with the held counts in place.
  panel->Cell(1)->OnClick();
  EXPECT_EQ(detail->_secondAmount->text(), "3");
  EXPECT_NE(detail->_secondAmount->color(), engine::Color::White()) << "short of the ore it names, whatever item 101";
  detail->OnClickUpgrade();
  EXPECT_TRUE(Changes().empty());
  // 50 points cover the 20 needed, so the ore, 1 of 3, is the item named.
  EXPECT_TRUE(hud.Has("OpenTopMessage(Not enough Ore,3,100)")) << hud.calls.back();
  // Exactly the amount needed is enough.
  MirelPlayer::dicHaveCommonItem[kOre] = 3;
  detail->OnClickUpgrade();
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0]->action(), G::PROTO_SKILLCHANGE_ID_SPLEVELUP);
  EXPECT_EQ(Changes()[0]->key(), kGuard);
  EXPECT_EQ(Changes()[0]->value(), 2);
  // The guard has no row for level 3, so this is refused before level or cost is looked at.
  panel->DoUpgrade(kGuard, 2);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(pictorialUI_sysmsg_04)")) << "at its last level";
  // Points and ore still suffice, which leaves the character level, 3 against 5, as the reason for
  // the refusal.
  actors.controlActorLevel = 3;
  panel->DoUpgrade(kGuard, 1);
  EXPECT_EQ(Changes().size(), 1u) << "the character level is short";
  EXPECT_TRUE(hud.Has("OpenTopMessage(Reach level 5,3,100)")) << hud.calls.back();
}

TEST_F(UIPictorialSkillListPanelTest, RepliesOfOtherGrowthsLeaveTheBookSkillsAlone) {
  Applied({{kGuard, 1}});
  KVNF::sc_skill_change_res slots;
  slots.set_action(G::PROTO_SKILLCHANGE_ID_SLOTSAVE);
  KVNF::Skill& other = *slots.add_update_list();
  other.set_key(3001);
  other.set_level(9);
  // This key, 902, is no book skill either, so nothing in the reply matches the page's list.
  slots.add_del_list(kSight + 100);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, slots);
  EXPECT_EQ(panel->AppliedLevel(3001), 0) << "a character skill is not a book skill";
  KVNF::sc_skill_change_res stamp;
  stamp.set_stamp_key(4);
  // Names a real book skill on purpose: by its key alone the reply would be accepted and the guard
  // removed, so the stamp key has to turn it away.
  stamp.add_del_list(kGuard);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, stamp);
  EXPECT_EQ(panel->AppliedLevel(kGuard), 1) << "a stamp's reply";
  KVNF::sc_skill_list_res character;
  // This reply carries no skills, so if its content type were ignored the applied list would be
  // emptied.
  character.set_content_type(1);
  growth.On_sc_skill_list_res(AGENTTYPE::FIELD, 0, character);
  EXPECT_EQ(panel->AppliedLevel(kGuard), 1) << "the character's own skill list";
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, Raised(kGuard, 2));
  EXPECT_EQ(panel->AppliedLevel(kGuard), 2) << "an upgrade naming a book skill";
}

TEST_F(UIPictorialSkillListPanelTest, ShowingSubscribesTheInventoryAndACommonItemChangeRedrawsTheResetPrice) {
  items_.hasItemQueryManager = true;
  // The answers are held back so that the test can change the count first and then give the answer
  // itself.
  items_.holdSubscriptions = true;
  // The page is already showing from SetUp, so it is hidden and shown again to subscribe with the
  // item model present.
  panel->Hide();
  panel->Show();
  ASSERT_EQ(items_.subscriptions.size(), 1u);
  EXPECT_EQ(items_.subscriptions[0].queryType, ItemsFace::kSubscribeInventory);
  MirelPlayer::dicHaveCommonItem[UIPictorialSkillListPanel::kResetHeldItem] = 1;
  items_.subscriptions[0].onAnswer();
  EXPECT_EQ(panel->SkillResetCount->text(), "<color=#e9877a>1</color>/2") << "the answer redraws the price";
  MirelPlayer::dicHaveCommonItem[UIPictorialSkillListPanel::kResetHeldItem] = 2;
  items_.RaiseUpdateResourceItems(UIPictorialSkillListPanel::kResetHeldItem, 2);
  EXPECT_EQ(panel->SkillResetCount->text(), "2/2") << "through the window's common-item hook";

  panel->Hide();
  MirelPlayer::dicHaveCommonItem[UIPictorialSkillListPanel::kResetHeldItem] = 0;
  // The held count is now 0, so the text staying at "2/2" shows that the hidden page was skipped.
  items_.RaiseUpdateResourceItems(UIPictorialSkillListPanel::kResetHeldItem, 0);
  EXPECT_EQ(panel->SkillResetCount->text(), "2/2") << "a hidden page is not redrawn";
}

TEST_F(UIPictorialSkillListPanelTest, WithoutTheItemModelNothingIsSubscribed) {
  items_.hasItemQueryManager = false;
  items_.subscriptions.clear();
  // The setup has already shown the page once; clearing the record and showing it again tests this
  // Show alone.
  panel->Hide();
  panel->Show();
  EXPECT_TRUE(items_.subscriptions.empty());
}

TEST_F(UIPictorialSkillListPanelTest, TheResetPriceFollowsTheHeldItemsAndAPreviewAskedHereOpensTheConfirmation) {
  Applied({{kGuard, 1}});
  MirelPlayer::dicHaveCommonItem[UIPictorialSkillListPanel::kResetHeldItem] = 1;
  // One of the two needed is held, so the price disables the button even though a skill is
  // applied.
  panel->UpdateResetItem();
  EXPECT_FALSE(panel->ButtonReset->IsInteractable());
  EXPECT_EQ(panel->SkillResetCount->text(), "<color=#e9877a>1</color>/2");
  MirelPlayer::dicHaveCommonItem[UIPictorialSkillListPanel::kResetHeldItem] = 2;
  panel->UpdateResetItem();
  EXPECT_TRUE(panel->ButtonReset->IsInteractable());

  KVNF::sc_skill_change_res preview;
  // The book flag gets this reply past the filter without naming a skill, and the missing commit
  // makes it a preview.
  preview.set_pictorial(true);
  preview.set_bcommit(false);
  preview.add_items()->mutable_item()->set_key(115);
  preview.mutable_items(0)->mutable_item()->set_count(30);
  // The same preview is sent twice in this test; here it has no request behind it and must open
  // nothing.
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, preview);
  EXPECT_EQ(UIResetContentsPopup::GetDefault(), nullptr) << "no reset was asked from this page";
  panel->OnClickReset();
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_FALSE(Changes()[0]->bcommit());
  // This reply is uncommitted as well but lacks the book flag. It must leave the pending request
  // in place, or the preview after it would open nothing.
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, Raised(kGuard, 2));
  EXPECT_EQ(UIResetContentsPopup::GetDefault(), nullptr) << "an upgrade answered meanwhile is no reset preview";
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, preview);
  UIResetContentsPopup* popup = UIResetContentsPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_itemCountText0->text(), "30");
  // Two reset items are held against a price of 2, so confirming sends the committed request
  // instead of the message about the missing item.
  popup->OnClickPositive();
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_TRUE(Changes()[1]->bcommit());
  EXPECT_TRUE(Changes()[1]->pictorial());
}

}  // namespace
