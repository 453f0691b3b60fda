// The skill screen's level-up button and info, and the reset of a
// weapon's skills with its confirmation popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/ui/skillsetting/UISkillSetLevelUpInfoPanel.h"
#include "actor/MirelControlActor.h"
#include "combat/ui/skillsetting/UISkillSetLevelupBtn.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "combat/ui/skillsetting/UISkillSetResetLevel.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "combat/ui/skillsetting/UISkillUpPopup.h"
#include "combat/ui/skillsetting/testing/SkillSettingTestBed.h"
#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "data/rows/GameSkillData.h"
#include "engine/camera/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

using namespace skillsetting_test;

// Runs a whole skill panel against recording services: requests, sounds and messages are read back
// from the recorders, and server answers are fed in by hand. No request is answered unless a test
// does so itself.
class LevelUpAndResetTest : public SkillSettingTest {
 protected:
  void SetUp() override {
    SkillSettingTest::SetUp();
    strings.texts["skUI_skillCondition"] = "Learn it first";
    strings.texts["skUILvUp_SPpopupBtn"] = "Learn";
    strings.texts["skUI_skTabOnehand"] = "Sword";
    strings.texts["skUI_skResetpopup"] = "Reset {0}?";
    strings.texts["con_reset_item"] = "Not enough reset items";
    strings.texts["itemName_5_name"] = "Reset stone";
    strings.texts["comn_FailMsg_gold"] = "Not enough gold";
    // Only the SP level-up content is open, which is what leaves the CP level-up locked in the
    // button test.
    tutorials.openContents = {UISkillSetLevelupBtn::kContentSPLevelUp};
    // Opened after the texts are in place, because the info panel reads its condition text once,
    // in Start, and would not take up a later change.
    panel = Open();
    ASSERT_NE(panel, nullptr);
  }
  // These observers are static and outlive the fixture, so gold or reset items left here would
  // carry over into the next test.
  void TearDown() override {
    MirelPlayer::GoldObserver.SetValue(0);
    MirelPlayer::SkillResetItemObserver.SetValue(0);
    SkillSettingTest::TearDown();
  }
  // Answers the latest skill list request with the given key and level pairs. The request's own
  // context is copied into the answer, so a request must have been recorded before this is called.
  // The two frames give the panel time to act on it.
  void AnswerList(std::vector<std::pair<int, int>> owned) {
    KVNF::sc_skill_list_res res;
    res.set_context(collections.skillListContexts.back());
    for (auto [key, level] : owned) {
      KVNF::Skill* skill = res.add_active();
      skill->set_key(key);
      skill->set_level(level);
    }
    MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
    frames.Step(2);
  }
  // Goes through simulated input at the centre of the component's rectangle instead of calling a
  // handler, so layout and visibility are tested along with the click.
  void Tap(engine::Component* c) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject())));
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  const std::vector<CollectionsFace::SkillChange>& Changes() const { return collections.skillChanges; }

  RecordingUIFramework framework;
  // Declared after framework, so it is destroyed first and never refers to a recorder that is
  // already gone.
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  UISkillSettingPanel* panel = nullptr;
};

// Walks one button through its looks in turn: points lacking, ready, level lacking, content
// locked. Each step builds on the state left by the one before, so their order matters.
TEST_F(LevelUpAndResetTest, TheButtonShowsTheSelectionsStateAndSendsOnlyWhenItCanLevelUp) {
  AnswerList({{kSlash, 1}});
  UISkillSetLevelupBtn* button = panel->uiSkillSetLevelupBtn.Get();
  ASSERT_NE(button, nullptr);
  // Slash at level 1, level 2 needs 3 SP and player level 5: points lacking.
  EXPECT_TRUE(Shown(button->goodsLackState));
  EXPECT_TRUE(Shown(button->goodsLackSPImage));
  EXPECT_EQ(button->goodsLackCostText->text(), "3");
  EXPECT_FALSE(Shown(button->contentsLockBtn));
  Tap(button->button.Get());
  EXPECT_TRUE(Changes().empty()) << "no request while points are lacking";
  // With the points the same selection can level up.
  MirelPlayer::dicHaveCommonItem[UISkillSettingPanelContext::kSPItem] = 3;
  // Selecting the same item again makes the button choose its look with the new count: 3 points
  // held against a cost of 3 is enough.
  panel->OnSelectedSkillItem(*panel->Selected());
  EXPECT_TRUE(Shown(button->levelupState));
  EXPECT_FALSE(Shown(button->goodsLackState));
  // The effect object gets a particle system of the test's own, so that there is something whose
  // playing can be observed.
  auto* sparkle = engine::SceneObject::Create("sparkle", button->effSkillLevelUp->transform())
                      ->AddComponent<engine::ParticleSystem>();
  Tap(button->button.Get());
  EXPECT_TRUE(sparkle->isPlaying()) << "the level-up effect plays";
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0].action, UISkillSettingPanel::kActionSPLevelUp);
  // The value is 2, the level that Slash at level 1 would reach.
  EXPECT_EQ(Changes()[0].value, 2);
  EXPECT_TRUE(Shown(button->effSkillLevelUp));
  frames.StepSeconds(1.3);
  EXPECT_FALSE(Shown(button->effSkillLevelUp));
  // A player below the required level: the level-lacking look with its text.
  self->PlayerData().SetLevel(3);
  // Level 3 is below the required 5 while the 3 points are still held, so here the level alone
  // decides.
  panel->OnSelectedSkillItem(*panel->Selected());
  EXPECT_TRUE(Shown(button->levelLackState));
  // A CP entry whose content is still locked: the cover stands.
  panel->Selected()->CurSelectedCPIndex = 1;
  // The CP index counts from one; 0 means that the skill itself is selected.
  panel->OnSelectedSkillItem(*panel->Selected());
  EXPECT_TRUE(Shown(button->contentsLockBtn));
  // A tap on it tells what opens the CP level-up.
  const std::size_t sent = Changes().size();
  Tap(button->contentsLockBtn->GetComponent<engine::Button>());
  EXPECT_TRUE(tutorials.Has("ShowOpeningCondition(23)"));
  EXPECT_EQ(Changes().size(), sent);
}

