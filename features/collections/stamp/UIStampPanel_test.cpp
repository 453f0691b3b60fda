// The stamp window over the growth replies: the carve tab's list,
// selection, skill cache and carving; the develop tab's grid, upgrade
// popup and reset confirmation; the information panel and the level-up
// popup's feeding.
#include "features/collections/stamp/UIStampPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "data/rows/GameFoodExpData.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "features/collections/stamp/UIStampCarvePanel.h"
#include "features/collections/stamp/UILevelColumn.h"
#include "features/collections/stamp/UIStampDevelopPanel.h"
#include "features/collections/stamp/UIStampDevelopSkillListItem.h"
#include "features/collections/stamp/UIStampDevelopStepListItem.h"
#include "features/collections/stamp/UIStampDevelopUpgradePopup.h"
#include "features/collections/stamp/UIStampFoodItem.h"
#include "features/collections/stamp/UIStampInfoPanel.h"
#include "features/collections/stamp/UIStampLevelUpPopup.h"
#include "features/collections/stamp/UIStampScrollItem.h"
#include "features/collections/stamp/UIStampSkillItem.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "net/connector/records/items.pb.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using G = CharacterDevelopmentManager;
using Tab = UIStampPanel::Tab;

// Guard (1) has the wall (9101: steps at stamp levels 1 and 3) and vigour
// (9102: one step at level 2); fertility (2) has harvest (9201); battle
// (3) has no special skill. The guard's points are item 122.
class StampWindowTest : public widgets_test::WidgetsTestBed {
 protected:
  // Templates are added before Pack, and the tables are filled before Open; the tests then start
  // with 100 guard points.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIStampPanel::kTemplatePath) + ".template", "UIStampPanel",
                [](engine::SceneObject& r) { UIStampPanel::BuildTemplate(r); });
    AddTemplate(std::string(UIResetContentsPopup::kTemplatePath) + ".template", "UIResetContentsPopup",
                [](engine::SceneObject& r) { UIResetContentsPopup::BuildTemplate(r); });
    Pack();
    // The experience rows make level 5 the top: levels 0 to 3 need 100 each and level 4 needs 200,
    // 600 in all. Ink (7302) is worth 30 and a crumb (7304) 1; the pebble and the eraser are plain
    // materials, so the feeding popup must leave them out. A reset costs one eraser.
    tables
        .Add("GameStampTypeData", R"([
          {"stampType": 1, "Name": "stamp_Guard", "iconPath": "Stamp/qb_stamp_2022_img_symbol01.png", "stampRPKey": 122},
          {"stampType": 2, "Name": "stamp_Fertility", "iconPath": "Stamp/qb_stamp_2022_img_symbol02.png", "stampRPKey": 123},
          {"stampType": 3, "Name": "stamp_Battle", "iconPath": "Stamp/other.png", "stampRPKey": 124}])")
        .Add("GameStampData", R"([
          {"stampType": 1, "stampSkill": 9101, "stampStep": 1, "nextStepConditionLv": 1},
          {"stampType": 1, "stampSkill": 9101, "stampStep": 2, "nextStepConditionLv": 3},
          {"stampType": 1, "stampSkill": 9102, "stampStep": 1, "nextStepConditionLv": 2},
          {"stampType": 2, "stampSkill": 9201, "stampStep": 1, "nextStepConditionLv": 1}])")
        .Add("GameSkillStampControlData", ControlRows())
        .Add("GameSkillStampControlLevelData", LevelRows())
        .Add("GameStampExpData", R"([
          {"key": 0, "stampNeedExp": 100}, {"key": 1, "stampNeedExp": 100}, {"key": 2, "stampNeedExp": 100},
          {"key": 3, "stampNeedExp": 100}, {"key": 4, "stampNeedExp": 200}])")
        .Add("GameFoodExpData", R"([{"key": 7302, "exp": 30}, {"key": 7304, "exp": 1}])")
        .Add("GameSkillData", SkillRows())
        .Add("GameItemData", R"([
          {"Key": 122, "stringIdx": "guard_point", "sort": "etc", "itemtype": "money", "rarity": "normal", "stackMax": 0},
          {"Key": 7302, "stringIdx": "ink", "sort": "etc", "itemtype": "stampExp", "rarity": "normal", "stackMax": 999,
           "foodExp_Key": 7302},
          {"Key": 7304, "stringIdx": "crumb", "sort": "etc", "itemtype": "stampExp", "rarity": "normal", "stackMax": 9999,
           "foodExp_Key": 7304},
          {"Key": 7303, "stringIdx": "pebble", "sort": "etc", "itemtype": "material", "rarity": "normal", "stackMax": 999},
          {"Key": 8003, "stringIdx": "eraser", "sort": "etc", "itemtype": "material", "rarity": "normal", "stackMax": 99}])")
        .Add("GameStringData_Eng", R"([
          {"key": "val_def", "text": "Defence +{0}"}, {"key": "val_hp", "text": "Health +{0}"}])")
        .Add("GameSystemValueData", R"([
          {"id": 170, "keyString": "stampResetItemKey", "value": 8003},
          {"id": 171, "keyString": "stampResetItemNum", "value": 1}])")
        .Open();
    // The pattern of stamp_needenhance has its arguments in reverse order, so a message that reads
    // correctly shows that the skill is passed first and the step second.
    strings.texts = {{"stamp_Guard", "Guard"}, {"stamp_Fertility", "Fertility"}, {"desc_wall", "Stone Wall"},
                     {"val_def", "Defence +{0}"}, {"val_hp", "Health +{0}"}, {"stamp_levelup_short2", "Not enough {0}"},
                     {"guard_point", "Guard Point"}, {"stamp_needenhance", "Finish step {1} of {0}"},
                     {"stamp_reset_check", "Reset the {0}?"}, {"comn_max", "MAX"}};
    // The same points are held in two places. The upgrade popup pays from guardStampPiece, while
    // the notice dots follow the common item, so a test raises the one that it exercises.
    MirelPlayer::guardStampPiece = 100;
    MirelPlayer::dicHaveCommonItem[122] = 100;
  }
  // The player's holdings are static and would carry over into the next test. The popup and the
  // window are released before the base class takes its scene down.
  void TearDown() override {
    UIResetContentsPopup::HideDefault();
    if (UIStampPanel::GetDefault()) UIStampPanel::ReleaseDefault();
    MirelPlayer::guardStampPiece = 0;
    MirelPlayer::dicHaveCommonItem.clear();
    GameFoodExpData::Clear();
    WidgetsTestBed::TearDown();
  }
  // Virtual so that a derived fixture can leave rows out. SetUp runs after construction, so its
  // call reaches the override.
  virtual std::string SkillRows() const {
    return R"([
          {"key": 9101, "skillNameString": "wall", "spLevelString01": "desc_wall", "spLevelStringValue01": "val_def"},
          {"key": 9102, "skillNameString": "vigour", "spLevelString01": "desc_vigour", "spLevelStringValue01": "val_hp"}])";
  }
  // The wall has ten levels at 10 points each, five to a step: levels 1 to 5 make step 1, and 6 to
  // 10 make step 2. Vigour's one level costs 150, more than the 100 points held at the start. Its
  // row also closes the array after the comma that the loop leaves.
  static std::string ControlRows() {
    std::string rows = "[";
    for (int level = 1; level <= 10; ++level) {
      rows += R"({"key": "9101_)" + std::to_string(level) + R"(", "skillBaseKey": 9101, "skillLevel": )" +
              std::to_string(level) + R"(, "pointValue02": 10},)";
    }
    return rows + R"({"key": "9102_1", "skillBaseKey": 9102, "skillLevel": 1, "pointValue02": 150}])";
  }
  // The wall's value is twice its level, so a text tells which level was read: "Defence +6" is
  // level 3 and "Defence +12" is level 6.
  static std::string LevelRows() {
    std::string rows = "[";
    for (int level = 1; level <= 10; ++level) {
      rows += R"({"key": "9101_)" + std::to_string(level) + R"(", "buffBaseKey01": 0, "spValue01": )" +
              std::to_string(2 * level) + "},";
    }
    return rows + R"({"key": "9102_1", "buffBaseKey01": 0, "spValue01": 7}])";
  }

  // Calls OnShow directly, without the top bar's param. A test that taps the screen creates the
  // default instance under the canvas beforehand, and this call then picks that one up.
  UIStampPanel* Open() {
    UIStampPanel* panel = UIStampPanel::CreateOrGetDefault();
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    panel->OnShow(nullptr, {});
    frames.Step(1);
    return panel;
  }
  // Each key other than 1 gets fertility's name; the tests that use this helper look at the key,
  // level and experience.
  static KVNF::StampInfo Stamp(int key, int level, int exp = 0) {
    KVNF::StampInfo s;
    s.set_stampkey(key);
    s.set_stampname(key == 1 ? "stamp_Guard" : "stamp_Fertility");
    s.set_stamplvl(level);
    s.set_stampexp(exp);
    return s;
  }
  // Hands the reply to the growth manager, so it reaches the window through the same event as one
  // from the server. An equipped key of 0 means no stamp is equipped.
  void AnswerList(int equipped, const std::vector<KVNF::StampInfo>& stamps) {
    KVNF::sc_stamp_list_res res;
    res.set_action(1);
    res.set_equipped_stamp_key(equipped);
    for (const auto& s : stamps) *res.add_stamps() = s;
    growth.On_sc_stamp_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // The skills go into the stamp field whatever the type, so a reply of another type differs in
  // its type alone, and the window has to reject it by that.
  void AnswerSkills(int stamp, const std::vector<std::pair<int, int>>& skills,
                    int type = G::PROTO_SKILL_CONTENTSTYPE_STAMP) {
    KVNF::sc_skill_list_res res;
    res.set_content_type(type);
    res.set_stamp_key(stamp);
    for (auto [key, level] : skills) {
      KVNF::Skill& s = *res.add_stamp();
      s.set_key(key);
      s.set_level(level);
    }
    growth.On_sc_skill_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // The window open on the carve tab with the guard carved at `level` and equipped.
  UIStampPanel* OpenGuard(int level, const std::vector<std::pair<int, int>>& skills) {
    UIStampPanel* panel = Open();
    if (!panel) return nullptr;
    // The list comes first, as in play: its reply shows the carve tab and selects the equipped
    // guard, and the skills then refresh that tab.
    AnswerList(1, {Stamp(1, level)});
    AnswerSkills(1, skills);
    return panel;
  }
  // The same, switched to the develop tab.
  UIStampPanel* DevelopGuard(int level, const std::vector<std::pair<int, int>>& skills) {
    UIStampPanel* panel = OpenGuard(level, skills);
    if (!panel) return nullptr;
    // The button only asks for the list; the answer on the next line is what switches the tab. The
    // skills are sent again so that the open develop tab is refreshed with them.
    panel->_uiStampCarvePanel->StampLevelUpBtn->onClick.Invoke();
    AnswerList(1, {Stamp(1, level)});
    AnswerSkills(1, skills);
    frames.Step(2);
    return panel;
  }
  // Collects the requests sent so far. A result kept in a variable does not grow, so the tests
  // call this again after each press.
  std::vector<const KVNF::cs_skill_change_req*> Changes() { return connector.SentOf<KVNF::cs_skill_change_req>(); }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  static engine::Vector2 CentreOf(const engine::Component* c) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject()));
  }
  // The object whose click a press at `point` would raise.
  static engine::SceneObject* ClickTargetAt(engine::Vector2 point) {
    engine::PointerEventData data(engine::EventSystem::current());
    data.position = point;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(data, hits);
    if (hits.empty()) return nullptr;
    // Only the front hit counts, as for a real press: anything drawn over a button becomes the
    // front hit and changes the result. The handler may be a parent of the object that was hit.
    return engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hits.front().sceneObject.Get());
  }

  // Members are destroyed in reverse order, so each scoped face goes before the recorder it points
  // to, and growth, declared last, goes before them all.
  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  G growth;
};

