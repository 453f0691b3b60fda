// The skill tab: level, cool time, descriptions and the next level's costs
// in red where the player is short; an unlearned skill shows the rank it
// needs and a skill at its highest level shows that, both without the next
// level or its costs.
#include "features/servants/ui/UIViewDetailSkill.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/MirelHelper.h"
#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/ui/UIViewSkillIcon.h"
#include "features/servants/model/DataSkill.h"
#include "features/servants/model/SourceServantSkillSelect.h"
#include "features/servants/model/TargetSkill.h"
#include "features/servants/model/ReturnServantSkillLevelup.h"
#include "features/servants/testing/ServantTestBed.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/skill.pb.h"
#include "services/FaceSlot.h"
#include "ui/framework/ElementSaveColor.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// These repeat literals of the tables in SetUp: 7 is the actor's key, 901 and 902 fill its two
// skill slots, and 7001 is pointValue01 of every cost row. A change here needs the same change in
// the JSON.
constexpr int kActor = 7, kLearned = 901, kUnlearned = 902, kUIViewDetailSkillTestStone = 7001;

class UIViewDetailSkillTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Skill 901 has rows for levels 2 and 3 only, so 3 is its highest level. Each row prices the
    // step up to its own level: a skill at level 1 reads "901_2" and needs four stones and servant
    // level 5. The first row of 902 asks for a rank instead of a servant level.
    tables
        .Add("GameActorData", R"([{"key": 7, "stringKey": "wolf", "skillEquipSlot1": 901, "skillEquipSlot2": 902,
                                   "portraitIcon": "UI/Portrait/wolf"}])")
        .Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}])")
        .Add("GameSkillData", R"([
          {"key": 901, "skillNum": 2, "skillSectionKey": 1, "skillIcon": "s901"},
          {"key": 902, "skillNum": 1, "skillSectionKey": 1, "skillIcon": "s902"}])")
        .Add("GamePMSControlData", R"([
          {"key": "901_2", "skillBaseKey": 901, "skillLevel": 2, "skillRequireLv": 5, "pointValue01": 7001,
           "pointValue02": 4, "pointValue03": 0, "pointValue04": 5001, "pointValue05": 1},
          {"key": "901_3", "skillBaseKey": 901, "skillLevel": 3, "skillRequireLv": 9, "pointValue01": 7001,
           "pointValue02": 6, "pointValue03": 0, "pointValue04": 5001, "pointValue05": 2},
          {"key": "902_1", "skillBaseKey": 902, "skillLevel": 1, "skillRequireRank": 2, "pointValue01": 7001,
           "pointValue02": 1, "pointValue03": 0, "pointValue04": 5001, "pointValue05": 1},
          {"key": "902_2", "skillBaseKey": 902, "skillLevel": 2, "skillRequireLv": 3, "pointValue01": 7001,
           "pointValue02": 2, "pointValue03": 0, "pointValue04": 5001, "pointValue05": 1}])")
        .Open();
    // The rank rows live in static storage that outlasts the fixture, so TearDown clears them
    // again; otherwise the next test would start with these.
    GameSmRankData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Skill");
    view = UIViewDetailSkill::BuildTemplate(*root);
  }
  void TearDown() override {
    // The bed is declared before the recorders, so left to the destructor it would go after them
    // and after the engine's own TearDown. Resetting it here ends it while both still stand.
    bed.reset();
    GameSmRankData::Clear();
    EngineTest::TearDown();
  }
  // The servant at `servantLevel` with skill 901 at `level` (cool time 12.5 s)
  // and skill 902 unlearned; `shown` is put in the tab.
  void Show(int servantLevel, int level, int shown) {
    // Each call delivers a fresh stats reply and then selects the skill, in that order, so the
    // selection finds the servant's skills already in the model. A test may call it again to
    // redraw the same view with other numbers.
    KVNF::sc_get_summoned_monster_stats_res res;
    KVNF::MonsterInfo& info = *res.add_monsterinfos();
    info.mutable_data()->set_actor_key(kActor);
    info.mutable_data()->set_level(servantLevel);
    KVNF::Skill& learned = *info.add_monster_skill();
    learned.set_key(kLearned);
    learned.set_level(level);
    learned.mutable_active()->set_cooltime(12500);
    // Only the key is set: the level stays at the protobuf default 0, which stands for unlearned,
    // and without an active record there is no cool time to show.
    info.add_monster_skill()->set_key(kUnlearned);
    bed->Deliver(res);
    // The shown tab redraws from the skill target.
    Data::Servant::SourceServantSkillSelect::Run(kActor, shown);
  }

  // Members are destroyed in reverse order, so each ScopedFace, declared right after its recorder,
  // lets go of it before the recorder itself is gone. Keep the pairs in this order.
  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  UIViewDetailSkill* view = nullptr;
};

