/*
 * Checks the skill list item through its equip slot subclass, with small skill tables and recorded
 * services in place of the real ones. The cases cover binding a skill at several player levels,
 * finding widgets for tutorial steps, button presses and the opening of a slot. Others hold asset
 * loads back and finish them later, to check what happens to icons and effects that arrive late or
 * twice. The fixture makes a new item for each test.
 */
#include "combat/ui/skillsetting/UISkillListItem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actor/MirelControlActor.h"
#include "combat/testing/CombatTestFixture.h"
#include "combat/ui/skillsetting/UICPSlotListItem.h"
#include "combat/ui/skillsetting/UISkillSetIcon.h"
#include "combat/ui/skillsetting/UISkillSlotListItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/skill.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"

namespace {

using namespace combattest;

// Skill 1101 needs player level 5 at its first level and has two levels.
constexpr int kUISkillListItemTestSlash = 1101;

// Each recorder is declared before the face that points to it. Members are destroyed in reverse
// order, so the face goes first.
class UISkillListItemTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    strings.texts["skUI_needlv"] = "Lv.{0} needed";
    strings.texts["name_1101"] = "Slash";
    // Built as the slot item, since only that kind reacts to the remove button and hides its
    // effects on a reset.
    item = UISkillSlotListItem::Build(nullptr, "Slot");
    Tick();
  }

  // Level 2 asks for player level 8, but the lock is expected to follow level 1 and its
  // requirement of 5. The two rows also make 2 the top level.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSkillData", R"([{"key": 1101, "skillIcon": "Skill/slash", "skillNameString": "name_1101"}])")
        .Add("GameSkillSPControlData", R"([
          {"key": "1101_1", "skillBaseKey": 1101, "skillLevel": 1, "skillRequireLv": 5},
          {"key": "1101_2", "skillBaseKey": 1101, "skillLevel": 2, "skillRequireLv": 8}])")
        .Add("GameContentsMapData", R"([
          {"key": 20, "contentsType": "charSkillSlot", "contentsLv": 1, "conditionValue01_i": 1}])");
  }

  // Looks at the object's own active flag, so a hidden parent does not count; a missing object
  // counts as not shown.
  static bool Shown(const engine::SceneObject* o) { return o && o->activeSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    return c && c->sceneObject()->activeSelf();
  }

  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  UISkillSlotListItem* item = nullptr;
};

TEST_F(UISkillListItemTest, TheDataShowsTheLevelTheLockAndWhetherTheSkillCanStillBeLevelled) {
  // The four cases pair the player's level with the owned level. Levels 10 and 5 meet the
  // requirement of 5, and level 3 does not. Owned level 2 equals the number of rows and gives
  // "MAX"; the level out of reach gives the coloured text.
  struct Case {
    const char* what;
    int playerLevel;
    int owned;  // the owned level, 0 for none
    bool locked;
    const char* level;
    const char* state;  // "" when hidden
  } cases[] = {{"owned below the top", 10, 1, false, "Lv1", ""},
               {"owned at the top", 10, 2, false, "Lv2", "MAX"},
               {"not owned and reachable", 5, 0, false, "Lv1", ""},
               {"not owned and out of reach", 3, 0, true, "Lv1", "<color=#D96059>Lv.5 needed</color>"}};
  const GameSkillData::Ptr skill = GameSkillData::Find(kUISkillListItemTestSlash);
  ASSERT_TRUE(skill);
  // All cases run on the same item, so each also checks that the state text of the case before it
  // has been cleared.
  for (const Case& c : cases) {
    self->PlayerData().SetLevel(c.playerLevel);
    KVNF::Skill record;
    record.set_key(kUISkillListItemTestSlash);
    record.set_level(c.owned);
    // A skill that is not owned is passed as a null record and not as a record of level 0.
    item->SetData(2, *skill, kSword, true, c.owned > 0 ? &record : nullptr);
    EXPECT_EQ(item->Index(), 2) << c.what;
    EXPECT_EQ(item->SkillKey(), kUISkillListItemTestSlash) << c.what;
    EXPECT_EQ(item->IsLocked, c.locked) << c.what;
    EXPECT_EQ(Shown(item->acLockedIcon), c.locked) << c.what;
    EXPECT_EQ(item->acSkLvl_Text->text(), c.level) << c.what;
    // A state text and the ability to level exclude each other, so this one flag checks both the
    // text's back and GetlearnSkill below.
    const bool state = std::string(c.state) != "";
    EXPECT_EQ(Shown(item->acSkillLvlUpStateTextBack.Get()), state) << c.what;
    if (state) {
      EXPECT_EQ(item->acSkillLvlUpStateText->text(), c.state) << c.what;
    }
    EXPECT_EQ(item->GetlearnSkill(), !state) << c.what;
    EXPECT_EQ(item->acRSkillName->text(), "Slash") << c.what;
    EXPECT_TRUE(Shown(item->acNotice.Get())) << c.what;
    EXPECT_EQ(item->IconPath(), "Skill/slash.png") << c.what;
  }
  // The index type answers with the position given to SetData, and another type answers -1.
  EXPECT_EQ(item->GetTutorialDynamicItemValue(UISkillListItem::kValueTypeIndex, ""), TutorialDynamicValue(2));
  EXPECT_EQ(item->GetTutorialDynamicItemValue(1, ""), TutorialDynamicValue(-1));
}

