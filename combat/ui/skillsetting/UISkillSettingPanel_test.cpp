#include "combat/ui/skillsetting/UISkillSettingPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "actor/MirelControlActor.h"
#include "combat/ui/skillsetting/UIDownloadableMoviePlayer.h"
#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"
#include "combat/ui/skillsetting/UISkillSetIcon.h"
#include "engine/math/Rect.h"
#include "combat/ui/skillsetting/UISkillSetLevelUpInfoPanel.h"
#include "combat/ui/skillsetting/UISkillSetListItem.h"
#include "combat/ui/skillsetting/UISkillSetLevelupBtn.h"
#include "combat/ui/skillsetting/UISkillSetSelectDescriptionPanel.h"
#include "combat/ui/skillsetting/UISkillSetSelectedSubCPIcon.h"
#include "combat/ui/skillsetting/UISkillSetTreeViewColumn.h"
#include "combat/ui/skillsetting/UISkillSlotListItem.h"
#include "combat/ui/skillsetting/UISkillSetTreeViewPanel.h"
#include "combat/ui/skillsetting/testing/SkillSettingTestBed.h"
#include "engine/core/Transform.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

using namespace skillsetting_test;
using skillsetting_test::kBow;
using skillsetting_test::kSword;

// Adds the server's side and the finger to the shared skill setting test bed. The helpers reach
// into the built panel by index, so they rely on tabs and tree items standing in display order.
class UISkillSettingPanelTest : public SkillSettingTest {
 protected:
  // The server's skill list: the given skills owned at their levels.
  void AnswerList(std::vector<std::pair<int, int>> owned) {
    // A failed ASSERT leaves just this helper, and the calling test runs on, so look at the first
    // failure when several follow.
    ASSERT_FALSE(collections.skillListContexts.empty());
    KVNF::sc_skill_list_res res;
    // The latest request's context is used, so that after a second opening the answer goes to the
    // new receiver and not to the one already served.
    res.set_context(collections.skillListContexts.back());
    for (auto [key, level] : owned) {
      KVNF::Skill* skill = res.add_active();
      skill->set_key(key);
      skill->set_level(level);
    }
    MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
    // The frames let the screen finish what the answer sets off before a test looks at it.
    frames.Step(2);
  }
  // Goes through the input at the centre of the control and not through a direct call, so the
  // layout has a say in what receives the tap.
  void Tap(engine::Component* c) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject())));
  }
  static engine::Component* TabOf(UISkillSettingPanel* panel, int index) {
    return panel->skillCatagoryTab->transform()->GetChild(index)->sceneObject()->GetComponent<engine::Toggle>();
  }
  // Looks the item up anew on each call. In the sword tree 0 is kSlash and 1 is kGuard.
  static UISkillSetListItem* Item(UISkillSettingPanel* panel, int index) {
    return panel->uiSkillSetTreeViewPanel->ActiveItems()[static_cast<std::size_t>(index)].Get();
  }
};