TEST_F(StampWindowTest, TheListReplyShowsTheCarveTabWithTheEquippedStampSelected) {
  UIStampPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const auto lists = connector.SentOf<KVNF::cs_stamp_list_req>();
  // Opening sends a single request, since the window waits for the list before it asks for any
  // skills.
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->action(), G::TYPE_STAMP_LIST_TYPE_CARVED_LIST);
  UIStampCarvePanel* carve = panel->_uiStampCarvePanel.Get();
  EXPECT_FALSE(carve->sceneObject()->activeSelf()) << "nothing shows before the reply";

  AnswerList(1, {Stamp(1, 4)});
  ASSERT_TRUE(carve->sceneObject()->activeSelf());
  ASSERT_NE(carve->StampCell(2), nullptr);
  EXPECT_EQ(carve->StampCell(3), nullptr) << "one cell per stamp type";
  // Cells are counted from 0 in the order of the stamp types, so the guard with key 1 is cell 0.
  EXPECT_EQ(carve->SelectedIndex(), 0);
  EXPECT_TRUE(carve->StampCell(0)->IsEquipped());
  EXPECT_TRUE(carve->StampCell(0)->IsActiveBg());
  EXPECT_EQ(carve->StampCell(0)->TextStampLevel->text(), "Lv. 4");
  EXPECT_EQ(carve->StampCell(1)->TextStampLevel->text(), "Lv. 1") << "a stamp not carved shows level 1";
  ITutorialDynamicItem* third = carve->StampCell(2);
  EXPECT_EQ(std::get<int>(third->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "")), 2)
      << "tutorials find a stamp cell by its place";
  // The cell answers a request for its place but has no integer key to give, hence -1.
  EXPECT_EQ(std::get<int>(third->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, "")), -1);
  EXPECT_EQ(panel->CurSelectStampKey(), 1);
  ASSERT_NE(panel->GetSelectStampInfo(), nullptr);
  EXPECT_EQ(panel->GetSelectStampInfo()->stamplvl(), 4);
  const auto asked = connector.SentOf<KVNF::cs_skill_list_req>();
  ASSERT_EQ(asked.size(), 1u) << "the selected stamp's skills are not known yet";
  EXPECT_EQ(asked[0]->content_type(), G::PROTO_SKILL_CONTENTSTYPE_STAMP);
  EXPECT_TRUE(asked[0]->pcstat());
  EXPECT_EQ(asked[0]->stamp_key(), 1);

  AnswerSkills(1, {{9101, 3}});
  EXPECT_EQ(carve->SkillCount(), 2) << "one entry per special skill of the guard";
  EXPECT_EQ(carve->SkillCell(0)->TextSpecDesc->text(), "Stone Wall");
  // The wall at level 3 reads the row "9101_3", whose value is 2 * 3 = 6.
  EXPECT_EQ(carve->SkillCell(0)->TextSpecNum->text(), "Defence +6");
  EXPECT_EQ(carve->SkillCell(1)->TextSpecNum->text(), "0") << "vigour is not learnt";
  EXPECT_FALSE(carve->EquipButton->interactable()) << "the equipped stamp cannot be carved again";

  // Fertility is not in the list reply, so there is no record to copy, and its skills have not
  // been received either: the selection makes a record and sends a second skill request.
  carve->StampCell(1)->SetIsOn(true);
  EXPECT_EQ(panel->CurSelectStampKey(), 2);
  EXPECT_EQ(panel->GetSelectStampInfo()->stamplvl(), 1) << "a record made for the stamp not carved";
  EXPECT_EQ(connector.SentOf<KVNF::cs_skill_list_req>().size(), 2u);
  carve->StampCell(0)->SetIsOn(true);
  EXPECT_EQ(connector.SentOf<KVNF::cs_skill_list_req>().size(), 2u) << "the guard's skills are cached";
}

