/*
 * Runs guides through the tutorial manager against fake quest and HUD services, then reads the
 * reached step, the recorded overlay calls and the quest flags. A test registers targets, pushes a
 * tutorial record and updates; taps are simulated by setting IsOnClick on the target the guide
 * itself reads. The last two tests cover the simple guide's hint, one through the manager and one
 * by calling the hint directly.
 */
#include "features/tutorials/play/TutorialPlayItemGuide.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/tutorials/targets/TutorialRegisterSimpleGuide.h"
#include "features/tutorials/testing/TutorialTestBed.h"

namespace {

constexpr int kTutorialPlayItemGuideTestGuide = MirelTutorialManager::TYPE_GUIDE;
constexpr int kTutorialPlayItemGuideTestSimple = MirelTutorialManager::TYPE_SIMPLE_GUIDE;

class TutorialPlayItemGuideTest : public TutorialTestBed {
 protected:
  void SetUp() override {
    TutorialTestBed::SetUp();
    // FollowQuest stops a guide whose quest has no state, so q1 starts as accepted to keep the
    // guides playing.
    quests.questStates["q1"] = QuestsFace::QuestProgress{MirelFastBtnQuest::ACCEPTED, {}};
  }
  TutorialPlayItemGuide& Guide() { return static_cast<TutorialPlayItemGuide&>(Manager().GuideTutorialItem()); }
  // Returns the target of the step's first action, the same object Pass looks up, so a flag set on
  // it counts in the next pass. The guide must have its data group by then.
  std::shared_ptr<TutorialTargetItem> Cached(int step) {
    return Manager().TargetControl().GetTarget(Guide().TutorialDataGroup()->GetByStep(step).front());
  }
  // A guide of quest q1: tap a, then tap b once a was tapped and b was not.
  void PlayGuide() {
    auto second = Step(2, "click_tagid", "b");
    second.set_checkstep("1, !2");
    auto record = Tutorial(40, kTutorialPlayItemGuideTestGuide, {Step(1, "click_tagid", "a"), second});
    // An empty quest id would make FollowQuest stop the guide in its first pass.
    record.set_quest_id("q1");
    Push({record});
  }
};

// Step 1 has no checks and qualifies from the start. Step 2 also qualifies once a is tapped, and
// as the later action it becomes the reached step.
TEST_F(TutorialPlayItemGuideTest, HighlightsMoveToTheStepThePlayerReached) {
  Target("a");
  Target("b");
  PlayGuide();
  Update(4);
  ASSERT_TRUE(Manager().IsPlayingHelp());
  EXPECT_EQ(Guide().CurrentStep(), 1);
  EXPECT_EQ(Count("Highlight(a)"), 1);
  EXPECT_EQ(Count("Highlight(b)"), 0);
  EXPECT_EQ(Count("Untouchable(off)"), 1) << "a guide lets touches through";

  Cached(1)->IsOnClick = true;  // the highlight saw the tap on a
  Update(4);
  EXPECT_EQ(Guide().CurrentStep(), 2);
  EXPECT_GE(Count("Highlight(b)"), 1);
}

TEST_F(TutorialPlayItemGuideTest, AMissingTargetOfAReversedCheckCountsAsNotTapped) {
  Target("a");
  PlayGuide();
  Update(4);
  Cached(1)->IsOnClick = true;
  // During the first passes b is missing and the placeholder stands in for it. It is registered
  // now because a click step without an active target cannot become the reached step.
  Target("b");
  Update(4);
  EXPECT_EQ(Guide().CurrentStep(), 2);
}

TEST_F(TutorialPlayItemGuideTest, ACheckedStepWithTwoTargetsGathersMoreThanItsEntriesAndNeverQualifies) {
  Target("a");
  Target("a2");
  Target("b");
  auto second = Step(2, "click_tagid", "b");
  // One entry, but step 1 has two targets: two gathered against one entry fails the count.
  second.set_checkstep("1");
  auto record = Tutorial(40, kTutorialPlayItemGuideTestGuide,
                         {Step(1, "click_tagid", "a"), Step(1, "click_tagid", "a2"), second});
  record.set_quest_id("q1");
  Push({record});
  Update(4);
  // Both targets are tapped, so the count alone keeps step 2 from qualifying.
  for (const auto& action : Guide().TutorialDataGroup()->GetByStep(1))
    Manager().TargetControl().GetTarget(action)->IsOnClick = true;
  Update(4);
  EXPECT_EQ(Count("Highlight(b)"), 0);
  EXPECT_EQ(Guide().CurrentStep(), 1);
}

TEST_F(TutorialPlayItemGuideTest, TapResetTargetsBetweenTheReachedAndTheHighestStepMustBeTappedAgain) {
  Target("a");
  Target("r");
  Target("b");
  auto reset = Step(2, "click_reset_tagid", "r");
  // No action has step 9, so nothing is gathered for the one entry and the check fails.
  reset.set_checkstep("9");  // never reached by itself
  auto last = Step(3, "click_tagid", "b");
  last.set_checkstep("1");
  auto record = Tutorial(40, kTutorialPlayItemGuideTestGuide, {Step(1, "click_tagid", "a"), reset, last});
  record.set_quest_id("q1");
  Push({record});
  Update(4);
  ASSERT_EQ(Guide().CurrentStep(), 1);
  // Step 1 is reached and 3 is the highest step, so ResetTaps goes through steps 1 and 2 and
  // clears this tap.
  Cached(2)->IsOnClick = true;
  Update(4);
  EXPECT_FALSE(Cached(2)->IsOnClick) << "the reached step lies below the reset tap's step";
}

TEST_F(TutorialPlayItemGuideTest, TheGuideEndsWhenItsQuestCanBeCompletedOrIsGone) {
  Target("a");
  PlayGuide();
  Update(4);
  ASSERT_TRUE(Manager().IsPlayingHelp());
  quests.questStates["q1"].status = MirelFastBtnQuest::COMPLETABLE;
  Update(4);
  EXPECT_FALSE(Manager().IsPlayingHelp());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:40", "finish:40"}));

  // With no state for q1, the first pass of the new guide already ends it.
  quests.questStates.clear();
  PlayGuide();
  Update(4);
  EXPECT_FALSE(Manager().IsPlayingHelp());
}

TEST_F(TutorialPlayItemGuideTest, AGuideOfTypeOptionZeroHelpsItsQuestAndEndsWhenTheHelpIsTurnedOff) {
  struct Case {
    int key;
    int typeOption;
    bool block;  // the quest-and-party block shows
    bool helps;
  };
  // Key 41 writes the flag as true, key 42 writes it as false because its option is not 0, and key
  // 43 writes nothing because the block is hidden.
  for (const Case c : {Case{41, 0, true, true}, Case{42, 1, true, false}, Case{43, 0, false, false}}) {
    quests.questHelping.clear();
    hud.calls.clear();
    hud.hasQuestAndPartyHud = c.block;
    Target("a");
    auto record = Tutorial(c.key, kTutorialPlayItemGuideTestGuide, {Step(1, "click_tagid", "a")});
    record.set_quest_id("q1");
    record.set_typeoption01(c.typeOption);
    Push({record});
    // The help takes two passes to register: one writes the flag, a later one reads it into
    // _isHelping. Key 41 has to get that far before the help is turned off.
    Update(8);
    ASSERT_TRUE(Manager().IsPlayingHelp()) << c.key;
    EXPECT_EQ(quests.questHelping["q1"], c.helps) << c.key;
    EXPECT_EQ(hud.Count("RefreshQuestAndPartyQuest") > 0, c.block) << c.key;
    // The player turns the quest's help off.
    quests.questHelping["q1"] = false;
    // With the block hidden, no later pass can write the flag again.
    hud.hasQuestAndPartyHud = false;
    Update(4);
    EXPECT_EQ(Manager().IsPlayingHelp(), !c.helps) << c.key << ": only a guide that saw the help ends with it";
    // Guides 42 and 43 are still playing here and must not run on into the next case.
    Manager().StopAll();
  }
}

// The quit action has no checks, so the first pass reaches QuitToQuest and returns before
// FollowQuest could touch the flag. The guide ends in both rounds, but the flag is cleared in the
// round with the panel.
TEST_F(TutorialPlayItemGuideTest, QuittingTheGuideTakesTheHelpFromItsQuestWhileTheCharacterPanelShows) {
  for (const bool panel : {true, false}) {
    // Set in each round, since the round with the panel clears it.
    quests.questHelping["q1"] = true;
    hud.hasCharacterInfoHud = panel;
    Target("a");
    auto record = Tutorial(panel ? 44 : 45, kTutorialPlayItemGuideTestGuide, {Step(1, "quit_tutorial")});
    record.set_quest_id("q1");
    Push({record});
    Update(4);
    EXPECT_FALSE(Manager().IsPlayingHelp());
    EXPECT_EQ(quests.questHelping["q1"], !panel) << panel;
  }
}

TEST_F(TutorialPlayItemGuideTest, ASimpleGuideShowsItsHintUntilThePlayerIsDone) {
  engine::SceneObject* target = Target("slot");
  // The hint sits on a child of the target, where the step's search through the children finds it.
  engine::SceneObject* hintObject = engine::SceneObject::CreateWith<engine::RectTransform>("hint", target->transform());
  auto* hint = hintObject->AddComponent<TutorialRegisterSimpleGuide>();
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("root", hintObject->transform());
  hint->_root = root;
  root->SetActive(false);  // hidden until the guide loads
  engine::SceneObject* stop = engine::SceneObject::CreateWith<engine::RectTransform>("stop", root->transform());
  hint->_onStopButtonClickEvent = stop->AddComponent<engine::Button>();
  engine::TemplateRegistry::Register("TutorialTestEffect", [](engine::SceneObject&, const engine::TemplateParams&) {});
  auto effect = std::make_shared<engine::Template>("Effect", "TutorialTestEffect", "Effect", true, engine::TemplateParams{});
  hint->_cachedObjects.push_back(effect);

  // The second step needs no target: it closes panels and moves on, which ends the guide.
  Push({Tutorial(50, kTutorialPlayItemGuideTestSimple, {Step(1, "click_tagid", "slot"), Step(2, "clear")})});
  Update(3);
  ASSERT_EQ(Manager().SimpleGuideItems().items.size(), 1u);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(hint->IsLoaded());
  Update(10);
  // Without the stop button the guide stays on its first step, however often the hint is checked.
  EXPECT_EQ(Manager().SimpleGuideItems().items.front()->CurStepIndex(), 0);

  hint->_onStopButtonClickEvent->onClick.Invoke();  // the player did the step
  Update(10);
  EXPECT_TRUE(Manager().SimpleGuideItems().items.empty());
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(hint->IsLoaded());
  // Unlike the guide with key 40 above, a simple guide reports neither start nor finish.
  EXPECT_TRUE(Reports().empty());
}

TEST_F(TutorialPlayItemGuideTest, ASimpleGuidesHintHidesWhileACompareObjectIsActive) {
  engine::SceneObject* target = Target("slot");
  auto* hint = target->AddComponent<TutorialRegisterSimpleGuide>();
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("root", target->transform());
  hint->_root = root;
  engine::TemplateRegistry::Register("TutorialTestEffect", [](engine::SceneObject&, const engine::TemplateParams&) {});
  hint->_cachedObjects.push_back(
      std::make_shared<engine::Template>("Effect", "TutorialTestEffect", "Effect", true, engine::TemplateParams{}));
  // Calls the hint directly. In play, the simple guide loads it once per step and repeats the
  // compare check while the step runs.
  hint->Load("");
  hint->CheckUpdateActiveCompareObject();
  EXPECT_TRUE(root->activeSelf()) << "without compare objects the hint stays shown";

  engine::SceneObject* popup = engine::SceneObject::CreateWith<engine::RectTransform>("popup");
  hint->_compareHideTargetObjects.emplace_back(popup);
  hint->CheckUpdateActiveCompareObject();
  EXPECT_FALSE(root->activeSelf());
  // The popup still exists but is inactive, which is enough to bring the hint back.
  popup->SetActive(false);
  hint->CheckUpdateActiveCompareObject();
  EXPECT_TRUE(root->activeSelf());
  hint->Clear();
}

}  // namespace