TEST_F(UISkillSettingPanelTest, OpeningAsksForTheSkillListAndItsAnswerBuildsTheSwordTree) {
  UISkillSettingPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_TRUE(panel->IsStarted());
  EXPECT_EQ(panel->acSkillLvlUpBtnText->text(), "Level up");
  const auto pushes = connector.SentOf<KVNF::cs_ui_interaction_push>();
  // One push has been sent at this point, with event type 0 for opening; hiding the screen sends
  // the second, with type 1.
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0]->event_type(), 0);
  // The character's skill list is asked for through the growth requests
  // (which show the busy indicator until the answer), with a one-shot
  // receiver; nothing goes to the server around them.
  EXPECT_TRUE(collections.Has("SendSkillListReq(1,false)"));
  ASSERT_EQ(collections.skillListContexts.size(), 1u);
  EXPECT_GT(collections.skillListContexts[0], 0);
  // The recorded collections service does not pass the request on, so a request seen at the
  // connector would have come from the screen itself. The same holds for the busy indicator below.
  EXPECT_TRUE(connector.SentOf<KVNF::cs_skill_list_req>().empty());
  EXPECT_EQ(uiFramework.Count("StartIndicator"), 0);
  // An answer for another request leaves the screen empty.
  KVNF::sc_skill_list_res stray;
  // The shifted context belongs to no request of the screen. The real answer must still work after
  // it, so the stray one may not use up the receiver.
  MirelNetowrkEventReceiver::ApplyEvent(collections.skillListContexts[0] + 7, stray);
  EXPECT_TRUE(panel->uiSkillSetTreeViewPanel->ActiveItems().empty());
  AnswerList({{kSlash, 1}});
  // The tab change shows and ends its own busy indicator.
  EXPECT_EQ(uiFramework.Count("StartIndicator"), 1);
  EXPECT_EQ(uiFramework.Count("StopIndicator"), 1);
  // A player without a weapon starts on the Sword tab: its two skills.
  EXPECT_EQ(panel->skillCatagoryTab->GetSelectedToggleOn(), 0);
  EXPECT_EQ(panel->Context().WeaponType(), kSword);
  // Two items appear although one skill is owned: the tree comes from the tables, and ownership
  // only changes how an item looks.
  ASSERT_EQ(panel->uiSkillSetTreeViewPanel->ActiveItems().size(), 2u);
  for (const auto& mark : panel->skillCatagoryTabEquipIcons) EXPECT_FALSE(mark->activeSelf());
  // The first skill is selected and described.
  ASSERT_NE(panel->Selected(), nullptr);
  EXPECT_EQ(panel->Selected()->SkillKey, kSlash);
  UISkillSetSelectDescriptionPanel* description = panel->uiSkillSetSelectDescriptionPanel.Get();
  EXPECT_EQ(description->nameText->text(), "Slash");
  EXPECT_EQ(description->curLvText->text(), "Lv.1");
  EXPECT_EQ(description->maxLvText->text(), "2");
  EXPECT_EQ(description->castingTimeText->text(), "0.5s");
  EXPECT_EQ(description->coolTimeText->text(), "1.5s");
  EXPECT_EQ(description->MovieKey(), kSlash);
  EXPECT_EQ(panel->Context().SelectedLvUpBtnState, UISkillSettingPanelContext::kPointsLacking);
  // The strip shows the skill's one CP entry.
  UISkillSetSelectedSubCPIcon* strip = panel->uiSkillSetSelectedSubCPIcon.Get();
  // The strip has a fixed set of icons; those beyond the skill's CP entries are switched off, not
  // removed.
  EXPECT_TRUE(strip->uiSkillSetIconArray[0]->root->activeSelf());
  EXPECT_FALSE(strip->uiSkillSetIconArray[1]->root->activeSelf());
}