TEST_F(LevelUpAndResetTest, TheInfoShowsTheConditionForAnUnlearnedSkillAndBothLevelsOtherwise) {
  AnswerList({{kSlash, 1}});
  UISkillSetLevelUpInfoPanel* info = panel->skillLevelUpInfoPanel.Get();
  ASSERT_TRUE(info->IsShow());
  EXPECT_TRUE(Shown(info->_curInfoObj));
  EXPECT_EQ(info->_curNameText->text(), "Lv.1 Slash");
  EXPECT_EQ(info->_nextNameText->text(), "Lv.2 Slash");
  EXPECT_FALSE(info->_conditionText->sceneObject()->activeSelf());
  EXPECT_TRUE(Shown(info->_root));
  // Guard is not learned: only the condition text.
  UISkillSetListItemContext guard;
  // Guard was not in the answered list, so its context carries no skill packet, which is what Show
  // takes as not learned.
  guard.SetData(GameSkillData::Find(kGuard));
  panel->OnSelectedSkillItem(guard);
  EXPECT_FALSE(Shown(info->_curInfoObj));
  EXPECT_FALSE(Shown(info->_nextInfoObj));
  EXPECT_TRUE(info->_conditionText->sceneObject()->activeSelf());
  EXPECT_EQ(info->_conditionText->text(), "Learn it first");
  // At the maximum the current and next level are one: no root.
  MirelPlayer::haveSkillDataDic[kSlash] = std::make_shared<KVNF::Skill>([] {
    KVNF::Skill s;
    s.set_key(kSlash);
    s.set_level(2);
    return s;
  }());
  // A new context is filled after the level 2 entry is stored, so nothing of the level 1 selection
  // remains in it.
  UISkillSetListItemContext slash;
  slash.SetData(GameSkillData::Find(kSlash));
  panel->OnSelectedSkillItem(slash);
  // Show hides the root when both levels are equal and no CP entry is selected, here 2 and 2. The
  // labels are written regardless, so the name can still be checked.
  EXPECT_FALSE(Shown(info->_root));
  EXPECT_EQ(info->_curNameText->text(), "Lv.2 Slash");
}