TEST_F(UIViewDetailSkillTest, AGrowingSkillShowsItsNextLevelAndWhatIsShort) {
  // Three stones against the four needed is the one shortage: five of item 5001 cover the one
  // needed, and servant level 5 just meets the required 5. A disabled button can therefore only
  // come from the stones.
  bed->items.itemCounts = {{kUIViewDetailSkillTestStone, 3}, {5001, 5}};
  Show(5, 1, kLearned);
  ASSERT_NE(view->Skill(), nullptr);
  EXPECT_EQ(view->_levelText->text(), "<color=#FFDA00>Lv1/</color><size=30>Lv3</size>");
  EXPECT_EQ(view->_coolTimeTexts[0]->text(), "12.5s");
  EXPECT_EQ(view->_coolTimeTexts[1]->text(), "12.5s") << "every level label shows the state's cool time";
  EXPECT_TRUE(view->_nextGroup->activeSelf());
  EXPECT_EQ(view->_nextLevelText->text(), "Lv2");
  EXPECT_TRUE(view->_levelUpGroup->activeSelf());
  EXPECT_EQ(view->_soulStoneNeedText->text(), "<color=#bc1212>4</color>");
  EXPECT_EQ(view->_requireLevelText->text(), "5");
  ASSERT_NE(view->_elementColor.Get(), nullptr);
  // The expected colour is looked up through the skill's own element, so the test holds for
  // whichever element the skill has. The at() call throws on an index outside the colour list
  // instead of reading past it.
  const std::string attribute = view->Skill()->Attribute();
  const auto* ground = view->_elementColor->sceneObject()->GetComponent<engine::Image>();
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->color(), view->_elementColor->colors.at(
                                 static_cast<std::size_t>(MirelHelper::GetAttributeIndex(&attribute))))
      << "the element's colour number colours the skill";
  ASSERT_NE(view->_skillIcon.Get(), nullptr);
  EXPECT_EQ(view->_skillIcon->SkillKey(), kLearned) << "the big icon shows the skill";
  EXPECT_FALSE(view->_skillIcon->IsLocked());
  ASSERT_NE(view->_portrait.Get(), nullptr);
  EXPECT_TRUE(view->_portrait->sceneObject()->activeSelf()) << "the costs show the servant's portrait";
  EXPECT_NE(view->_portrait->sprite(), nullptr);
  EXPECT_FALSE(view->_levelUpButton->interactable()) << "one soul stone short";
  EXPECT_EQ(bed->hud.Count("SetNotice(summon_notice_skill_lvup#7|901,false)"), 1) << "its red dot goes out";

  // The count goes straight into the fake, which tells nobody, so Show runs again to redraw. Four
  // owned against four needed is the boundary: an exact match is enough, and the number loses its
  // red tag.
  bed->items.itemCounts[kUIViewDetailSkillTestStone] = 4;
  Show(5, 1, kLearned);
  EXPECT_EQ(view->_soulStoneNeedText->text(), "4");
  EXPECT_TRUE(view->_levelUpButton->interactable());
  view->OnClickLevelUp();
  const auto sent = bed->connector.SentOf<KVNF::cs_skill_lvup_summoned_monster_req>();
  // The assertion ends the test on a wrong count, so the index below never reaches into an empty
  // list.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->skill_key(), kLearned);
}