// Follows both kinds of level-up from tap to effect: first the SP level of a skill the player does
// not own yet, then a CP entry of an owned one.
TEST_F(UISkillSettingPanelTest, TappingASkillAndTheLevelUpButtonAsksForTheNextLevelAndTheAnswerRedraws) {
  UISkillSettingPanel* panel = Open();
  AnswerList({{kSlash, 1}});
  Tap(Item(panel, 1)->uiSkillSetSkillIcon->toggle.Get());
  ASSERT_EQ(panel->Selected()->SkillKey, kGuard);
  EXPECT_EQ(panel->uiSkillSetSelectDescriptionPanel->curLvText->text(), "Lv.1") << "an unowned skill shows level 1";
  Tap(panel->acSkillLvlUpBtn.Get());
  // The request goes through the growth requests, which keep the busy
  // indicator until its answer.
  const std::vector<CollectionsFace::SkillChange>& changes = collections.skillChanges;
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].action, UISkillSettingPanel::kActionSPLevelUp);
  EXPECT_EQ(changes[0].key, kGuard);
  EXPECT_EQ(changes[0].value, 1) << "an unowned skill asks for level 1";
  EXPECT_TRUE(connector.SentOf<KVNF::cs_skill_change_req>().empty());
  // Clears the log of earlier calls, so the StopIndicator count below speaks of the answer alone.
  uiFramework.calls.clear();
  // The icon's press clicks; the level-up plays its own sound, then the button its click.
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click", "event:/se2d/ui/skill_levelup",
                                                       "event:/es2d/ui/UI_common_click"}));
  // The answer: the skill joins the player's skills and its item redraws.
  KVNF::sc_skill_change_res res;
  res.set_action(UISkillSettingPanel::kActionSPLevelUp);
  // The skill was not owned, so it comes in the add list; the CP answer later uses the update list
  // for a skill that is already there.
  KVNF::Skill* added = res.add_add_list();
  added->set_key(kGuard);
  added->set_level(1);
  collections.AnswerSkillChange(res);
  EXPECT_EQ(uiFramework.Count("StopIndicator"), 0) << "the growth requests end their busy indicator, once";
  EXPECT_EQ(Item(panel, 1)->uiSkillSetSkillIcon->descText->text(), "Lv1");
  EXPECT_EQ(Item(panel, 1)->uiSkillSetSkillIcon->ActiveState(), UISkillSetIcon::kOn);
  // Effect 0 is the one for the skill itself, while the CP entries count from 1.
  EXPECT_EQ(Item(panel, 1)->PlayingEffect(), 0) << "the learned skill plays its level-up effect";
  EXPECT_EQ(Item(panel, 1)->effectSkillLvUp->transform()->parent(), Item(panel, 1)->uiSkillSetSkillIcon->transform())
      << "it plays over the skill's icon";
  EXPECT_TRUE(Item(panel, 1)->effectSkillLvUp->activeSelf());
  // A CP entry of the first skill: its level-up asks for CP level 1.
  Tap(Item(panel, 0)->uiSkillSetBuffIconArray[0]->toggle.Get());
  // CP indexes start at 1 and the icon array at 0, so icon 0 selects entry 1. The request carries
  // the same 1 as its sub key.
  ASSERT_EQ(panel->Selected()->CurSelectedCPIndex, 1);
  Tap(panel->acSkillLvlUpBtn.Get());
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].action, UISkillSettingPanel::kActionCPLevelUp);
  EXPECT_EQ(changes[1].value, 1);
  EXPECT_EQ(changes[1].subKey, 1);
  // The answer raises that entry: its effect plays.
  KVNF::sc_skill_change_res cpRes;
  cpRes.set_action(UISkillSettingPanel::kActionCPLevelUp);
  KVNF::Skill* raised = cpRes.add_update_list();
  raised->set_key(kSlash);
  raised->set_level(1);
  // The raised entry is named by its key, not by its place in the list: key 1 has to play effect
  // 1, which is element 0 of effectCPLvUps.
  KVNF::Skill_Consolidation* entry = raised->add_consolidation();
  entry->set_key(1);
  entry->set_level(1);
  collections.AnswerSkillChange(cpRes);
  UISkillSetListItem* slash = Item(panel, 0);
  ASSERT_EQ(slash->PlayingEffect(), 1);
  EXPECT_TRUE(slash->effectCPLvUps[0]->activeSelf());
}

TEST_F(UISkillSettingPanelTest, TheTabsShowTheSkillNoticesAndASelectionMarksItsNoticesSeen) {
  // The notices are set before opening, because the marks are read while the screen builds itself.
  // The bow notice belongs to a tab and the other one to a single skill.
  hud.noticeWeaponTabs.insert(kBow);
  hud.skillNotices.insert({UISkillSetListItemContext::kNoticeNew, kGuard});
  UISkillSettingPanel* panel = Open();
  AnswerList({{kSlash, 1}});
  auto tabNotice = [panel](int index) {
    const auto* tab = panel->skillCatagoryTab->transform()->GetChild(index)->sceneObject()->GetComponent<UICatagoryTabItem>();
    // A tab without an item or a mark counts as having no notice. The bow tab's positive check
    // shows that the lookup itself works.
    return tab && tab->acNotice && tab->acNotice->activeSelf();
  };
  EXPECT_FALSE(tabNotice(0));
  EXPECT_TRUE(tabNotice(1)) << "a bow skill has a notice";
  EXPECT_TRUE(Item(panel, 1)->uiSkillSetSkillIcon->red_dot->activeSelf());
  // The first skill is selected on opening, so it takes a tap on the second one to mark the second
  // one's notice as seen.
  Tap(Item(panel, 1)->uiSkillSetSkillIcon->toggle.Get());
  ASSERT_EQ(panel->Selected()->SkillKey, kGuard);
  EXPECT_TRUE(hud.Has("SetSkillNoticeClientTime(13," + std::to_string(kGuard) + ")"));
  // The recorded notice is gone as well, so a later redraw would not bring the red dot back.
  EXPECT_FALSE(hud.skillNotices.count({UISkillSetListItemContext::kNoticeNew, kGuard})) << "seen";
  EXPECT_FALSE(panel->uiSkillSetLevelupBtn->red_dot->activeSelf());
}