// Follows a reset through its two requests: the first, uncommitted, asks what would come back, and
// the second, committed, is sent only after the popup is confirmed and the cost is covered.
TEST_F(LevelUpAndResetTest, TheResetNeedsItsItemsAsksWhatComesBackAndConfirmsTheCommittedReset) {
  rows.values[UISkillSetResetLevel::kResetItemCountValue] = 2;
  AnswerList({{kSlash, 1}});
  UISkillSetResetLevel* reset = panel->_uiSkillSetResetLevel.Get();
  MirelPlayer::SkillResetItemObserver.SetValue(1);
  // The label follows the observer by itself, with no new selection: 1 held of 2 needed is marked
  // in colour, 2 of 2 is plain.
  EXPECT_EQ(reset->skillResetBtnItemNumText->text(), "<color=#FF8383>1</color>/2");
  Tap(reset->skillResetButton.Get());
  EXPECT_TRUE(hud.Has("OpenTopMessage(Not enough reset items,3,100)"));
  EXPECT_TRUE(Changes().empty());
  MirelPlayer::SkillResetItemObserver.SetValue(2);
  EXPECT_EQ(reset->skillResetBtnItemNumText->text(), "2/2");
  // Emptied so that the comparison below can demand exactly one sound for this tap.
  platform.played.clear();
  Tap(reset->skillResetButton.Get());
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0].action, UISkillSettingPanel::kActionResetByWeapon);
  EXPECT_EQ(Changes()[0].weaponIndex, 3);
  EXPECT_FALSE(Changes()[0].bcommit);
  // The preview's AP and SP items, AP first: both land in their fields.
  KVNF::sc_skill_change_res preview;
  preview.set_action(UISkillSettingPanel::kActionResetByWeapon);
  preview.set_bcommit(false);
  // The counts differ, 4 and 7, so that values landing in each other's field would be noticed.
  for (auto [key, count] : {std::pair{UISkillSetResetLevel::kAPItem, 4}, std::pair{UISkillSetResetLevel::kSPItem, 7}}) {
    KVNF::InvenItem* item = preview.add_items();
    item->mutable_item()->set_key(key);
    item->mutable_item()->set_count(count);
  }
  rows.values[UISkillUpPopup::kResetItemKeyValue] = 0;  // paid in inventory items
  collections.AnswerSkillChange(preview);
  UISkillUpPopup* popup = reset->Popup();
  ASSERT_TRUE(popup->IsShow());
  EXPECT_EQ(popup->_spPointText->text(), "7");
  EXPECT_EQ(popup->_apPointText->text(), "4");
  EXPECT_EQ(popup->acAllResetSkillText->text(), "Reset <color=#f5445d>Sword</color>?");
  EXPECT_TRUE(popup->RequirePoint()) << "no reset items in the inventory";
  popup->OnClickedUpButton();
  // With the cost not covered, confirming opens a message box, and the request count stays at 1.
  ASSERT_EQ(framework.boxes.size(), 1u);
  EXPECT_EQ(Changes().size(), 1u);
  // Paid in gold, with enough of it: the confirmation sends the reset.
  rows.values[UISkillUpPopup::kResetItemKeyValue] = 1;
  // The cost is still the 2 set at the start, so 2 gold is just enough.
  MirelPlayer::GoldObserver.SetValue(2);
  // The preview is answered again so that the popup is set up anew with gold as the means of
  // payment.
  collections.AnswerSkillChange(preview);
  EXPECT_FALSE(popup->RequirePoint());
  platform.played.clear();
  Tap(popup->acUPButton.Get());
  // Only the first sound is compared, leaving room for others that follow the click.
  EXPECT_EQ(platform.played.front(), "event:/es2d/ui/UI_common_click");
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_TRUE(Changes()[1].bcommit);
  EXPECT_EQ(Changes()[1].weaponIndex, 3);
  // The popup closes on confirming, without waiting for an answer: none is delivered here.
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(LevelUpAndResetTest, EachShowingOfTheResetPopupPlaysItsOpenSoundOnce) {
  AnswerList({{kSlash, 1}});
  KVNF::sc_skill_change_res preview;
  preview.set_action(UISkillSettingPanel::kActionResetByWeapon);
  preview.set_bcommit(false);
  // Counts over the whole record at each call, so the expected numbers are running totals: 1 after
  // the first showing, 2 after the second.
  const auto opens = [this] {
    return std::count(platform.played.begin(), platform.played.end(), std::string("event:/es2d/ui/popup_open"));
  };
  platform.played.clear();
  // The first answer creates the popup (hidden) and shows it.
  collections.AnswerSkillChange(preview);
  UISkillUpPopup* popup = panel->_uiSkillSetResetLevel->Popup();
  ASSERT_TRUE(popup->IsShow());
  EXPECT_EQ(opens(), 1);
  popup->OnClickedCloseButton();
  // The popup pointer from the first answer is used again below, so this also checks that the
  // second answer shows the same popup.
  collections.AnswerSkillChange(preview);
  EXPECT_TRUE(popup->IsShow());
  EXPECT_EQ(opens(), 2);
}

TEST_F(LevelUpAndResetTest, APopupWithNothingToReturnOffersNoConfirmAndACostOfZeroNoCostRows) {
  UISkillUpPopup* popup = panel->_uiSkillSetResetLevel->Popup();
  ASSERT_NE(popup, nullptr);
  popup->SetReturnPoint(0, 0);
  EXPECT_FALSE(popup->acUPButton->interactable());
  EXPECT_TRUE(Shown(popup->buttonRedImage));
  EXPECT_FALSE(Shown(popup->buttonBlueImage));
  // The resolution is global to the process, so it is kept here and put back right after the one
  // check that needs 1280 by 720.
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  engine::Screen::SetResolution(1280, 720);
  // The confirm callback may be empty because this test never confirms.
  popup->SetDataAllResetSkill("Sword", [] {});
  // The backdrop covers the screen in pixels.
  EXPECT_EQ(engine::RectTransform::Of(popup->_blackBg.Get())->sizeDelta(), engine::Vector2(1280.0f, 720.0f));
  engine::Screen::SetResolution(width, height);
  EXPECT_FALSE(Shown(popup->positiveBtnItemCount));
  // A cost of zero is covered with nothing in hand.
  EXPECT_FALSE(popup->RequirePoint());
  EXPECT_EQ(popup->Type(), UISkillUpPopup::PopUpType::ResetSkill);
  popup->OnClickedCloseButton();
  EXPECT_FALSE(popup->IsShow());
  EXPECT_EQ(platform.played.back(), "event:/es2d/ui/close_popup");
}

}  // namespace