TEST_F(StampWindowTest, ATutorialStepFindsAStampCellByItsPlace) {
  UIStampPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  AnswerList(1, {Stamp(1, 4)});
  UIStampCarvePanel* carve = panel->_uiStampCarvePanel.Get();
  ASSERT_NE(carve->StampCell(2), nullptr);
  for (int place : {0, 2}) {
    // Tutorial targets count from 1 while cells count from 0, so place 0 is target 1 and place 2
    // is target 3.
    EXPECT_EQ(widgetsTutorials.FindTarget(UIStampScrollItem::kTutorialTag, place + 1),
              carve->StampCell(place)->sceneObject())
        << place;
  }
  EXPECT_EQ(widgetsTutorials.FindTarget(UIStampScrollItem::kTutorialTag, 4), nullptr) << "one cell per stamp type";
}

TEST_F(StampWindowTest, WithNoStampEquippedNothingIsSelectedAndTheEquipButtonCarvesTheFirstStamp) {
  UIStampPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Key 7 is above 0, so the window does look it up; it finds no such stamp among the listed ones
  // and must treat it as none equipped.
  AnswerList(7, {Stamp(1, 2)});
  EXPECT_EQ(panel->EquippedStampInfo(), nullptr) << "the equipped key names no listed stamp";
  UIStampCarvePanel* carve = panel->_uiStampCarvePanel.Get();
  EXPECT_EQ(carve->SelectedIndex(), -1);
  EXPECT_FALSE(carve->StampCell(0)->IsActiveBg()) << "no entry is selected";
  EXPECT_EQ(carve->SkillCount(), 0) << "the skill list keeps what it showed: nothing at the first opening";
  EXPECT_TRUE(carve->EquipButton->interactable()) << "a player without a stamp can carve one";
  carve->EquipButton->onClick.Invoke();
  auto equips = connector.SentOf<KVNF::cs_stamp_action_req>();
  ASSERT_EQ(equips.size(), 1u);
  EXPECT_EQ(equips[0]->action(), G::TYPE_STAMP_ACTION_EQUIP);
  EXPECT_EQ(equips[0]->context(), 0);
  EXPECT_EQ(equips[0]->stamp_key(), 1) << "the button's target is the first stamp type";

  // The result and the context are left at their protobuf default of 0, which here means success
  // and the equip context.
  KVNF::sc_stamp_action_res done;
  done.set_action(G::TYPE_STAMP_ACTION_EQUIP);
  done.set_stampkey(1);
  growth.On_sc_stamp_action_res(AGENTTYPE::FIELD, 0, done);
  EXPECT_TRUE(carve->StampCell(0)->IsEquipped());
  EXPECT_TRUE(carve->IsCarving()) << "the first stamp's carving plays";
  // Sixty frames are enough for the carving animation to run out, so what holds the button now is
  // the equipped mark and not the effect.
  frames.Step(60);
  EXPECT_FALSE(carve->EquipButton->interactable()) << "until the next refresh of the selection";

  carve->StampCell(1)->SetIsOn(true);
  // The empty skill list still counts as an answer and refreshes the carve tab, where fertility is
  // not the equipped stamp.
  AnswerSkills(2, {});
  EXPECT_TRUE(carve->EquipButton->interactable());
  carve->EquipButton->onClick.Invoke();
  // Read anew, because the earlier result was taken before the second press.
  equips = connector.SentOf<KVNF::cs_stamp_action_req>();
  ASSERT_EQ(equips.size(), 2u);
  EXPECT_EQ(equips[1]->stamp_key(), 2);
}

TEST_F(StampWindowTest, ASuccessfulEquipPlaysTheCarvingWhileTheWindowTakesNoInput) {
  UIStampPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // The player owns no stamp at all here, so the first cell is selected by hand.
  AnswerList(0, {});
  UIStampCarvePanel* carve = panel->_uiStampCarvePanel.Get();
  carve->StampCell(0)->SetIsOn(true);
  AnswerSkills(1, {});
  KVNF::sc_stamp_action_res refused;
  refused.set_action(G::TYPE_STAMP_ACTION_EQUIP);
  refused.set_stampkey(1);
  refused.set_result(G::TYPE_STAMP_ACTION_RESULT_CARVE_CONDITION_NOT_ENOUGH);
  growth.On_sc_stamp_action_res(AGENTTYPE::FIELD, 0, refused);
  EXPECT_FALSE(carve->StampCell(0)->IsEquipped()) << "a refused carving changes nothing";

  // Copied from the refusal so that the two replies differ in the result alone; what changes now
  // can come from nothing else.
  KVNF::sc_stamp_action_res done = refused;
  done.set_result(0);
  growth.On_sc_stamp_action_res(AGENTTYPE::FIELD, 0, done);
  EXPECT_TRUE(carve->StampCell(0)->IsEquipped());
  EXPECT_EQ(carve->EquippedIndex(), 0);
  EXPECT_TRUE(carve->IsCarving());
  // The full-screen image covers the window for as long as the carving plays, and must be off
  // again afterwards or no button would take a press.
  EXPECT_TRUE(panel->EnableFullScreenImage());
  frames.Step(2);
  // The effects are counted from 0 by stamp type, so stamp 1 uses entry 0.
  EXPECT_TRUE(Shown(carve->StampIconImageEffects[0]));
  EXPECT_FALSE(carve->EquipButton->interactable());
  frames.Step(60);
  EXPECT_FALSE(carve->IsCarving());
  EXPECT_FALSE(panel->EnableFullScreenImage());
  EXPECT_FALSE(Shown(carve->StampIconImageEffects[0]));

  // The guard is still the selected stamp, so this success concerns one that the player is not
  // looking at.
  KVNF::sc_stamp_action_res other = done;
  other.set_stampkey(2);
  growth.On_sc_stamp_action_res(AGENTTYPE::FIELD, 0, other);
  EXPECT_TRUE(carve->StampCell(1)->IsEquipped()) << "another stamp's carving moves the mark";
  EXPECT_FALSE(carve->IsCarving()) << "without the animation";
}