TEST_F(UISkillSettingPanelTest, TheBowTabShowsTheBowSkillsAndHidingTellsTheServer) {
  UISkillSettingPanel* panel = Open();
  // An empty answer is valid: the player owns nothing, and the tree still lists the weapon's
  // skills.
  AnswerList({});
  Tap(TabOf(panel, 1));
  EXPECT_EQ(panel->Context().WeaponType(), kBow);
  ASSERT_EQ(panel->uiSkillSetTreeViewPanel->ActiveItems().size(), 1u);
  EXPECT_EQ(panel->Selected()->SkillKey, kShot);
  // Zero before hiding, so that the single refresh counted afterwards can only come from hiding.
  EXPECT_EQ(hud.Count("RefreshHudMenuNotices"), 0);
  UIContentsTopbar::PopContent<UISkillSettingPanel>();
  // Hiding is given a few frames to finish before the state and the pushes are read.
  frames.Step(3);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(hud.Count("RefreshHudMenuNotices"), 1);  // the HUD menu's red dots read again
  // The pushes are fetched again here, and both are in the list: the one from opening at 0 and the
  // one from hiding at 1.
  const auto pushes = connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[1]->event_type(), 1);
  // Opening again asks again and rebuilds the tree on the Sword tab.
  Open();
  AnswerList({});
  EXPECT_EQ(panel->Context().WeaponType(), kSword);
  EXPECT_EQ(panel->Selected()->SkillKey, kSlash);
}

TEST_F(UISkillSettingPanelTest, SkillChangeAnswersReachTheScreenWhileItIsShownWhoeverAsked) {
  UISkillSettingPanel* panel = Open();
  AnswerList({{kSlash, 1}});
  // An answer to a change the screen did not send (another window's slot
  // save) still updates the skill map and the tree.
  KVNF::sc_skill_change_res res;
  // Action 3 is neither of the two level-ups nor the weapon reset, so the update may not depend on
  // the action being one of the screen's own.
  res.set_action(3);
  KVNF::Skill* raised = res.add_update_list();
  raised->set_key(kSlash);
  raised->set_level(2);
  collections.AnswerSkillChange(res);
  // Checked with count first, because the operator[] in the next check would insert an empty
  // pointer for an absent key.
  ASSERT_TRUE(MirelPlayer::haveSkillDataDic.count(kSlash));
  EXPECT_EQ(MirelPlayer::haveSkillDataDic[kSlash]->level(), 2);
  EXPECT_EQ(Item(panel, 0)->uiSkillSetSkillIcon->descText->text(), "Lv2");
  // Hidden, the screen no longer listens.
  UIContentsTopbar::PopContent<UISkillSettingPanel>();
  frames.Step(3);
  ASSERT_FALSE(panel->IsShow());
  // As many removals as additions: a listener left behind would go on changing the skill map for a
  // hidden screen.
  EXPECT_EQ(collections.Count("RemoveSkillChangeResListener"), collections.Count("AddSkillChangeResListener"));
  KVNF::sc_skill_change_res later;
  KVNF::Skill* added = later.add_add_list();
  // kGuard was not owned before, so finding it in the map afterwards would mean that the hidden
  // screen had handled the answer.
  added->set_key(kGuard);
  added->set_level(1);
  collections.AnswerSkillChange(later);
  EXPECT_FALSE(MirelPlayer::haveSkillDataDic.count(kGuard));
}