// A step names a skill widget by its tag and the value the widget holds now:
// a row bound again for another entry answers under the new value only.
TEST_F(UISkillListItemTest, ATutorialStepFindsEachSkillWidgetByItsTagAndItsCurrentValue) {
  const GameSkillData::Ptr skill = GameSkillData::Find(kUISkillListItemTestSlash);
  ASSERT_TRUE(skill);
  self->PlayerData().SetLevel(10);
  UICPSlotListItem* cp = UICPSlotListItem::Build(nullptr);
  UISkillSetIcon* icon = UISkillSetIcon::Build(nullptr, "Icon");
  // Each widget is bound twice on purpose: the item to 0 and then 3, the CP slot to 2 and then 4,
  // the icon to 1100 and then the slash skill.
  item->SetData(0, *skill, kSword, false, nullptr);
  item->SetData(3, *skill, kSword, false, nullptr);
  cp->SetData(2, "", 1, -1, nullptr);
  cp->SetData(4, "", 1, -1, nullptr);
  icon->SetSkillKey(1100);
  icon->SetSkillKey(kUISkillListItemTestSlash);
  // The list item is looked up by order, which counts from one, so index 3 is found as order 4 and
  // its old index 0, as order 1, finds nothing. The other two are looked up by their key, and
  // their first values find nothing either.
  struct Case {
    const char* tag;
    int order, keyInt;
    engine::SceneObject* found;
  } cases[] = {{UISkillListItem::kTutorialTag, 4, 0, item->selectButton->sceneObject()},
               {UISkillListItem::kTutorialTag, 1, 0, nullptr},
               {UICPSlotListItem::kTutorialTag, 0, 4, cp->_selectButton->sceneObject()},
               {UICPSlotListItem::kTutorialTag, 0, 2, nullptr},
               {UISkillSetIcon::kTutorialTag, 0, kUISkillListItemTestSlash, icon->sceneObject()},
               {UISkillSetIcon::kTutorialTag, 0, 1100, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(tutorials.FindTarget(c.tag, c.order, c.keyInt), c.found) << c.tag << " " << c.order << " " << c.keyInt;
  }
  // Built without a parent, these two are not part of the fixture's item and are destroyed here.
  engine::SceneObject::Destroy(cp->sceneObject());
  engine::SceneObject::Destroy(icon->sceneObject());
}

TEST_F(UISkillListItemTest, AnIconOvertakenByAnotherPathIsHandedBackAndTheShownOneGoesWithTheItem) {
  item->SetIcon("Skill/slash");
  item->SetIcon("Skill/guard");
  // Both loads finish only now, when the slash path has already been replaced by the guard path.
  assets.CompleteAll();
  ASSERT_EQ(assets.released.size(), 1u);
  EXPECT_NE(assets.released[0].find("slash"), std::string::npos) << assets.released[0];
  EXPECT_TRUE(item->acSkillIcon->enabled());
  // The guard sprite is still in use up to here, so its release must come from the item's
  // destruction.
  engine::Object::Destroy(item->sceneObject());
  Tick();
  ASSERT_EQ(assets.released.size(), 2u);
  EXPECT_NE(assets.released[1].find("guard"), std::string::npos) << assets.released[1];
  // The object is gone, so the fixture's pointer is cleared.
  item = nullptr;
}

TEST_F(UISkillListItemTest, TheSlotsButtonsSelectItAndTakeItsSkillOutWithTheCloseSound) {
  // Nothing here calls SetData or Reset, so the button listeners must already be there from the
  // item's Awake. The index and key set now are the ones the presses report.
  item->SetIndex(3);
  item->SetSkillKey(kUISkillListItemTestSlash);
  std::vector<std::pair<int, bool>> selected;
  std::vector<std::pair<int, int>> removed;
  item->AddOnClickItemListener([&](int index, bool value) { selected.emplace_back(index, value); });
  item->OnClickSlotItemRemoveEvent = [&](int key, int index) { removed.emplace_back(key, index); };
  item->selectButton->onClick.Invoke();
  item->acRemoveBtn->onClick.Invoke();
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], std::make_pair(3, true));
  // The remove event passes the key first and the index second.
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], std::make_pair(kUISkillListItemTestSlash, 3));
  EXPECT_FALSE(platform.played.empty()) << "the popup-close sound";
}