TEST_F(StampWindowTest, ACarvingOfAStampTypePastTheThreeEffectsPlaysNoEffect) {
  UIStampPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  AnswerList(0, {});
  UIStampCarvePanel* carve = panel->_uiStampCarvePanel.Get();
  // Leaves two effects for three stamp types. Stamp 3 would use entry 2, which is now past the end
  // and must not be read.
  carve->StampIconImageEffects.pop_back();
  carve->StampCell(2)->SetIsOn(true);
  KVNF::sc_stamp_action_res done;
  done.set_action(G::TYPE_STAMP_ACTION_EQUIP);
  done.set_stampkey(3);
  growth.On_sc_stamp_action_res(AGENTTYPE::FIELD, 0, done);
  frames.Step(60);
  // The carving has to end although there was no effect to play; otherwise the window would stay
  // closed to input.
  EXPECT_FALSE(carve->IsCarving());
  EXPECT_TRUE(carve->StampCell(2)->IsEquipped());
}

TEST_F(StampWindowTest, OnlyTheSelectedStampsSkillRepliesChangeTheCache) {
  UIStampPanel* panel = OpenGuard(4, {{9101, 3}});
  ASSERT_NE(panel, nullptr);
  // Stamp key 0 with the character's type: stored by mistake, it would appear in the cache under
  // key 0.
  AnswerSkills(0, {{1101, 2}}, G::PROTO_SKILL_CONTENTSTYPE_CHARACTER);
  EXPECT_EQ(panel->GetStampSPSkill(0), nullptr) << "the character's own skill list is not a stamp's";
  const std::size_t listsBefore = connector.SentOf<KVNF::cs_stamp_list_req>().size();

  // The change deletes 9101, which the guard has learnt, so applying it to the wrong list would
  // empty the cache and be noticed. Its stamp key is left at 0.
  KVNF::sc_skill_change_res character;
  character.set_action(G::PROTO_SKILLCHANGE_ID_SLOTSAVE);
  character.add_del_list(9101);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, character);
  // Now the change does belong to a stamp, but to number 2, while the guard is selected.
  KVNF::sc_skill_change_res otherStamp = character;
  otherStamp.set_stamp_key(2);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, otherStamp);
  ASSERT_NE(panel->GetStampSPSkill(1), nullptr);
  EXPECT_EQ(panel->GetStampSPSkill(1)->size(), 1u) << "neither change is the guard's";
  EXPECT_EQ(connector.SentOf<KVNF::cs_stamp_list_req>().size(), listsBefore);

  // This one names the selected stamp, so the level 3 entry must give way to level 4 without
  // waiting for a new skill list.
  KVNF::sc_skill_change_res raised;
  raised.set_action(G::PROTO_SKILLCHANGE_ID_SPLEVELUP);
  raised.set_stamp_key(1);
  KVNF::Skill& s = *raised.add_update_list();
  s.set_key(9101);
  s.set_level(4);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, raised);
  EXPECT_TRUE(panel->GetStampSkillInfo(9101).learnt);
  EXPECT_EQ(panel->GetStampSkillInfo(9101).control->skillLevel, 4);
  EXPECT_EQ(connector.SentOf<KVNF::cs_stamp_list_req>().size(), listsBefore + 1) << "the list is asked again";
}