// The tree's rows scroll inside its own area, which ends above the equip
// slots: a long tree never lies over the slots or the reset control.
TEST_F(UISkillSettingPanelTest, TheTreeScrollsInItsOwnAreaAboveTheEquipSlots) {
  UISkillSettingPanel* panel = Open();
  AnswerList({{kSlash, 1}});
  UISkillSetTreeViewPanel* tree = panel->uiSkillSetTreeViewPanel.Get();
  engine::ScrollRect* scroll = tree->treeScrollView->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing upwards. The
  // area's bottom is therefore compared with the top of the slots.
  const auto view = scroll->viewport()->GetWorldCorners();
  const auto slots = engine::RectTransform::Of(panel->uiSkillSetEquipSlot.Get())->GetWorldCorners();
  EXPECT_GT(view[0].y, slots[1].y) << "the tree's area ends above the equip slots";
  for (const auto& row : tree->uiTreeViewColumn) {
    EXPECT_TRUE(row->transform()->IsChildOf(scroll->content())) << "every row scrolls with the content";
  }
  // The content holds every row: scrolled to its end, the last row is in view.
  const engine::RectTransform* last = engine::RectTransform::Of(tree->uiTreeViewColumn.back().Get());
  // Without this the rest would prove little: if the rows fitted into the area, the last one would
  // be in view without scrolling.
  EXPECT_LT(last->GetWorldCorners()[0].y, view[0].y) << "the last row starts below the area";
  // 0 is the bottom end of the content and 1 its top.
  scroll->SetVerticalNormalizedPosition(0.0f);
  const auto lastNow = last->GetWorldCorners();
  // Half a unit is allowed for rounding in the layout's floating-point positions.
  EXPECT_GE(lastNow[0].y, view[0].y - 0.5f);
  EXPECT_LE(lastNow[1].y, view[1].y + 0.5f);
  // Another weapon's tree starts at its top again.
  Tap(TabOf(panel, 1));
  // The view was left at 0 above, so 1 can only come from the tab change setting it back.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

// A skill with a CP entry: its icon and its CP icon each take their own tap.
TEST_F(UISkillSettingPanelTest, TheSkillIconAndItsCPIconEachTakeTheirOwnTap) {
  UISkillSettingPanel* panel = Open();
  AnswerList({{kSlash, 1}});
  UISkillSetListItem* slash = Item(panel, 0);
  // The CP icon is tapped first, so that the -1 expected later is a real change and not the value
  // the selection started with.
  Tap(slash->uiSkillSetBuffIconArray[0]->toggle.Get());
  ASSERT_EQ(panel->Selected()->CurSelectedCPIndex, 1);
  Tap(slash->uiSkillSetSkillIcon->toggle.Get());
  EXPECT_EQ(panel->Selected()->CurSelectedCPIndex, -1) << "the skill itself is selected again";
}

// The parts of the screen each have their own place: no text, icon, movie
// or button lies over another one.
TEST_F(UISkillSettingPanelTest, ThePartsOfTheScreenDoNotLieOverEachOther) {
  UISkillSettingPanel* panel = Open();
  AnswerList({{kSlash, 1}});
  struct Part {
    const char* name;
    const engine::Component* part;
  };
  UISkillSetSelectDescriptionPanel* d = panel->uiSkillSetSelectDescriptionPanel.Get();
  UISkillSetLevelUpInfoPanel* info = panel->skillLevelUpInfoPanel.Get();
  UISkillSetSelectedSubCPIcon* strip = panel->uiSkillSetSelectedSubCPIcon.Get();
  UISkillSetListItem* slash = Item(panel, 0);
  // Plain scene objects have no typed component to hand over, so their transform stands in for
  // them in the list.
  auto rect = [](const engine::SceneObject* o) { return static_cast<const engine::Component*>(o->transform()); };
  std::vector<Part> parts = {
      {"name", d->nameText.Get()},
      {"element", d->attributeImage.Get()},
      {"level", d->curLvText.Get()},
      {"max level", d->maxLvText.Get()},
      {"casting", d->castingTimeText.Get()},
      {"cool time", d->coolTimeText.Get()},
      {"tooltip", d->skillDescText.Get()},
      {"movie", d->moviePlayer.Get()},
      {"info icon", info->_icons[0].Get()},
      {"current level", info->_curNameText.Get()},
      {"current text", info->_curDescText.Get()},
      {"arrow", rect(info->_arrowImage.Get())},
      {"next level", info->_nextNameText.Get()},
      {"next text", info->_nextDescText.Get()},
      {"level-up title", panel->levelUpTitleText.Get()},
      {"own level-up button", panel->acSkillLvlUpBtn.Get()},
      {"level-up button", panel->uiSkillSetLevelupBtn.Get()},
      {"tree", panel->uiSkillSetTreeViewPanel->treeScrollView->GetComponent<engine::ScrollRect>()->viewport()},
      {"equip slots", panel->uiSkillSetEquipSlot.Get()},
      {"skill icon", slash->uiSkillSetSkillIcon.Get()},
  };
  // Icons that are switched off are included as well, because another skill may show them in the
  // same places.
  for (std::size_t i = 0; i < strip->uiSkillSetIconArray.size(); ++i) parts.push_back({"strip icon", strip->uiSkillSetIconArray[i].Get()});
  for (std::size_t i = 0; i < slash->uiSkillSetBuffIconArray.size(); ++i) parts.push_back({"cp icon", slash->uiSkillSetBuffIconArray[i].Get()});
  auto bounds = [](const engine::Component* c) {
    const auto corners = engine::RectTransform::Of(c)->GetWorldCorners();
    // Two opposite corners, bottom left and top right, are enough for a rectangle that is not
    // rotated.
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  // Compares each pair once, since j starts after i. The names in a failure message are the ones
  // given in the list.
  auto apart = [&](const std::vector<Part>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        // The tree's own items lie inside the tree.
        const std::string first = list[i].name, second = list[j].name;
        // The exemption looks at the first name only for the tree, so the tree has to stand before
        // the skill and CP icons in the list.
        if (first == "tree" && (second == "skill icon" || second == "cp icon")) continue;
        const engine::Rect a = bounds(list[i].part), b = bounds(list[j].part);
        // The comparisons are strict, so touching edges do not count: spans 0 to 10 and 10 to 20
        // fail at 10 < 10 and are apart.
        const bool overlap = a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
        EXPECT_FALSE(overlap) << list[i].name << " lies over " << list[j].name;
      }
    }
  };
  apart(parts);
  // Inside the equip area and inside each state of the level-up button.
  UISkillSetEquipSlot* equip = panel->uiSkillSetEquipSlot.Get();
  // These parts lie inside the equip area, which is itself an entry of the first list, so they are
  // compared among themselves in a list of their own.
  std::vector<Part> header = {{"title", equip->titleText.Get()},
                              {"weapon icon", rect(equip->weaponTypeIcons[0].Get())},
                              {"weapon name", equip->weaponNameText.Get()},
                              {"reset", equip->acEquipResetBtn.Get()}};
  for (const auto& slot : equip->uiEquipSkillSlotItemArray) header.push_back({"slot", slot.Get()});
  apart(header);
  // The texts of one slot are compared with each other, not with the slot that contains them.
  for (const auto& slot : equip->uiEquipSkillSlotItemArray) {
    apart({{"slot number", slot->acSlotNumberText.Get()}, {"open level", slot->acLevel.Get()}});
  }
  UISkillSetLevelupBtn* button = panel->uiSkillSetLevelupBtn.Get();
  // The two states of the button are checked separately, since their captions and costs are
  // alternatives that may share a place. The red dot belongs to both, so it is in both lists.
  apart({{"caption", button->goodsLackDescText.Get()},
         {"point icon", rect(button->goodsLackSPImage.Get())},
         {"cost", button->goodsLackCostText.Get()},
         {"red dot", rect(button->red_dot.Get())}});
  apart({{"caption", button->levelupDescText.Get()},
         {"point icon", rect(button->levelupCPIconImage.Get())},
         {"cost", button->levelupCostText.Get()},
         {"red dot", rect(button->red_dot.Get())}});
}

}  // namespace