TEST_F(UISkillListItemTest, ASlotOpensByItsContentAndStaysOpen) {
  // Slot 1 is the one the content row in the tables stands for, and that content has key 20.
  item->SetIndex(1);
  item->SetOpenLevel();
  EXPECT_TRUE(item->IsLocked) << "content 20 is closed";
  EXPECT_TRUE(Shown(item->acLockedIcon));
  EXPECT_FALSE(item->IsCanEquipAble());
  // Opens content 20 in the recorded tutorial service; the lock changes only when SetOpenLevel
  // asks again.
  tutorials.openContents.insert(20);
  item->SetOpenLevel();
  EXPECT_FALSE(item->IsLocked);
  EXPECT_TRUE(item->IsOpenContentsMap());
  EXPECT_TRUE(item->IsCanEquipAble());
  // Closing the content again must not lock a slot that has already been opened.
  tutorials.openContents.clear();
  item->SetOpenLevel();
  EXPECT_FALSE(item->IsLocked) << "an open slot stays open";
  item->SetItemActive(true);
  EXPECT_TRUE(Shown(item->on.Get()));
  EXPECT_FALSE(Shown(item->off.Get()));
}

TEST_F(UISkillListItemTest, TwoPlaysBeforeTheEffectArrivesLeaveOneInstance) {
  assets.instantiable.insert(UISkillListItem::kReadyEffect);
  // Holding the instances back lets the second play start before the first has anything to keep,
  // so both ask for a load.
  assets.holdInstances = true;
  item->PlaySkillSlotReadyEffect(true);
  item->PlaySkillSlotReadyEffect(true);
  ASSERT_EQ(assets.pendingInstances.size(), 2u);
  // The first arrival is kept and the second finds it in place and is destroyed. The tick after
  // this lets that destruction take effect before the children are counted.
  assets.CompleteInstances();
  Tick();
  EXPECT_EQ(item->_effSkillSlotReady->childCount(), 1) << "the later instance is dropped";
}

TEST_F(UISkillListItemTest, TheReadyEffectIsMadeOnceAndShownAgainAfterwards) {
  assets.instantiable.insert(UISkillListItem::kReadyEffect);
  // Instances are not held back here, so the effect is already in place when the next line looks
  // for it.
  item->PlaySkillSlotReadyEffect(true);
  ASSERT_TRUE(Shown(item->_effSkillSlotReady->sceneObject()));
  ASSERT_EQ(item->_effSkillSlotReady->childCount(), 1);
  item->PlaySkillSlotReadyEffect(false);
  EXPECT_FALSE(Shown(item->_effSkillSlotReady->sceneObject()));
  // Playing after a stop must reuse the instance, which the single child and the single recorded
  // load below confirm.
  item->PlaySkillSlotReadyEffect(true);
  EXPECT_TRUE(Shown(item->_effSkillSlotReady->sceneObject()));
  EXPECT_EQ(item->_effSkillSlotReady->childCount(), 1) << "the kept instance plays again";
  EXPECT_EQ(assets.Count("InstantiateAsync"), 1);
  item->StopSkillSlotReadyEffect();
  EXPECT_FALSE(Shown(item->_effSkillSlotReady->sceneObject()));
  // For a slot item the reset also hides the parents of both effects.
  item->Reset();
  EXPECT_FALSE(Shown(item->_effSkillSlotEquip->sceneObject()));
}

}  // namespace