TEST_F(StampWindowTest, TheDevelopGridOpensStepsByStampLevelAndTheSkillsProgress) {
  UIStampPanel* panel = DevelopGuard(2, {{9101, 5}});
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->CurTab(), Tab::Develop);
  UIStampDevelopPanel* develop = panel->_uiStampDevelopPanel.Get();
  ASSERT_TRUE(develop->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_uiStampCarvePanel->sceneObject()->activeSelf());
  // The columns are the distinct opening levels of the guard's steps in rising order: the rows
  // give 1, 3 and 2.
  EXPECT_EQ(develop->UnlockLevelList(), (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(develop->SpecList().size(), 2u);
  // The wall at level 5: step 1 complete, step 2 (column 3) locked at stamp level 2.
  UIStampDevelopStepListItem* wall1 = develop->Cell(0, 0);
  ASSERT_NE(wall1, nullptr);
  EXPECT_TRUE(wall1->IsComplete());
  EXPECT_FALSE(Shown(wall1->PanelUpgrade));
  EXPECT_TRUE(Shown(wall1->ImageLine)) << "a complete step links to the next";
  EXPECT_FALSE(Shown(develop->Cell(0, 1)->PanelRoot)) << "the wall has no step at level 2";
  // Rows are skills and columns are opening levels, so the wall's second step, which opens at
  // level 3, stands in column 2 and not beside its first step.
  UIStampDevelopStepListItem* wall2 = develop->Cell(0, 2);
  EXPECT_FALSE(wall2->IsOpen());
  EXPECT_TRUE(Shown(wall2->ImageLock));
  // Vigour, not learnt: its first step is open at stamp level 2, with an empty gauge.
  UIStampDevelopStepListItem* vigour = develop->Cell(1, 1);
  EXPECT_TRUE(vigour->IsOpen());
  EXPECT_FLOAT_EQ(vigour->GaugeFill(), 0.0f);

  wall2->ButtonOpen->onClick.Invoke();
  UIStampDevelopUpgradePopup* popup = develop->_uiUpgradePopup.Get();
  ASSERT_TRUE(popup->IsShow()) << "a locked step shows its first level";
  // Step 2 begins at level 6, whose value is 2 * 6 = 12, although the wall itself is at level 5.
  EXPECT_EQ(popup->TextNextSpec->text(), "Defence +12");
  popup->ButtonOk->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(stamp_needlv)")) << "the stamp is below the step's level";
  EXPECT_TRUE(Changes().empty());

  // Vigour costs 150 and 100 points are held. The popup still opens; it is the confirmation that
  // is turned down, and nothing is sent.
  vigour->ButtonUpgrade->onClick.Invoke();
  EXPECT_EQ(popup->TextPrevSpec->text(), "Health +0");
  EXPECT_EQ(popup->TextRpAmount->text(), "150");
  popup->ButtonOk->onClick.Invoke();
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_TRUE(hud.topTexts[0].starts_with("Not enough ")) << hud.topTexts[0];
  EXPECT_TRUE(hud.Has("OpenTopMessage(" + hud.topTexts[0] + ",3,100)")) << "3 s on the keyed messages' line";
  EXPECT_TRUE(Changes().empty());

  // The popup is still open, and it reads the holding when the button is pressed, so the same
  // press now goes through.
  MirelPlayer::guardStampPiece = 5000000000;  // above what 32 bits hold
  popup->ButtonOk->onClick.Invoke();
  ASSERT_EQ(Changes().size(), 1u) << "a large holding still pays";
  EXPECT_EQ(Changes()[0]->action(), G::PROTO_SKILLCHANGE_ID_SPLEVELUP);
  EXPECT_EQ(Changes()[0]->key(), 9102);
  // The request carries the level wanted, not the present one: from 0 to 1.
  EXPECT_EQ(Changes()[0]->value(), 1) << "a skill not learnt asks for level 1";
  EXPECT_EQ(Changes()[0]->slot_value(), 1);
  EXPECT_EQ(Changes()[0]->stamp_key(), 1);
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(StampWindowTest, AStepAfterAnUnfinishedOneNamesTheStepToFinishFirst) {
  // The wall at level 4 has not finished step 1; the stamp's level 3 would open step 2.
  UIStampPanel* panel = DevelopGuard(3, {{9101, 4}});
  ASSERT_NE(panel, nullptr);
  UIStampDevelopPanel* develop = panel->_uiStampDevelopPanel.Get();
  UIStampDevelopStepListItem* wall2 = develop->Cell(0, 2);
  ASSERT_NE(wall2, nullptr);
  // The stamp's level 3 meets the step's condition, so what keeps it closed is the wall's level:
  // 4, with step 1 ending at 5.
  EXPECT_FALSE(wall2->IsOpen());
  wall2->ButtonOpen->onClick.Invoke();
  UIStampDevelopUpgradePopup* popup = develop->_uiUpgradePopup.Get();
  ASSERT_TRUE(popup->IsShow());
  popup->ButtonOk->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessage(Finish step 1 of Stone Wall,3,100)")) << (hud.topTexts.empty() ? "" : hud.topTexts[0]);
  // The message about the stamp's level would mislead the player here, as that condition is met.
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(stamp_needlv)"));
  EXPECT_TRUE(Changes().empty());
}

// The wall's skill row is missing from the static data.
class StampWindowWithoutWallSkillTest : public StampWindowTest {
 protected:
  // Leaves out the row of 9101, which holds the wall's texts, while its steps and levels stay in
  // the other tables.
  std::string SkillRows() const override {
    return R"([{"key": 9102, "skillNameString": "vigour", "spLevelString01": "desc_vigour"}])";
  }
};

TEST_F(StampWindowWithoutWallSkillTest, AStepAfterAnUnfinishedOneOfASkillWithoutItsRowShowsNoMessage) {
  UIStampPanel* panel = DevelopGuard(3, {{9101, 4}});
  ASSERT_NE(panel, nullptr);
  UIStampDevelopStepListItem* wall2 = panel->_uiStampDevelopPanel->Cell(0, 2);
  ASSERT_NE(wall2, nullptr);
  wall2->ButtonOpen->onClick.Invoke();
  UIStampDevelopUpgradePopup* popup = panel->_uiStampDevelopPanel->_uiUpgradePopup.Get();
  ASSERT_TRUE(popup->IsShow());
  popup->ButtonOk->onClick.Invoke();
  // The streamed text is evaluated only when the check fails, that is when the list has an entry,
  // so front() is not called on an empty list.
  EXPECT_TRUE(hud.topTexts.empty()) << "nothing to name: " << hud.topTexts.front();
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(stamp_needlv)"));
  EXPECT_TRUE(Changes().empty());
}

TEST_F(StampWindowTest, TheDevelopHeadingsListTheSpecialSkillsAndTheColumnLevels) {
  actors.controlActorId = 1;
  // The index operator alone creates the entry, so the controlled actor exists with default
  // values.
  actors.spawned[1];
  // The dots go by this item, and 200 covers vigour's price of 150; the 100 from SetUp would not.
  MirelPlayer::dicHaveCommonItem[122] = 200;
  UIStampPanel* panel = DevelopGuard(2, {{9101, 5}});
  ASSERT_NE(panel, nullptr);
  UIStampDevelopPanel* develop = panel->_uiStampDevelopPanel.Get();
  ASSERT_TRUE(develop->ListsMade());
  struct SpecRow {
    int index;
    const char* value;
    bool dot;
    const char* why;
  };
  // Both skills could be paid for, so the dot depends on the step. The wall at level 5 shows 2 * 5
  // = 10 and would go on to level 6. Vigour is not learnt, so it shows 0.
  for (const SpecRow& row : {SpecRow{0, "Defence +10", false, "level 6 lies in step 2, which opens at stamp level 3"},
                             SpecRow{1, "Health +0", true, "level 1 is affordable and open at stamp level 2"}}) {
    UIStampDevelopSkillListItem* cell = develop->SpecCell(row.index);
    ASSERT_NE(cell, nullptr) << row.index;
    EXPECT_EQ(cell->TextSpecValue->text(), row.value) << row.why;
    EXPECT_EQ(cell->HasNotice(), row.dot) << row.why;
  }
  EXPECT_EQ(develop->SpecCell(0)->TextSpecDesc->text(), "Stone Wall");
  EXPECT_EQ(develop->SpecCell(2), nullptr) << "one row per special skill";
  struct LevelRow {
    int index;
    const char* text;
    float alpha;
  };
  // Columns up to the stamp's level 2 are drawn in full, and the one for level 3, still out of
  // reach, is faded.
  for (const LevelRow& row : {LevelRow{0, "Lv1", 1.0f}, LevelRow{1, "Lv2", 1.0f},
                              LevelRow{2, "Lv3", UILevelColumn::kBelowAlpha}}) {
    UILevelColumn* cell = develop->LevelCell(row.index);
    ASSERT_NE(cell, nullptr) << row.index;
    EXPECT_EQ(cell->Text->text(), row.text);
    EXPECT_FLOAT_EQ(cell->Text->color().a, row.alpha) << row.text;
  }
  EXPECT_EQ(develop->LevelCell(3), nullptr) << "one column per opening level";
}

TEST_F(StampWindowTest, ALevelUpLightsThePartOfTheStepHoldingTheNewLevel) {
  UIStampPanel* panel = DevelopGuard(3, {{9101, 9}});
  ASSERT_NE(panel, nullptr);
  KVNF::sc_skill_change_res raised;
  raised.set_action(G::PROTO_SKILLCHANGE_ID_SPLEVELUP);
  raised.set_stamp_key(1);
  KVNF::Skill& s = *raised.add_update_list();
  s.set_key(9101);
  s.set_level(10);
  // The change hands the develop panel the skill and its new level; the effect itself waits for
  // the next refresh, which the skill list below brings.
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, raised);
  AnswerSkills(1, {{9101, 10}});
  UIStampDevelopPanel* develop = panel->_uiStampDevelopPanel.Get();
  // Counted from 0, level 10 is (10 - 1) / 5 = 1, the second step, and (10 - 1) % 5 = 4, its last
  // part. That step stands in column 2, under stamp level 3.
  EXPECT_EQ(develop->Cell(0, 2)->LitEffect(), 4) << "level 10 fills the fifth part of step 2";
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_stamp_reinforce_complete"));
  EXPECT_EQ(develop->Cell(0, 0)->LitEffect(), -1);
  // The same list again: a refresh without a new level must clear the effect and not play it once
  // more.
  AnswerSkills(1, {{9101, 10}});
  EXPECT_EQ(develop->Cell(0, 2)->LitEffect(), -1) << "the effect plays at one refresh only";
}

TEST_F(StampWindowTest, TheResetIsAskedThenConfirmedWithWhatItGivesBack) {
  UIStampPanel* panel = DevelopGuard(3, {{9101, 3}});
  ASSERT_NE(panel, nullptr);
  UIStampInfoPanel* info = panel->_uiStampDevelopPanel->_uiStampInfoPanel.Get();
  // The first number is what is held, coloured while it falls short of the second, the price of
  // one eraser.
  EXPECT_EQ(info->StampResetItemCount->text(), "<color=#e9877a>0</color>/1");
  info->ButtonReset->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(con_reset_item)")) << "no eraser is held";
  EXPECT_TRUE(Changes().empty());

  auto eraser = std::make_shared<KVNF::InvenItem>();
  eraser->mutable_item()->set_key(8003);
  eraser->mutable_item()->set_count(1);
  items_.invenLists[2].push_back(eraser);
  // The item was put straight into the recorded inventory, so the panel has to be told to read the
  // count again.
  info->UpdateResetItemCount();
  EXPECT_EQ(info->StampResetItemCount->text(), "1/1");
  info->ButtonReset->onClick.Invoke();
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0]->action(), G::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON);
  // The first request only asks what a reset would return; nothing is reset until a second one
  // with bcommit set.
  EXPECT_FALSE(Changes()[0]->bcommit());
  EXPECT_EQ(Changes()[0]->stamp_key(), 1);

  // The server's answer to the question: it names the guard, has no commit mark and lists 30
  // points to give back, so the window opens the confirmation.
  KVNF::sc_skill_change_res asked;
  asked.set_action(G::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON);
  asked.set_stamp_key(1);
  KVNF::Item& back = *asked.add_items()->mutable_item();
  back.set_key(122);
  back.set_count(30);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, asked);
  UIResetContentsPopup* popup = UIResetContentsPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_itemCountText0->text(), "30");
  EXPECT_EQ(popup->_descText->text(), "Reset the Guard?");
  // Confirming sends the same request once more, now with the commit, and closes the popup.
  popup->_positiveBtn->onClick.Invoke();
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_TRUE(Changes()[1]->bcommit());
  EXPECT_EQ(Changes()[1]->stamp_key(), 1);
  EXPECT_EQ(UIResetContentsPopup::GetDefault(), nullptr);

  KVNF::sc_skill_change_res empty = asked;
  // The same question answered with no items: the popup still opens, shows 0 and cannot be
  // confirmed.
  empty.clear_items();
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, empty);
  ASSERT_NE(UIResetContentsPopup::GetDefault(), nullptr);
  EXPECT_EQ(UIResetContentsPopup::GetDefault()->_itemCountText0->text(), "0");
  EXPECT_FALSE(UIResetContentsPopup::GetDefault()->_positiveBtn->interactable()) << "nothing to give back";
}