TEST_F(UIViewDetailSkillTest, TheHighestLevelAndAnUnlearnedSkillShowNoNextLevel) {
  // Level 3 is the last row of 901, so there is no row for a level 4 to show or price.
  Show(9, 3, kLearned);
  EXPECT_TRUE(view->_maxLevelText->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_nextGroup->activeSelf());
  EXPECT_FALSE(view->_levelUpGroup->activeSelf());
  EXPECT_FALSE(view->_rankNeedGroup->activeSelf());
  EXPECT_FALSE(view->_levelUpButton->interactable());

  // The same view is drawn a second time, which also proves that the highest-level text shown a
  // moment ago is hidden again and not left over.
  Show(9, 3, kUnlearned);
  EXPECT_EQ(view->_currentLevelText->text(), "Lv1") << "level 0 shows as 1";
  EXPECT_FALSE(view->_nextGroup->activeSelf());
  EXPECT_FALSE(view->_levelUpGroup->activeSelf());
  EXPECT_TRUE(view->_rankNeedGroup->activeSelf());
  EXPECT_FALSE(view->_maxLevelText->sceneObject()->activeSelf());
  EXPECT_EQ(view->_coolTimeTexts[0]->text(), "") << "no state record";
}

TEST_F(UIViewDetailSkillTest, TheLockShowsWhileSkillLevelUpsAreClosed) {
  Show(5, 1, kLearned);
  EXPECT_TRUE(view->_lockButton->sceneObject()->activeSelf());
  // Changing the set alone reaches no listener; the call below announces it, and the tab has to
  // react without another Show.
  tutorials.openContents.insert(UIViewDetailSkill::kContentSkillLevelUp);
  tutorials.ChangeContentsMapCondition();
  EXPECT_FALSE(view->_lockButton->sceneObject()->activeSelf()) << "an unlock while the tab shows";
  // With the contents closed again, a tab that still listened would bring the lock back. The
  // lock's own active flag does not follow its hidden parent, so a false here means the handler
  // did not run.
  tutorials.openContents.clear();
  view->sceneObject()->SetActive(false);
  tutorials.ChangeContentsMapCondition();
  EXPECT_FALSE(view->_lockButton->sceneObject()->activeSelf()) << "a hidden tab no longer listens";
}

// A plain TEST is enough because the function is static and needs neither tables nor a view. The
// 3000 case pins the decimal that stays even when it is zero.
TEST(UIViewDetailSkillCoolTime, MillisecondsShowWithOneDecimalAndTheUnit) {
  EXPECT_EQ(UIViewDetailSkill::CoolTimeText(12500), "12.5s");
  EXPECT_EQ(UIViewDetailSkill::CoolTimeText(3000), "3.0s");
}

// A level-up asks for the three effects of the skill's element; effects
// that arrive once the servant window is no longer open are not kept.
TEST_F(UIViewDetailSkillTest, ALevelUpAsksForItsEffectsAndDropsThoseLeftWithoutTheWindow) {
  Show(9, 2, kLearned);
  ASSERT_TRUE(view->Skill());
  // Requests wait in pendingInstances until CompleteInstances, so the test can read what was asked
  // before anything arrives.
  assets.holdInstances = true;
  // Answers go to the callbacks in the order they were asked.
  Network::Servant::ReturnServantSkillLevelup::ClearCallbacks();
  view->OnClickLevelUp();
  KVNF::sc_skill_lvup_summoned_monster_res reply;
  reply.set_result(0);
  reply.set_actor_key(kActor);
  reply.set_skill_key(kLearned);
  bed->Deliver(reply);
  const std::string attribute = view->Skill()->Attribute();
  std::vector<std::string> asked;
  // The addresses are copied out because they are still needed after the pending requests have
  // been completed.
  for (const auto& pending : assets.pendingInstances) asked.push_back(pending.first);
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "FX/ui00_mirel/Template/eff_ServantManagementPanel_information_" + attribute + ".template",
                       "FX/ui00_mirel/Template/eff_ServantManagementPanel_skillupbutton_" + attribute + ".template",
                       "FX/ui00_mirel/Template/eff_ServantManagementPanel_skillupglow_" + attribute + ".template"}));
  // The addresses are made instantiable before completion, so the effects really arrive; otherwise
  // finding none at the end would prove nothing. The fixture builds only the tab and no servant
  // window, which is the case under test.
  for (const std::string& address : asked) assets.instantiable.insert(address);
  assets.CompleteInstances();
  // One frame passes before the search, so a removal put off to the end of the frame has happened
  // too.
  frames.Step();
  for (const std::string& address : asked) {
    EXPECT_EQ(engine::SceneObject::Find(address), nullptr) << address << " stays without the window";
  }
}

}  // namespace