TEST_F(StampWindowTest, ShowingSubscribesTheInventoryAndItsAnswerRefreshesTheResetCount) {
  // The recorder holds the answers back, so the test can look at the window before the answer and
  // choose when it arrives.
  items_.holdSubscriptions = true;
  UIStampPanel* panel = DevelopGuard(3, {{9101, 3}});
  ASSERT_NE(panel, nullptr);
  // One subscription, although the tab has been switched since: it belongs to the opening of the
  // window and not to the tab.
  ASSERT_EQ(items_.subscriptions.size(), 1u);
  EXPECT_EQ(items_.subscriptions[0].queryType, ItemsFace::kSubscribeInventory);
  UIStampInfoPanel* info = panel->_uiStampDevelopPanel->_uiStampInfoPanel.Get();
  EXPECT_EQ(info->StampResetItemCount->text(), "<color=#e9877a>0</color>/1");
  auto eraser = std::make_shared<KVNF::InvenItem>();
  eraser->mutable_item()->set_key(8003);
  eraser->mutable_item()->set_count(1);
  items_.invenLists[2].push_back(eraser);
  // Adding the eraser alone changes no text; the callback registered in OnShow has to run for the
  // count to be read.
  ASSERT_TRUE(items_.subscriptions[0].onAnswer);
  items_.subscriptions[0].onAnswer();
  EXPECT_EQ(info->StampResetItemCount->text(), "1/1") << "the subscription's answer brings the count";
}

TEST_F(StampWindowTest, TheInformationButtonsAndTheFeedingConfirmationClick) {
  MirelPlayer::dicHaveCommonItem[7302] = 20;
  UIStampPanel* panel = DevelopGuard(3, {});
  ASSERT_NE(panel, nullptr);
  // Sets the record directly, without a server reply, to have a stamp part of the way through its
  // level.
  panel->SetSelectStampInfo(Stamp(1, 3, 50));
  UIStampInfoPanel* info = panel->_uiStampDevelopPanel->_uiStampInfoPanel.Get();
  // The order matters: the feeding confirmation presses a button of the popup that the entry
  // before it opened.
  const std::vector<std::pair<const char*, std::function<void()>>> presses = {
      {"reset", [&] { info->ButtonReset->onClick.Invoke(); }},
      {"level up", [&] { info->StampLevelUpButton->onClick.Invoke(); }},
      {"feeding confirmation", [&] { info->_uiStampLevelUpPopup->acConfirmButton->onClick.Invoke(); }},
      {"change", [&] { info->ButtonChange->onClick.Invoke(); }},
  };
  for (const auto& [what, press] : presses) {
    // Cleared before each press, so that a sound from an earlier one cannot satisfy the check.
    platform.played.clear();
    press();
    EXPECT_TRUE(platform.Played("event:/es2d/ui/UI_common_click")) << what;
  }
  UIStampLevelUpPopup* popup = info->_uiStampLevelUpPopup.Get();
  for (engine::Button* close : {popup->acBgButton.Get(), popup->acCloseButton.Get(), popup->acCancelButton.Get()}) {
    ASSERT_NE(close, nullptr);
    // Each way of closing needs the popup open again, and the opening's own click is cleared
    // before the close is pressed.
    info->StampLevelUpButton->onClick.Invoke();
    ASSERT_TRUE(popup->IsShow());
    platform.played.clear();
    close->onClick.Invoke();
    EXPECT_FALSE(popup->IsShow());
    // Compares the whole list, so a common click played along with the closing sound would fail.
    EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_window_close"}) << close->sceneObject()->name();
  }
}

TEST_F(StampWindowTest, TheLevelUpPopupFeedsNoMoreThanTheLevelsLeftNeed) {
  items_.hasItemQueryManager = true;
  MirelPlayer::dicHaveCommonItem[7302] = 20;
  // A material beside the ink: the food list has to go by the item type and not by what the player
  // owns.
  MirelPlayer::dicHaveCommonItem[7303] = 4;
  UIStampPanel* panel = DevelopGuard(3, {});
  ASSERT_NE(panel, nullptr);
  panel->SetSelectStampInfo(Stamp(1, 3, 50));
  UIStampInfoPanel* info = panel->_uiStampDevelopPanel->_uiStampInfoPanel.Get();
  const int screenWidth = engine::Screen::width(), screenHeight = engine::Screen::height();
  // The size is changed only around the opening, because the popup takes the screen's size when it
  // is shown, and it is put back at once for the tests that follow.
  engine::Screen::SetResolution(1600, 900);
  info->StampLevelUpButton->onClick.Invoke();
  engine::Screen::SetResolution(screenWidth, screenHeight);
  UIStampLevelUpPopup* popup = info->_uiStampLevelUpPopup.Get();
  ASSERT_TRUE(popup->IsShow());
  EXPECT_EQ(engine::RectTransform::Of(popup->sceneObject())->sizeDelta(), engine::Vector2(1600, 900))
      << "the popup covers the screen";
  ASSERT_EQ(popup->FoodList().size(), 1u) << "only stamp food is listed";
  UIStampFoodItem* food = popup->FoodCell(0);
  ASSERT_NE(food, nullptr) << "the food row shows its cell";
  EXPECT_EQ(food->GetKey(), 7302);
  EXPECT_EQ(popup->FoodCell(1), nullptr);
  EXPECT_TRUE(items_.Has("SendInvenItemList(7)")) << "the raw materials are asked for";
  ASSERT_FALSE(items_.itemLists.empty());
  // The holding changes while the popup is open, and the answer then makes it build its list from
  // the new amounts and start again at one piece.
  MirelPlayer::dicHaveCommonItem[7302] = 30;
  items_.itemLists.back().onAnswer(KVNF::sc_management_item_list_res());
  EXPECT_EQ(popup->FoodStackCount(), 1) << "the answer builds the list anew";
  // 250 experience to the top: 8 pieces of 30 and one for the last 10.
  EXPECT_EQ(popup->SliderCount->maxValue(), 9.0f);
  EXPECT_EQ(popup->FoodStackCount(), 1);
  // One piece gives 50 + 30 = 80, still short of the 100 that level 3 needs.
  EXPECT_EQ(popup->acRightLevelText->text(), "Lv3");
  EXPECT_EQ(popup->TextExpValue->text(), "80/100");
  // Twelve presses from 1 would reach 13. At 9 pieces the 270 experience covers the 250 still
  // needed, so the gauge shows the top.
  for (int i = 0; i < 12; ++i) popup->OnClickPlus();
  EXPECT_EQ(popup->FoodStackCount(), 9) << "the slider's maximum holds the count";
  EXPECT_EQ(popup->TextExpValue->text(), "MAX");
  popup->SliderCount->SetValue(2);
  // Two pieces give 50 + 60 = 110; 100 of it completes level 3, and 10 is left towards the 200 of
  // level 4.
  EXPECT_EQ(popup->acRightLevelText->text(), "Lv4") << "110 experience: one level and 10";
  EXPECT_EQ(popup->TextExpValue->text(), "10/200");
  // At zero the count is raised to 1, and the slider's own value has to follow it or the two would
  // disagree.
  popup->SliderCount->SetValue(0);
  EXPECT_EQ(popup->FoodStackCount(), 1) << "the slider holds at least one useful piece";
  EXPECT_EQ(popup->SliderCount->value(), 1.0f);
  popup->SliderCount->SetValue(2);

  popup->OnConfirm();
  const auto fed = connector.SentOf<KVNF::cs_stamp_action_req>();
  ASSERT_EQ(fed.size(), 1u);
  // The context returns with the reply, and the window uses it with the action to tell a feeding
  // from an equip.
  EXPECT_EQ(fed[0]->context(), 1);
  EXPECT_EQ(fed[0]->action(), G::TYPE_STAMP_ACTION_LEVEL_UP);
  EXPECT_EQ(fed[0]->stamp_key(), 1);
  EXPECT_EQ(fed[0]->item_key(), 7302);
  EXPECT_EQ(fed[0]->item_count(), 2);
  // The popup closes on confirming, without waiting for the server's answer.
  EXPECT_FALSE(popup->IsShow());

  const std::size_t lists = connector.SentOf<KVNF::cs_stamp_list_req>().size();
  KVNF::sc_stamp_action_res refused;
  refused.set_context(1);
  refused.set_action(G::TYPE_STAMP_ACTION_LEVEL_UP);
  refused.set_result(G::TYPE_STAMP_ACTION_RESULT_CARVE_CONDITION_NOT_ENOUGH);
  growth.On_sc_stamp_action_res(AGENTTYPE::FIELD, 0, refused);
  EXPECT_EQ(connector.SentOf<KVNF::cs_stamp_list_req>().size(), lists) << "a refused feeding asks nothing";
  // Differs from the refusal in its result alone, so the new list request comes from the success.
  KVNF::sc_stamp_action_res done = refused;
  done.set_result(0);
  growth.On_sc_stamp_action_res(AGENTTYPE::FIELD, 0, done);
  EXPECT_EQ(connector.SentOf<KVNF::cs_stamp_list_req>().size(), lists + 1);
}

TEST_F(StampWindowTest, HoldingPlusStepsFasterTheLongerItIsHeld) {
  MirelPlayer::dicHaveCommonItem[7304] = 5000;  // worth 1 each: 600 pieces take level 0 to the top
  UIStampPanel* panel = DevelopGuard(0, {});
  ASSERT_NE(panel, nullptr);
  UIStampInfoPanel* info = panel->_uiStampDevelopPanel->_uiStampInfoPanel.Get();
  info->StampLevelUpButton->onClick.Invoke();
  UIStampLevelUpPopup* popup = info->_uiStampLevelUpPopup.Get();
  ASSERT_EQ(popup->FoodStackCount(), 1);
  // The need, 600 at 1 each, is the limit here and not the 5000 crumbs held.
  EXPECT_EQ(popup->SliderCount->maxValue(), 600.0f);
  popup->OnLongPress(true, 0.1f);
  EXPECT_EQ(popup->FoodStackCount(), 1) << "the first tick equals the initial checker";
  popup->OnLongPress(true, 0.25f);
  // 0.25 s and 0.3 s fall into the same tick, so the two calls together add one piece.
  popup->OnLongPress(true, 0.3f);
  EXPECT_EQ(popup->FoodStackCount(), 2) << "one step per tick";
  popup->OnLongPress(true, 3.1f);
  // Past 3 s a tick adds 10, so 2 becomes 12; past 6 s it adds 100, so 12 becomes 112.
  EXPECT_EQ(popup->FoodStackCount(), 12);
  popup->OnLongPress(true, 6.1f);
  EXPECT_EQ(popup->FoodStackCount(), 112);
  popup->OnLongPress(true, 9.1f);
  // From 112, the step past 9 s must be at least 488 to reach 600, where the slider's maximum cuts
  // it off.
  EXPECT_EQ(popup->FoodStackCount(), 600) << "never beyond what is useful";
  // Goes down from 600 to 1 in a single tick, so minus uses the same large step and is held at the
  // lower end.
  popup->OnLongPress(false, 9.3f);
  EXPECT_EQ(popup->FoodStackCount(), 1) << "minus steps down as far, to the least useful count";
}


TEST_F(StampWindowTest, TheNextFrameRoutineRunsItsActionOneFrameLaterAndNotAfterTheWindowIsGone) {
  UIStampPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  int runs = 0;
  // The action counts in a local variable by reference, which is sound because runs outlives the
  // routine and the frames stepped here.
  panel->StartRoutine(panel->DoNextFrame([&] { ++runs; }));
  EXPECT_EQ(runs, 0) << "not inside the call";
  frames.Step(1);
  EXPECT_EQ(runs, 1);
  frames.Step(3);
  EXPECT_EQ(runs, 1) << "once";

  panel->StartRoutine(panel->DoNextFrame([&] { ++runs; }));
  // Released before the next frame comes, while the routine is still waiting to run its action.
  UIStampPanel::ReleaseDefault();
  frames.Step(2);
  EXPECT_EQ(runs, 1) << "a released window's routine ends with it";
}

// A tap lands where each control is drawn: nothing the tabs draw over a
// cell or a button keeps the touch from it.
TEST_F(StampWindowTest, TapsOnTheCarveTabSelectEquipAndLevelUp) {
  // Made under the canvas first, since taps are resolved through it; Open then reuses this
  // instance rather than making one elsewhere.
  ASSERT_NE(UIStampPanel::CreateOrGetDefault(canvas->transform()), nullptr);
  UIStampPanel* panel = OpenGuard(2, {{9101, 1}});
  ASSERT_NE(panel, nullptr);
  frames.Step(2);
  input.SetUseMouse(true);
  UIStampCarvePanel* carve = panel->_uiStampCarvePanel.Get();
  UIStampScrollItem* fertility = carve->StampCell(1);
  ASSERT_NE(fertility, nullptr);
  input.Tap(CentreOf(fertility));
  EXPECT_TRUE(fertility->isOn()) << "the tapped stamp is selected";
  // The skills of the newly tapped stamp arrive, so the equip button belongs to fertility, which
  // is not equipped yet.
  AnswerSkills(2, {{9201, 1}});
  input.Tap(CentreOf(carve->EquipButton.Get()));
  const auto equips = connector.SentOf<KVNF::cs_stamp_action_req>();
  ASSERT_EQ(equips.size(), 1u) << "the equip button sends the equip";
  EXPECT_EQ(equips.back()->stamp_key(), 2);
  // Counted just before the tap, because opening the window has already asked for the list.
  const std::size_t lists = connector.SentOf<KVNF::cs_stamp_list_req>().size();
  input.Tap(CentreOf(carve->StampLevelUpBtn.Get()));
  EXPECT_EQ(connector.SentOf<KVNF::cs_stamp_list_req>().size(), lists + 1) << "the level-up button asks for the list";
}

// Every button the develop tab, its information panel and its two popups
// show takes the tap at its centre (a popup's background closes it from
// outside its box, so it is not among them).
TEST_F(StampWindowTest, TapsOnTheDevelopTabAndItsPopupsReachTheirButtons) {
  ASSERT_NE(UIStampPanel::CreateOrGetDefault(canvas->transform()), nullptr);
  MirelPlayer::dicHaveCommonItem[7302] = 20;
  UIStampPanel* panel = DevelopGuard(3, {{9101, 1}});
  ASSERT_NE(panel, nullptr);
  frames.Step(2);
  UIStampDevelopPanel* develop = panel->_uiStampDevelopPanel.Get();
  UIStampInfoPanel* info = develop->_uiStampInfoPanel.Get();
  std::vector<std::pair<std::string, engine::Button*>> buttons = {
      {"change", info->ButtonChange.Get()}, {"reset", info->ButtonReset.Get()},
      {"level up", info->StampLevelUpButton.Get()}};
  for (std::size_t row = 0; row < 2; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      UIStampDevelopStepListItem* cell = develop->Cell(row, column);
      // A place without a cell is passed over here, and buttons that a step keeps hidden are
      // passed over in expectReached.
      if (!cell) continue;
      const std::string at = std::to_string(row) + "," + std::to_string(column);
      buttons.emplace_back("open " + at, cell->ButtonOpen.Get());
      buttons.emplace_back("upgrade " + at, cell->ButtonUpgrade.Get());
    }
  }
  auto expectReached = [&](const std::vector<std::pair<std::string, engine::Button*>>& list) {
    for (const auto& [what, button] : list) {
      // A fatal check inside a lambda leaves the lambda only, so the test itself goes on with the
      // next group of buttons.
      ASSERT_NE(button, nullptr) << what;
      if (!button->sceneObject()->activeInHierarchy()) continue;
      // Looks up the click target without clicking, so going through the list opens no popup over
      // the buttons that come after it.
      EXPECT_EQ(ClickTargetAt(CentreOf(button)), button->sceneObject()) << what;
    }
  };
  expectReached(buttons);
  // Opened by invoking the button, since whether a tap reaches it was checked just above.
  info->StampLevelUpButton->onClick.Invoke();
  frames.Step(2);
  UIStampLevelUpPopup* feed = info->_uiStampLevelUpPopup.Get();
  ASSERT_TRUE(feed->IsShow());
  expectReached({{"minus", feed->acMinusButton.Get()}, {"plus", feed->acPlusButton.Get()},
                 {"confirm", feed->acConfirmButton.Get()}, {"cancel", feed->acCancelButton.Get()},
                 {"close", feed->acCloseButton.Get()}});
  // The feeding popup is closed before the upgrade popup opens, so that it cannot cover the
  // buttons checked next.
  feed->acCancelButton->onClick.Invoke();
  UIStampDevelopStepListItem* first = develop->Cell(0, 0);
  ASSERT_NE(first, nullptr);
  // The wall is at level 1 of step 1, so its first cell still has an upgrade to offer.
  first->ButtonUpgrade->onClick.Invoke();
  frames.Step(2);
  UIStampDevelopUpgradePopup* upgrade = develop->_uiUpgradePopup.Get();
  expectReached({{"upgrade ok", upgrade->ButtonOk.Get()}, {"upgrade close", upgrade->ButtonClose.Get()}});
}

// A grid cell's information and upgrade buttons play the common click as
// they open the upgrade popup, tapped where the player sees them.
TEST_F(StampWindowTest, TheGridCellsButtonsPlayTheClickAsTheyOpenThePopup) {
  ASSERT_NE(UIStampPanel::CreateOrGetDefault(canvas->transform()), nullptr);
  UIStampPanel* panel = DevelopGuard(2, {{9101, 5}});
  ASSERT_NE(panel, nullptr);
  frames.Step(2);
  input.SetUseMouse(true);
  UIStampDevelopPanel* develop = panel->_uiStampDevelopPanel.Get();
  UIStampDevelopUpgradePopup* popup = develop->_uiUpgradePopup.Get();
  struct Case {
    const char* what;
    engine::Button* button;
  };
  // At stamp level 2 the wall's second step, which needs level 3, is locked, while vigour's step,
  // which needs level 2, is open; the two cells offer different buttons for the same popup.
  const Case cases[] = {
      {"the information button of a locked step", develop->Cell(0, 2)->ButtonOpen.Get()},
      {"the upgrade button of an open step", develop->Cell(1, 1)->ButtonUpgrade.Get()},
  };
  for (const Case& c : cases) {
    // Closed before each tap: left open from the case before, the popup could cover the next
    // button, and the check that it is shown would prove nothing.
    popup->Hide();
    platform.played.clear();
    input.Tap(CentreOf(c.button));
    EXPECT_TRUE(popup->IsShow()) << c.what;
    EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"}) << c.what;
  }
}


// A food cell draws its kind through the item icon widget with the owned
// amount, and a tap on it chooses the food with the common click.
TEST_F(StampWindowTest, AFoodCellShowsItsItemAndATapOnItChoosesItWithTheClick) {
  ASSERT_NE(UIStampPanel::CreateOrGetDefault(canvas->transform()), nullptr);
  MirelPlayer::dicHaveCommonItem[7302] = 20;
  UIStampPanel* panel = DevelopGuard(3, {});
  ASSERT_NE(panel, nullptr);
  panel->SetSelectStampInfo(Stamp(1, 3, 50));
  frames.Step(2);
  input.SetUseMouse(true);
  UIStampInfoPanel* info = panel->_uiStampDevelopPanel->_uiStampInfoPanel.Get();
  input.Tap(CentreOf(info->StampLevelUpButton.Get()));
  UIStampLevelUpPopup* popup = info->_uiStampLevelUpPopup.Get();
  ASSERT_TRUE(popup->IsShow());
  frames.Step(2);
  UIStampFoodItem* food = popup->FoodCell(0);
  ASSERT_NE(food, nullptr);
  ASSERT_NE(food->uiInvenItem.Get(), nullptr);
  // The recorder files what was drawn under the icon widget itself, so this reads what the cell
  // asked for and not the cell's own fields.
  const auto& icon = items_.icons[food->uiInvenItem.Get()];
  EXPECT_EQ(icon.key, 7302);
  EXPECT_EQ(icon.preset, static_cast<int>(InvenItemIconPreset::None));
  EXPECT_EQ(icon.countText, "20");
  // The popup starts with the first food chosen, so the mark is taken off first; after that it can
  // only come from the tap.
  food->SetSelected(false);
  // Drops the click that opening the popup played, so that the list below holds the tap's sound
  // alone.
  platform.played.clear();
  input.Tap(CentreOf(food->Button.Get()));
  EXPECT_TRUE(food->IsSelected()) << "the tap reaches the cell under its icon";
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
}

}  // namespace
