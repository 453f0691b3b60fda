// The constellation window over the growth replies: choosing, the talent
// page with its slots and levels, and the two-step reset with its popup.
#include "features/collections/constellation/UIConstellationPanel.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameConstellationData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/collections/constellation/UIConstellationSlotItem.h"
#include "features/collections/constellation/UIConstellationTalentListItem.h"
#include "features/collections/constellation/UIConstellationTalentSlot.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"

namespace {

using G = CharacterDevelopmentManager;

// Drives the window through the real growth manager: a test hands server replies to growth, the
// window hears them through its subscriptions, and the recording faces collect what goes out as
// requests, messages or sounds. TearDown releases the window before these members go, so its
// subscriptions end while growth still exists.
class ConstellationWindowTest : public widgets_test::WidgetsTestBed {
 protected:
  // The base bed comes up first because the templates and tables are added to it. Both window
  // templates are packed before a test opens anything, since the reset flow creates the popup by
  // itself from its own template.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Add<UIConstellationPanel>("UIConstellationPanel");
    Add<UIResetContentsPopup>("UIResetContentsPopup");
    Pack();
    // Rows are listed out of order on purpose for the checks: constellation 20 stands before 10
    // and slot row 2 before 1, so a window that kept table order would fail. A conSkill of 0 is an
    // empty place. Talent 1001 has rows for levels 1 to 3 and talent 1002 for 1 and 2, which sets
    // their highest levels. System values 166 and 167 match kResetItemId and kResetItemCountId,
    // giving two of item 900 as the price of a reset, and item 112 matches kNoResetItemKey.
    tables
        .Add("GameConstellationData", R"([
          {"key": 20, "name": "con_bear", "icon": "bear", "conSkill01": 2001, "conSkill02": 0, "conSkill03": 0,
           "conSkill04": 0, "conSkill05": 0, "conSkill06": 0},
          {"key": 10, "name": "con_wolf", "icon": "wolf", "conSkill01": 1001, "conSkill02": 1002, "conSkill03": 0,
           "conSkill04": 0, "conSkill05": 0, "conSkill06": 0}])")
        .Add("GameContentsMapData", R"([
          {"key": 2, "contentsType": "constellation", "contentsLv": 2, "contentsValue01": 2, "conditionValue02_i": 30},
          {"key": 1, "contentsType": "constellation", "contentsLv": 1, "contentsValue01": 1, "conditionValue02_i": 10}])")
        .Add("GameSkillData", R"([
          {"key": 1001, "skillNameString": "sk_howl", "skillIcon": "Skill/howl"},
          {"key": 1002, "skillNameString": "sk_fang", "skillIcon": "Skill/fang"},
          {"key": 2001, "skillNameString": "sk_paw", "skillIcon": "Skill/paw"}])")
        .Add("GameSkillSPControlData", R"([
          {"key": "a1", "skillBaseKey": 1001, "skillLevel": 1, "pointValue01": 0},
          {"key": "a2", "skillBaseKey": 1001, "skillLevel": 2, "pointValue01": 50},
          {"key": "a3", "skillBaseKey": 1001, "skillLevel": 3, "pointValue01": 80},
          {"key": "b1", "skillBaseKey": 1002, "skillLevel": 1, "pointValue01": 0},
          {"key": "b2", "skillBaseKey": 1002, "skillLevel": 2, "pointValue01": 40}])")
        .Add("GameSystemValueData", R"([
          {"id": 166, "keyString": "constellationResetItemKey", "value": 900},
          {"id": 167, "keyString": "constellationResetItemNum", "value": 2},
          {"id": 168, "keyString": "constellationCoinItem", "value": 901}])")
        .Add("GameItemData", R"([
          {"Key": 900, "icon": "Item/reset_stone", "stringIdx": "reset_stone", "sort": "etc", "itemtype": "etc", "rarity": "normal", "stackMax": 99},
          {"Key": 112, "icon": "Item/star_dust", "stringIdx": "star_dust", "sort": "etc", "itemtype": "etc", "rarity": "normal", "stackMax": 99}])")
        .Open();
    // Has to follow the tables' Open, as it reads the rows added above. The result is kept
    // statically, which is why TearDown clears it again.
    GameConstellationData::ReadAll();
    // The {0} places take a number or a name, so a test can tell that the right value went in: the
    // locked second slot must read "Opens at level 30" from its row's conditionValue02_i.
    strings.texts = {{"con_needlv", "Opens at level {0}"}, {"con_learn", "Learnt {0}"}, {"sk_howl", "Howl"},
                     {"con_resetPopupText01", "Gives back {0}"}, {"con_selectBtnText", "Choose"},
                     {"con_growthBtnText", "Grow"}};
    // Exactly the cost of raising talent 1001 from level 1 to 2 (pointValue01 of its level 2 row),
    // so the default setup sits on the edge where one coin less makes the level-up unaffordable.
    MirelPlayer::constellationCoin = 50;
    // Two of item 900 is just the price of one reset. Tests lower it to 1 to reach the refusal.
    MirelPlayer::dicHaveCommonItem[900] = 2;
    // The player's actor counts as present when the controlled id has an entry in spawned. Tests
    // that need the player without an actor clear spawned and leave the id alone.
    actors.controlActorId = 1;
    actors.spawned[1] = {};
    items_.hasItemQueryManager = true;
  }
  // The popup and the window go before the row data they were built from, and before the base bed.
  // The window is released only if it exists, since a test may never open it or may already have
  // hidden it. The MirelPlayer values are static and would otherwise carry over into the next
  // test.
  void TearDown() override {
    UIResetContentsPopup::HideDefault();
    if (UIConstellationPanel::GetDefault()) UIConstellationPanel::ReleaseDefault();
    GameConstellationData::Clear();
    MirelPlayer::constellationCoin = 0;
    MirelPlayer::dicHaveCommonItem.clear();
    WidgetsTestBed::TearDown();
  }
  // Registers the template under the type's own kTemplatePath and builds it with the type's
  // BuildTemplate, so the tests run on the same object tree the code describes and not on a
  // hand-made copy.
  template <class T>
  void Add(const std::string& root) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", root, [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }

  // Shows the window with no parameter and no arguments, then runs one frame. The checks here are
  // EXPECT with a null return because a fatal ASSERT can't be used in a function that returns a
  // value; callers repeat the check with ASSERT_NE before they use the pointer.
  UIConstellationPanel* Open() {
    UIConstellationPanel* panel = UIConstellationPanel::CreateOrGetDefault();
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    panel->OnShow(nullptr, {});
    frames.Step(1);
    return panel;
  }
  // Plays the server's answer to the information request sent on showing. Key 0 means that no
  // constellation is chosen and leads to the preview list; any other key here is the chosen
  // constellation.
  void AnswerInfo(int key) {
    KVNF::sc_constellation_info_res info;
    info.set_constellation_key(key);
    growth.On_sc_constellation_info_res(AGENTTYPE::FIELD, 0, info);
  }
  // The wolf chosen, howl at level 1 of 3 in slot 1, fang at its highest level 2; slot 1 open, slot 2 locked.
  UIConstellationPanel* OpenChosenWolf() {
    UIConstellationPanel* panel = Open();
    if (!panel) return nullptr;
    // Open rows are recognised by pointer, so the row must come from the window itself and not
    // from a copy. It is marked before the replies arrive, because the slots' locks are set when
    // the chosen page is built. SlotRow(0) is slot number 1 after sorting.
    tutorials().openRows.insert(panel->SlotRow(0));
    AnswerInfo(10);
    // The talent list is the second half of the exchange: the information reply names the chosen
    // constellation, and this one brings its slots and levels. Content type and constellation key
    // must both name the constellation, as the character's own skills use the same message type.
    KVNF::sc_skill_list_res list;
    list.set_content_type(G::PROTO_SKILL_CONTENTSTYPE_CONSTELLATION);
    list.set_constellation_key(10);
    KVNF::SkillSlot& slot = *list.add_slots();
    slot.set_slot(1);
    slot.set_skill(1001);
    for (auto [key, level] : {std::pair{1001, 1}, std::pair{1002, 2}}) {
      KVNF::Skill& s = *list.add_constellation();
      s.set_key(key);
      s.set_level(level);
    }
    growth.On_sc_skill_list_res(AGENTTYPE::FIELD, 0, list);
    frames.Step(1);
    return panel;
  }
  // The same window placed on the canvas, for taps where the player sees it.
  UIConstellationPanel* OpenChosenWolfOnCanvas() {
    // The window is created under the canvas first. Open, called inside OpenChosenWolf, then gets
    // this same default instance back instead of making one without a parent, so the controls have
    // a place on the screen that can be tapped.
    if (!UIConstellationPanel::CreateOrGetDefault(canvas->transform())) return nullptr;
    UIConstellationPanel* panel = OpenChosenWolf();
    frames.Step(1);
    input.SetUseMouse(true);
    return panel;
  }
  static engine::Vector2 centre(const engine::SceneObject* o) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(o));
  }
  RecordingTutorials& tutorials() { return widgetsTutorials; }
  // Reads the list anew on each call. Changing the mode rebuilds the active entries, so a pointer
  // kept across ChangeMode may belong to a pooled entry or to another talent. The at() makes a
  // wrong index throw instead of reading past the end.
  UIConstellationTalentListItem* Entry(UIConstellationPanel* p, int i) {
    return p->_uiActivatedTalentScrollItemList.at(i).Get();
  }
  UIConstellationTalentSlot* Slot(UIConstellationPanel* p, int i) { return p->_uiConstellationTalentSlots.at(i).Get(); }
  // Looks at the object's own switch and not at its parents: an active part inside a hidden parent
  // still counts as shown. A missing object counts as not shown.
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  // The same test for a component, made on the object that carries it.
  template <class T>
  static bool ShownPart(const engine::Ref<T>& o) {
    return o && o->sceneObject()->activeSelf();
  }
  // Holds all change requests sent since the test began, in sending order, and is never emptied.
  // That is why the tests expect growing sizes and read the newest request at the last index.
  std::vector<const KVNF::cs_skill_change_req*> Changes() { return connector.SentOf<KVNF::cs_skill_change_req>(); }

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  // Declared last, so it is built after the recording faces are in place and destroyed before they
  // are taken away.
  G growth;
};

TEST_F(ConstellationWindowTest, WithoutAChoiceThePreviewShowsTheFirstConstellationAndChoosingSendsItsKey) {
  UIConstellationPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(connector.SentOf<KVNF::cs_constellation_info_req>().size(), 1u);
  // Key 0 must end the waiting state: the loading image goes and the preview takes the first row
  // by key, 10, though the table lists 20 first.
  AnswerInfo(0);
  EXPECT_EQ(panel->CurMode(), UIConstellationPanel::ModeType::PreviewList);
  EXPECT_FALSE(Shown(panel->_loadingImage));
  EXPECT_EQ(panel->CurrentConstellationKey(), 10) << "rows are listed by key";
  ASSERT_NE(panel->PreviewCell(1), nullptr);
  EXPECT_EQ(panel->PreviewCell(2), nullptr) << "one preview cell per constellation";
  EXPECT_TRUE(panel->PreviewCell(0)->IsSelected());
  EXPECT_FALSE(panel->PreviewCell(1)->IsSelected());
  EXPECT_EQ(panel->SkillList(), (std::vector<int>{1001, 1002})) << "zero talent keys are left out";
  ASSERT_EQ(panel->_uiActivatedTalentScrollItemList.size(), 2u);
  EXPECT_FALSE(Shown(Entry(panel, 0)->acRegistButton)) << "the preview shows no register part";
  EXPECT_TRUE(panel->_selectBtn->interactable());

  // Calls the handler directly, with no hit test. Whether a touch can reach a control at all is
  // checked by the tests that tap on the canvas.
  panel->_selectBtn->onClick.Invoke();
  const auto chosen = connector.SentOf<KVNF::cs_constellation_action_req>();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0]->action(), G::TYPE_CONSTELLATION_ACTION_CHOOSING);
  EXPECT_EQ(chosen[0]->constellation_key(), 10);

  // A result other than 0 is a refusal, even when the reply names the right constellation. It is
  // sent before the success, so the single list request counted further down can come only from
  // the accepted choice.
  KVNF::sc_constellation_action_res refused;
  refused.set_result(3);
  refused.set_constellation_key(10);
  growth.On_sc_constellation_action_res(AGENTTYPE::FIELD, 0, refused);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_skill_list_req>().empty()) << "a refused choice changes nothing";

  // Leaves result at its default, which is success. The window answers it by asking for the
  // constellation's talent list rather than by switching page at once; the page changes when that
  // list arrives.
  KVNF::sc_constellation_action_res done;
  done.set_constellation_key(10);
  growth.On_sc_constellation_action_res(AGENTTYPE::FIELD, 0, done);
  const auto lists = connector.SentOf<KVNF::cs_skill_list_req>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->content_type(), G::PROTO_SKILL_CONTENTSTYPE_CONSTELLATION);
  EXPECT_GT(lists[0]->context(), 0) << "the follow-up takes a context of its own from the callback counter";
}

// The list asked for after a choice carries a context of its own: under a
// fixed number it would run another screen's one-shot waiting there.
TEST_F(ConstellationWindowTest, TheListAfterAChoiceRunsNoOtherScreensWaitingCallback) {
  // The waiting callbacks are kept statically, so the registry is emptied first to keep earlier
  // registrations out of this test.
  MirelNetowrkEventReceiver::ClearVariables();
  int otherRuns = 0;
  // Stands for another screen waiting for the same message type under number 7. The follow-up
  // request must not reuse that number, or its reply would run this callback.
  MirelNetowrkEventReceiver::Create<KVNF::sc_skill_list_res>([&](const KVNF::sc_skill_list_res&) { ++otherRuns; }, 7);
  UIConstellationPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  AnswerInfo(0);
  panel->_selectBtn->onClick.Invoke();
  KVNF::sc_constellation_action_res done;
  done.set_constellation_key(10);
  growth.On_sc_constellation_action_res(AGENTTYPE::FIELD, 0, done);
  const auto lists = connector.SentOf<KVNF::cs_skill_list_req>();
  ASSERT_EQ(lists.size(), 1u);
  KVNF::sc_skill_list_res reply;
  // The reply carries back the context of the request, as the callback lookup goes by it. Taking
  // the number from the sent message keeps the test free of any assumption about which number the
  // counter gives.
  reply.set_context(lists[0]->context());
  reply.set_content_type(G::PROTO_SKILL_CONTENTSTYPE_CONSTELLATION);
  reply.set_constellation_key(10);
  growth.On_sc_skill_list_res(AGENTTYPE::FIELD, 0, reply);
  EXPECT_EQ(otherRuns, 0) << "the other screen's callback still waits for its own answer";
  EXPECT_EQ(panel->CurMode(), UIConstellationPanel::ModeType::SelectedContellation) << "the reply still reaches the window";
  // Drops the waiting callback, which refers to the local otherRuns and was never run.
  MirelNetowrkEventReceiver::ClearVariables();
}

// Covers three kinds of slot on one page: position 0 is open and filled, position 1 has a row but
// is locked and empty, and position 2 is a widget beyond the two slot rows. The two talents cover
// a level that can be raised and one that cannot.
TEST_F(ConstellationWindowTest, TheChosenPageShowsSlotsLevelsAndLocks) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(connector.SentOf<KVNF::cs_skill_list_req>().size(), 1u) << "a chosen constellation asks for its talents";
  EXPECT_EQ(panel->CurMode(), UIConstellationPanel::ModeType::SelectedContellation);
  EXPECT_EQ(panel->SelectedConstellationKey(), 10);
  EXPECT_TRUE(ShownPart(panel->_resetBtn));
  EXPECT_FALSE(ShownPart(panel->_selectBtn));
  EXPECT_EQ(panel->UsedSlotCount(), 2);
  EXPECT_EQ(panel->SlotRow(0)->contentsValue01, 1) << "slot rows are sorted by slot number";
  EXPECT_EQ(Slot(panel, 0)->ThumbPath(), "Skill/howl.png");
  EXPECT_TRUE(Slot(panel, 0)->IsShowRemoveButton());
  EXPECT_FALSE(Slot(panel, 0)->IsActiveLockIcon());
  EXPECT_TRUE(Slot(panel, 1)->ThumbPath().empty()) << "a slot the server did not list stays empty";
  EXPECT_FALSE(Slot(panel, 1)->IsShowRemoveButton());
  EXPECT_TRUE(Slot(panel, 1)->IsActiveLockIcon());
  EXPECT_FALSE(Slot(panel, 2)->_onClickListener) << "a slot beyond the slot rows is never bound";
  EXPECT_FALSE(Slot(panel, 2)->IsActiveLockIcon()) << "and stays empty";

  UIConstellationTalentListItem* howl = Entry(panel, 0);
  UIConstellationTalentListItem* fang = Entry(panel, 1);
  EXPECT_TRUE(Shown(howl->acRegistButton));
  EXPECT_TRUE(Shown(howl->acRegistSkillIconObj)) << "howl sits in a slot";
  EXPECT_FALSE(Shown(fang->acRegistSkillIconObj));
  // The cost comes from the row one level up: howl is at level 1, its level 2 row asks 50, and the
  // player has 50. Fang at level 2 would need a level 3 row, and there is none, so it shows the
  // highest-level text instead of a button.
  EXPECT_TRUE(howl->IsLevelUp()) << "currency equal to the cost is enough";
  EXPECT_NE(howl->acResourceText->text().find("#6da6e1"), std::string::npos);
  // The number after the slash is the highest level that has a row for this talent, 3 for howl and
  // 2 for fang.
  EXPECT_EQ(howl->acRightLevelText->text(), "<color=#6da6e1>Lv. 1</color><color=#6da6e1>/3</color>");
  EXPECT_FALSE(fang->IsLevelUp()) << "fang's next level has no row: it is at its highest";
  EXPECT_EQ(fang->acRightLevelText->text(), "<color=#6da6e1>Lv. 2</color><color=#6da6e1>/2</color>");
  EXPECT_FALSE(ShownPart(fang->acEnableBtn));
  EXPECT_TRUE(ShownPart(fang->acDisableMaxLevelText));
  // One coin short of the 50 needed. Changing the static value alone tells the window nothing;
  // entering the same mode again rebuilds the talent list with the new amount, and the entry is
  // fetched again because the old pointer may no longer be howl's.
  MirelPlayer::constellationCoin = 49;
  panel->ChangeMode(UIConstellationPanel::ModeType::SelectedContellation);
  howl = Entry(panel, 0);
  EXPECT_FALSE(howl->IsLevelUp());
  EXPECT_NE(howl->acResourceText->text().find("#FF697E"), std::string::npos);
  EXPECT_TRUE(ShownPart(howl->acDisableBtn));
}

TEST_F(ConstellationWindowTest, PickingATalentAndTouchingSlotsSendsSlotSavesOrTellsTheLock) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  // No talent is picked here, and the locked slot still answers with its condition. The message
  // takes 30 from the second slot row, and no request goes out.
  Slot(panel, 1)->acSelectBtn->onClick.Invoke();
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_EQ(hud.topTexts[0], "Opens at level 30");
  EXPECT_TRUE(hud.Has("OpenTopMessage(Opens at level 30,3,100)")) << "3 s on the formatted messages' line";
  EXPECT_TRUE(Changes().empty());

  // Switching the toggle on goes through its change callback, the way a touch does, and that sets
  // the picked key, the select frame and the slots' state.
  Entry(panel, 1)->acToggleButton->SetIsOn(true);
  EXPECT_EQ(panel->SelectedSkillKey(), 1002);
  EXPECT_TRUE(Shown(Entry(panel, 1)->acSelectFrame));
  EXPECT_FALSE(Slot(panel, 0)->IsShowRemoveButton()) << "remove buttons hide while a talent is picked";
  // The saved value is the slot's number from its row and not its position: position 0 sends 1.
  // Slot 1 already holds howl, and the save is sent all the same.
  Slot(panel, 0)->acSelectBtn->onClick.Invoke();
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0]->action(), G::PROTO_SKILLCHANGE_ID_SLOTSAVE);
  EXPECT_EQ(Changes()[0]->key(), 1002);
  EXPECT_EQ(Changes()[0]->value(), 1);
  // The pick ends as soon as the request is sent, with no wait for the reply, and the remove
  // buttons come back with it.
  EXPECT_EQ(panel->SelectedSkillKey(), -1);
  EXPECT_TRUE(Slot(panel, 0)->IsShowRemoveButton());

  // The key is still 1001 although a save of 1002 was just sent: no reply has come, and the slots
  // change only with replies. A removal is the same slot save with value 0 in place of a slot
  // number.
  Slot(panel, 0)->acRemoveBtn->onClick.Invoke();
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_EQ(Changes()[1]->key(), 1001);
  EXPECT_EQ(Changes()[1]->value(), 0) << "value 0 takes the talent out";

  // The value is the level wanted and not a step: howl at level 1 asks for 2.
  Entry(panel, 0)->acEnableBtn->onClick.Invoke();
  ASSERT_EQ(Changes().size(), 3u);
  EXPECT_EQ(Changes()[2]->action(), G::PROTO_SKILLCHANGE_ID_SPLEVELUP);
  EXPECT_EQ(Changes()[2]->key(), 1001);
  EXPECT_EQ(Changes()[2]->value(), 2);
}

// Two ways of counting meet here. The item's own index starts at 0, while FindTarget counts places
// from 1, so index 1 is found as place 2.
TEST_F(ConstellationWindowTest, TutorialsFindThePreviewCellsAndTalentEntriesByTheirPlace) {
  UIConstellationPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  AnswerInfo(0);
  ASSERT_NE(panel->PreviewCell(1), nullptr);
  ASSERT_EQ(panel->_uiActivatedTalentScrollItemList.size(), 2u);
  ITutorialDynamicItem* cell = panel->PreviewCell(1);
  ITutorialDynamicItem* entry = Entry(panel, 1);
  EXPECT_EQ(std::get<int>(cell->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "")), 1);
  EXPECT_EQ(std::get<int>(entry->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "")), 1)
      << "the second entry, counted from 0";
  // Neither kind of item can be looked up by key. The answer is the number -1 even when a string
  // key is asked for; std::get would throw if another type came back.
  EXPECT_EQ(std::get<int>(cell->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, "")), -1);
  EXPECT_EQ(std::get<int>(entry->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyString, "")), -1);
  // A step finds them by their place.
  EXPECT_EQ(widgetsTutorials.FindTarget(UIConstellationSlotItem::kTutorialTag, 2),
            panel->PreviewCell(1)->_nonSelectedButton->sceneObject());
  for (int place : {0, 1}) {
    EXPECT_EQ(widgetsTutorials.FindTarget(UIConstellationTalentListItem::kTutorialTag, place + 1),
              Entry(panel, place)->acToggleButton->sceneObject())
        << place;
  }
  // With two talents listed there is no third place, and the search gives null instead of the last
  // entry.
  EXPECT_EQ(widgetsTutorials.FindTarget(UIConstellationTalentListItem::kTutorialTag, 3), nullptr);
}

TEST_F(ConstellationWindowTest, AShownSlotPutsItsThumbnailFrameBackAtItsSize) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  UIConstellationTalentSlot* slot = Slot(panel, 0);
  ASSERT_NE(slot, nullptr);
  engine::Transform* mask = slot->ThumbMaskImage->transform();
  // Leaves the frame shrunk, then switches the slot off and on, so that becoming active is the
  // only thing that can restore the size.
  mask->SetLocalScale({0.4f, 0.4f, 1.0f});
  slot->sceneObject()->SetActive(false);
  slot->sceneObject()->SetActive(true);
  EXPECT_EQ(mask->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
}

// A picked talent plays each slot's ready effect with its equiptable mark;
// without a pick the effect goes, and the mark with it.
TEST_F(ConstellationWindowTest, APickedTalentLightsTheSlotsReadyEffectUntilThePickGoes) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  UIConstellationTalentSlot* slot = Slot(panel, 0);
  ASSERT_NE(slot, nullptr);
  // The second argument decides whether the effect plays. The mark is checked with
  // activeInHierarchy because it has to be really visible, parents included, and must vanish with
  // the effect.
  slot->ShowSlotReadyEffect(true, true);
  EXPECT_TRUE(slot->IsReadyEffectShown());
  EXPECT_TRUE(slot->SlotEquiptableObj->activeInHierarchy());
  slot->ShowSlotReadyEffect(true, false);
  EXPECT_FALSE(slot->IsReadyEffectShown());
  EXPECT_FALSE(slot->SlotEquiptableObj->activeInHierarchy());
  slot->SetReadyEffect(false);
  EXPECT_FALSE(slot->IsReadyEffectShown()) << "false changes nothing";
}

TEST_F(ConstellationWindowTest, WithoutThePlayersActorATouchedSlotOnlyDropsThePick) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  // The controlled id stays set but has no actor behind it. Both kinds of slot are then touched,
  // open and locked, as each has its own outcome when the actor is there: a save for the first, a
  // message for the second.
  actors.spawned.clear();
  Entry(panel, 1)->acToggleButton->SetIsOn(true);
  ASSERT_EQ(panel->SelectedSkillKey(), 1002);
  Slot(panel, 0)->acSelectBtn->onClick.Invoke();
  EXPECT_TRUE(Changes().empty()) << "nothing is saved without the player's actor";
  EXPECT_EQ(panel->SelectedSkillKey(), -1);
  EXPECT_TRUE(Slot(panel, 0)->IsShowRemoveButton());

  Entry(panel, 1)->acToggleButton->SetIsOn(true);
  Slot(panel, 1)->acSelectBtn->onClick.Invoke();
  EXPECT_TRUE(hud.topTexts.empty()) << "without the actor a locked slot only drops the pick";
  EXPECT_EQ(panel->SelectedSkillKey(), -1);
  EXPECT_FALSE(Entry(panel, 1)->IsToggleOn());
}

// The icon path is reached in steps: system value 166 holds 900, and item 900 has the icon
// Item/reset_stone, to which the image ending is added.
TEST_F(ConstellationWindowTest, TheResetButtonStaysWithAChosenConstellationAndShowsTheResetItemsIcon) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(ShownPart(panel->_resetBtn));
  panel->ChangeMode(UIConstellationPanel::ModeType::PreviewList);
  EXPECT_TRUE(ShownPart(panel->_resetBtn)) << "the preview list keeps the reset of the chosen one";
  EXPECT_EQ(panel->_resetIcon.ImagePath(), "Item/reset_stone.png");
}

TEST_F(ConstellationWindowTest, AChangeReplyPlaysTheEquipEffectOnTheNewSlotAndTheLevelUpOnTheRaisedTalent) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  // Opens the second slot after the page was built. The row has to be open by the time the reply
  // refreshes the slots, so that the new talent lands in a usable slot.
  tutorials().openRows.insert(panel->SlotRow(1));
  KVNF::sc_skill_change_res res;
  res.set_action(G::PROTO_SKILLCHANGE_ID_SLOTSAVE);
  res.set_key(1002);
  res.set_value(2);
  // The reply lists both slots, though just the second one changed. Only the slot named by the
  // value, number 2 and so position 1, may play the equip effect.
  for (auto [slot, skill] : {std::pair{1, 1001}, std::pair{2, 1002}}) {
    KVNF::SkillSlot& s = *res.add_slots();
    s.set_slot(slot);
    s.set_skill(skill);
  }
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_FALSE(Slot(panel, 0)->IsEquipEffectShown());
  EXPECT_TRUE(Slot(panel, 1)->IsEquipEffectShown());
  EXPECT_EQ(Slot(panel, 1)->ThumbPath(), "Skill/fang.png");
  EXPECT_TRUE(Shown(Entry(panel, 1)->acRegistSkillIconObj));

  // The slots are copied from the earlier reply so that this one changes nothing but the talent.
  // The update list raises howl to level 2, and the add list is what brings up the "Learnt Howl"
  // message.
  KVNF::sc_skill_change_res up;
  up.set_action(G::PROTO_SKILLCHANGE_ID_SPLEVELUP);
  up.set_key(1001);
  up.set_value(2);
  *up.mutable_slots() = res.slots();
  KVNF::Skill& raised = *up.add_update_list();
  raised.set_key(1001);
  raised.set_level(2);
  KVNF::Skill& learnt = *up.add_add_list();
  learnt.set_key(1001);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, up);
  EXPECT_TRUE(Shown(Entry(panel, 0)->effSkillLevelUp));
  EXPECT_FALSE(Shown(Entry(panel, 1)->effSkillLevelUp));
  EXPECT_TRUE(Slot(panel, 1)->IsEquipEffectShown()) << "the equip effect lives 1.5 s";
  // No frame has run since the two effects started, so 1.2 seconds falls between their lengths:
  // past the level-up's one second and short of the equip effect's 1.5. Another 0.5 brings the
  // total to 1.7 and ends the second one too.
  frames.StepSeconds(1.2);
  EXPECT_FALSE(Shown(Entry(panel, 0)->effSkillLevelUp)) << "the level-up effect hides after a second";
  EXPECT_TRUE(Slot(panel, 1)->IsEquipEffectShown());
  frames.StepSeconds(0.5);
  EXPECT_FALSE(Slot(panel, 1)->IsEquipEffectShown());
  EXPECT_EQ(Entry(panel, 0)->acRightLevelText->text(), "<color=#6da6e1>Lv. 2</color><color=#6da6e1>/3</color>");
  ASSERT_FALSE(hud.topTexts.empty());
  EXPECT_EQ(hud.topTexts.back(), "Learnt Howl");
  EXPECT_TRUE(hud.Has("OpenTopMessage(Learnt Howl,3,100)"));
}

TEST_F(ConstellationWindowTest, TheEffectsAndPicksPlayTheirSounds) {
  UIConstellationPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  AnswerInfo(0);
  ASSERT_EQ(panel->_uiActivatedTalentScrollItemList.size(), 2u);
  ASSERT_NE(panel->PreviewCell(1), nullptr);
  ASSERT_NE(Slot(panel, 0), nullptr);
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> sounds;
  };
  // The actions run in order on one window, so later ones meet the state left by earlier ones; the
  // select button, for instance, acts on the constellation just touched. Each action looks its
  // widget up when it runs, because a touch in the preview rebuilds the talent entries.
  const Case cases[] = {
      {"a talent's level-up effect", [&] { Entry(panel, 0)->ShowLevelUpEffect(); },
       {"event:/se2d/ui/ui_star_sign_level_up"}},
      {"a slot's equip effect", [&] { Slot(panel, 0)->SetEquipEffect(); }, {"event:/se2d/ui/ui_star_sign_register"}},
      {"a talent's select frame shown", [&] { Entry(panel, 1)->OnSelectFrame(true); }, {"event:/es2d/ui/select_tab"}},
      {"a talent's select frame hidden", [&] { Entry(panel, 1)->OnSelectFrame(false); }, {}},
      {"a touch on a constellation not picked", [&] { panel->PreviewCell(1)->_nonSelectedButton->onClick.Invoke(); },
       {"event:/es2d/ui/select_tab"}},
      {"the select button", [&] { panel->_selectBtn->onClick.Invoke(); }, {"event:/es2d/ui/UI_common_click"}},
      {"the reset button", [&] { panel->_resetBtn->onClick.Invoke(); }, {"event:/es2d/ui/UI_common_click"}},
  };
  for (const Case& c : cases) {
    // Emptied before each action, so the comparison is exact: one extra or repeated sound fails,
    // and the hidden select frame must add none.
    platform.played.clear();
    c.act();
    EXPECT_EQ(platform.played, c.sounds) << c.what;
  }
}

TEST_F(ConstellationWindowTest, OtherSkillChangesAndAnOutOfRangeSlotLeaveTheSlotsAlone) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  // Looks much like a talent change, with the same action and slot number 1, but 1101 is not a
  // talent of the wolf and no constellation key is set. Taking it over would put a character skill
  // into the talent slot.
  KVNF::sc_skill_change_res character;
  character.set_action(G::PROTO_SKILLCHANGE_ID_SLOTSAVE);
  character.set_key(1101);
  character.set_value(1);
  KVNF::SkillSlot& own = *character.add_slots();
  own.set_slot(1);
  own.set_skill(1101);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, character);
  ASSERT_EQ(panel->ServerSlotList().size(), 1u);
  EXPECT_EQ(panel->ServerSlotList()[0].skill(), 1001) << "the character's own slots are not the talents'";
  EXPECT_EQ(Slot(panel, 0)->ThumbPath(), "Skill/howl.png");

  // Key -1 empties the slot whose number is in value. The list holds one slot, so number 5 has no
  // place in it and is ignored, while number 1 maps to position 0 and sets its skill to -1.
  KVNF::sc_skill_change_res cleared;
  cleared.set_action(G::PROTO_SKILLCHANGE_ID_SLOTSAVE);
  cleared.set_key(-1);
  cleared.set_value(5);
  *cleared.add_slots() = panel->ServerSlotList()[0];
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, cleared);
  ASSERT_EQ(panel->ServerSlotList().size(), 1u) << "a slot number past the list changes nothing";
  EXPECT_EQ(panel->ServerSlotList()[0].skill(), 1001);
  cleared.set_value(1);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, cleared);
  EXPECT_EQ(panel->ServerSlotList()[0].skill(), -1);
}

TEST_F(ConstellationWindowTest, AnotherConstellationIsShownReadOnlyWhileOneIsChosen) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  panel->ChangeMode(UIConstellationPanel::ModeType::PreviewList);
  EXPECT_TRUE(panel->PreviewCell(0)->IsSelected()) << "the chosen wolf is marked";
  // Touching the bear changes the constellation on view, not the chosen one. The select button is
  // therefore blocked for it; back on the wolf it is usable again, reads as growth, and leads to
  // the chosen page.
  panel->PreviewCell(1)->OnClickNonSelected();
  EXPECT_EQ(panel->CurrentConstellationKey(), 20);
  EXPECT_FALSE(panel->PreviewCell(0)->IsSelected());
  EXPECT_FALSE(panel->_selectBtn->interactable());
  EXPECT_EQ(panel->SkillList(), std::vector<int>{2001});
  panel->PreviewCell(0)->OnClickNonSelected();
  EXPECT_TRUE(panel->_selectBtn->interactable());
  EXPECT_EQ(panel->_selectBtnText->text(), "Grow");
  panel->_selectBtn->onClick.Invoke();
  EXPECT_EQ(panel->CurMode(), UIConstellationPanel::ModeType::SelectedContellation);
}

TEST_F(ConstellationWindowTest, EachModeLaysTheTalentListAndTheSideGlowOnItsOwnPage) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  // Holds pointers to members, so one loop can compare the moving list and glow with a different
  // pair of page frames for each mode.
  struct Case {
    UIConstellationPanel::ModeType mode;
    engine::Ref<engine::RectTransform> UIConstellationPanel::*list;
    engine::Ref<engine::RectTransform> UIConstellationPanel::*glow;
  };
  for (const Case& c : {Case{UIConstellationPanel::ModeType::PreviewList, &UIConstellationPanel::_SkillRectPrev,
                             &UIConstellationPanel::_LeftSideGlowBgRectPrev},
                        Case{UIConstellationPanel::ModeType::SelectedContellation,
                             &UIConstellationPanel::_SkillRectNext, &UIConstellationPanel::_LeftSideGlowBgRectNext}}) {
    panel->ChangeMode(c.mode);
    const engine::RectTransform* list = panel->_talentListRect.Get();
    const engine::RectTransform* page = (panel->*c.list).Get();
    ASSERT_TRUE(list && page);
    EXPECT_EQ(list->offsetMin().x, page->offsetMin().x);
    EXPECT_EQ(list->offsetMin().y, page->offsetMin().y);
    EXPECT_EQ(list->offsetMax().y, page->offsetMax().y);
    EXPECT_EQ(panel->_LeftSideGlowBg->anchoredPosition().x, (panel->*c.glow)->anchoredPosition().x);
    // The reset button is a child of the list's frame, so it travels with the list between the
    // pages while its own offset of -22 stays the same in both modes.
    const auto* reset = engine::RectTransform::Of(panel->_resetBtn->sceneObject());
    EXPECT_EQ(reset->parent(), list) << "the reset button sits in the talent list's frame";
    EXPECT_EQ(reset->anchoredPosition().x, -22.0f);
  }
}

TEST_F(ConstellationWindowTest, ShowingSlidesTheRootInAndHidingTurnsTheFieldsLightsBackOn) {
  UIConstellationPanel* panel = UIConstellationPanel::CreateOrGetDefault();
  ASSERT_NE(panel, nullptr);
  // The parameter is taken from a pool and given back by Push at the end. A real one is needed
  // here, as the entrance is added to it as a show animation; Open passes null.
  ShowUIContentsParam* param = ShowUIContentsParam::Pop("");
  ASSERT_NE(param, nullptr);
  panel->OnShow(param, {});
  EXPECT_EQ(param->ShowAnimations().size(), 1u) << "the root slides from its origin marker to its target";
  // The recording world is put in place after the showing, so what it holds comes from the hiding
  // alone. The window isn't touched after OnHide, which destroys it.
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  world.dayControl = true;
  panel->OnHide(param);
  EXPECT_TRUE(world.Has("EnableFocusSpotLight(true)"));
  ShowUIContentsParam::Push(param);
}

TEST_F(ConstellationWindowTest, ShowingPlaysAWaitingConstellationOpenPresentationThenAsksForTheInformation) {
  // Clears what was recorded before the window opened, so the count of one belongs to this
  // showing.
  tutorials().calls.clear();
  UIConstellationPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(tutorials().Count("ShowContentsUIOpenEvent("), 1);
  EXPECT_TRUE(tutorials().Has("ShowContentsUIOpenEvent(constellation)"));
  EXPECT_EQ(connector.SentOf<KVNF::cs_constellation_info_req>().size(), 1u);
}

// The reset items are counted from the item model; without it the count
// label keeps what it showed.
TEST_F(ConstellationWindowTest, WithoutTheItemModelTheResetCountIsLeftAsItWas) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  const std::string shown = panel->_resetCountText->text();
  ASSERT_EQ(shown, "<color=#6da6e1>2</color>/2");
  // The player's amount drops to 1 while the item model is away. The label must keep "2/2" through
  // a rebuild, then turn to "1/2" in the shortage colour once the model is back, which shows that
  // the old text was kept and not counted again.
  MirelPlayer::dicHaveCommonItem[900] = 1;
  items_.hasItemQueryManager = false;
  panel->ChangeMode(UIConstellationPanel::ModeType::SelectedContellation);
  EXPECT_EQ(panel->_resetCountText->text(), shown);
  items_.hasItemQueryManager = true;
  panel->ChangeMode(UIConstellationPanel::ModeType::SelectedContellation);
  EXPECT_EQ(panel->_resetCountText->text(), "<color=#FF697E>1</color>/2");
}

TEST_F(ConstellationWindowTest, AResetAsksFirstConfirmsInThePopupAndReturnsToNoChoice) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  // The page was built with two items in hand. Refusing now shows that the button counts again
  // when touched and doesn't rely on the earlier amount.
  MirelPlayer::dicHaveCommonItem[900] = 1;
  panel->_resetBtn->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(con_reset_item)"));
  EXPECT_TRUE(Changes().empty());

  MirelPlayer::dicHaveCommonItem[900] = 2;
  // First step of two: a request without commit asks the server what the reset would give back.
  // Nothing is reset yet, and the popup opens on the reply to it.
  panel->_resetBtn->onClick.Invoke();
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0]->action(), G::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON);
  EXPECT_FALSE(Changes()[0]->bcommit());
  EXPECT_EQ(Changes()[0]->constellation_key(), 10);

  // The reply lists no items, so the popup falls back to item 112 with count 0. It is delivered
  // twice to fill the same popup again; the refill must replace the confirm action and not add a
  // second one.
  KVNF::sc_skill_change_res ask;
  ask.set_action(G::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON);
  ask.set_constellation_key(10);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, ask);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, ask);
  UIResetContentsPopup* popup = UIResetContentsPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_itemCountText0->text(), "0") << "no items listed: item 112, count 0";
  EXPECT_EQ(popup->_itemIconImg0.ImagePath(), "Item/star_dust.png");
  EXPECT_EQ(popup->_descText->text(), "Gives back 0");
  EXPECT_TRUE(Shown(popup->positiveBtnItemCount));
  EXPECT_EQ(popup->_positiveBtnItemCountText->text(), "2");

  // Second step: the confirm sends the same action with commit set and closes the popup, so the
  // pointer to it is not used any more.
  popup->_positiveBtn->onClick.Invoke();
  ASSERT_EQ(Changes().size(), 2u) << "two previews before the touch still send one committed reset";
  EXPECT_TRUE(Changes()[1]->bcommit());
  EXPECT_EQ(Changes()[1]->constellation_key(), 10);
  EXPECT_EQ(UIResetContentsPopup::GetDefault(), nullptr);

  // The committed reply drops the chosen key at once, but the page isn't decided by the window
  // itself: it asks for the information again, the second time after the showing, and goes to the
  // preview on the answer 0.
  KVNF::sc_skill_change_res done;
  done.set_action(G::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON);
  done.set_bcommit(true);
  done.set_constellation_key(10);
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, done);
  EXPECT_FALSE(panel->IsSelectedConstellation());
  EXPECT_EQ(panel->SelectedConstellationKey(), -1);
  EXPECT_EQ(connector.SentOf<KVNF::cs_constellation_info_req>().size(), 2u);
  AnswerInfo(0);
  EXPECT_EQ(panel->CurMode(), UIConstellationPanel::ModeType::PreviewList);
}

TEST_F(ConstellationWindowTest, APooledTalentEntryKeepsNoCallbackOfItsEarlierUse) {
  UIConstellationPanel* panel = OpenChosenWolf();
  ASSERT_NE(panel, nullptr);
  // Keeps hold of one entry across the rebuild. If the preview doesn't take it again, it must lie
  // in the pool with no listeners; if it does, the loop below checks it with the others. A
  // listener left behind would let a preview entry send a level-up.
  engine::Ref<UIConstellationTalentListItem> first = panel->_uiActivatedTalentScrollItemList[0];
  panel->ChangeMode(UIConstellationPanel::ModeType::PreviewList);
  bool reused = false;
  for (auto& e : panel->_uiActivatedTalentScrollItemList) reused = reused || e.Get() == first.Get();
  if (!reused) {
    EXPECT_FALSE(first->_onClickListener);
    EXPECT_FALSE(first->_valueChangedListener);
  }
  for (auto& e : panel->_uiActivatedTalentScrollItemList) {
    EXPECT_FALSE(e->_onClickListener) << "preview entries get no level-up action";
    EXPECT_FALSE(e->_valueChangedListener);
  }
}

TEST_F(ConstellationWindowTest, TheResetPopupShowsOnlyWhatItIsGiven) {
  UIResetContentsPopup* popup = UIResetContentsPopup::CreateOrGetDefault();
  ASSERT_NE(popup, nullptr);
  int runs = 0;
  // Filled twice with actions of different weight: one touch must give 10. A result of 1 would
  // mean the first action stayed, and 11 that both ran.
  popup->SetBtnData(false, "free", engine::Color::White(), "Reset", "UI/price.png", [&] { ++runs; });
  popup->SetBtnData(false, "free", engine::Color::White(), "Reset", "UI/price.png", [&] { runs += 10; });
  EXPECT_FALSE(Shown(popup->positiveBtnItemCount));
  EXPECT_EQ(popup->_positiveBtnItemCountText->text(), "free") << "the hidden price still holds its text";
  EXPECT_TRUE(popup->_positiveBtnItemCountIconImg.ImagePath().empty()) << "no price icon is loaded when hidden";
  // The second item needs both its count and its icon. One call leaves out the icon and the next
  // the count, and either gap hides it.
  popup->SetContentsData("d", "t", "3", "UI/a.png", "5", "");
  EXPECT_FALSE(popup->_itemCountText1->sceneObject()->activeSelf()) << "a second item without an icon is hidden";
  popup->SetContentsData("d", "t", "3", "UI/a.png", "", "UI/b.png");
  EXPECT_FALSE(popup->_itemCountText1->sceneObject()->activeSelf());
  platform.played.clear();
  popup->_positiveBtn->onClick.Invoke();
  EXPECT_EQ(runs, 10) << "a refill replaces the action: one touch, one reset";
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  popup->DeActivePositiveBtn();
  EXPECT_FALSE(popup->_positiveBtn->interactable());
  platform.played.clear();
  // Closing releases the popup's default instance, so this must be the last use of the pointer.
  popup->_closeBtn->onClick.Invoke();
  EXPECT_EQ(UIResetContentsPopup::GetDefault(), nullptr);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_window_close"});
}

// The same exchanges made by taps where the player sees the controls: on a
// talent's name (drawn over its button), on a locked slot (under its lock),
// on an open slot (under its thumbnail) and on the remove button beside the
// next slot.
TEST_F(ConstellationWindowTest, TapsOnTalentsAndSlotsReachTheirButtons) {
  UIConstellationPanel* panel = OpenChosenWolfOnCanvas();
  ASSERT_NE(panel, nullptr);
  // The tap lands on the middle of the button, where the lock is drawn above it. It reaches the
  // slot only if the lock lets touches through.
  input.Tap(centre(Slot(panel, 1)->acSelectBtn->sceneObject()));
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"Opens at level 30"}) << "the locked slot tells its lock";

  input.Tap(centre(Entry(panel, 1)->acNameText->sceneObject()));
  ASSERT_EQ(panel->SelectedSkillKey(), 1002) << "a tap on the talent's name picks it";
  input.Tap(centre(Slot(panel, 0)->acSelectBtn->sceneObject()));
  ASSERT_EQ(Changes().size(), 1u) << "the ready slot takes the picked talent";
  EXPECT_EQ(Changes()[0]->key(), 1002);
  EXPECT_EQ(Changes()[0]->value(), 1);

  // The save just before ended the pick, which is what brought the remove button back; while a
  // talent is picked there would be nothing here to tap.
  ASSERT_TRUE(Slot(panel, 0)->IsShowRemoveButton());
  input.Tap(centre(Slot(panel, 0)->acRemoveBtn->sceneObject()));
  ASSERT_EQ(Changes().size(), 2u) << "the remove button is not under the next slot";
  EXPECT_EQ(Changes()[1]->key(), 1001);
  EXPECT_EQ(Changes()[1]->value(), 0);

  input.Tap(centre(Entry(panel, 0)->acEnableBtn->sceneObject()));
  ASSERT_EQ(Changes().size(), 3u);
  EXPECT_EQ(Changes()[2]->action(), G::PROTO_SKILLCHANGE_ID_SPLEVELUP);
}

// Tapping one talent and then straight another: the first one's toggle goes
// off and gives the occupied slot its remove button back before the second
// is picked, so only free open slots light up for the second pick.
TEST_F(ConstellationWindowTest, SwitchingThePickStraightToAnotherTalentLeavesTheOccupiedSlotUnlit) {
  UIConstellationPanel* panel = OpenChosenWolfOnCanvas();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Slot(panel, 0)->IsShowRemoveButton()) << "howl sits in the first slot";
  // Howl already sits in slot 1, so picking it must not light that slot. This first pick also
  // hides the remove button, which is the state the second pick has to cope with.
  input.Tap(centre(Entry(panel, 0)->acNameText->sceneObject()));
  ASSERT_EQ(panel->SelectedSkillKey(), 1001);
  EXPECT_FALSE(Slot(panel, 0)->IsReadyEffectShown());

  input.Tap(centre(Entry(panel, 1)->acNameText->sceneObject()));
  EXPECT_EQ(panel->SelectedSkillKey(), 1002);
  EXPECT_FALSE(Entry(panel, 0)->IsToggleOn()) << "the talent group turned the first pick off";
  EXPECT_TRUE(Entry(panel, 1)->IsToggleOn());
  EXPECT_FALSE(Shown(Entry(panel, 0)->acSelectFrame));
  EXPECT_TRUE(Shown(Entry(panel, 1)->acSelectFrame));
  EXPECT_FALSE(Slot(panel, 0)->IsReadyEffectShown()) << "the occupied slot does not glow as if free";
  EXPECT_FALSE(Slot(panel, 0)->IsShowRemoveButton()) << "remove buttons hide while a talent is picked";
  EXPECT_FALSE(Slot(panel, 1)->IsReadyEffectShown()) << "a locked slot does not glow";

  // The toggle group allows no pick at all, so a tap on the picked talent switches it off and the
  // window returns to its state without a pick.
  input.Tap(centre(Entry(panel, 1)->acNameText->sceneObject()));
  EXPECT_EQ(panel->SelectedSkillKey(), -1) << "a second tap on the pick drops it";
  EXPECT_TRUE(Slot(panel, 0)->IsShowRemoveButton());
}

// The talent's level-up button and the slot's own buttons play the common
// click as they act, tapped where the player sees them.
TEST_F(ConstellationWindowTest, TheTalentAndSlotButtonsPlayTheClickAsTheyAct) {
  UIConstellationPanel* panel = OpenChosenWolfOnCanvas();
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* what;
    std::function<engine::SceneObject*()> target;
    std::size_t changes;
  };
  // The change counts are running totals: the level-up sends the first request, the locked slot
  // adds none and stays at 1, and the removal makes 2. The targets are functions so that each
  // widget is looked up just before its tap.
  const Case cases[] = {
      {"the level-up button", [&] { return Entry(panel, 0)->acEnableBtn->sceneObject(); }, 1},
      {"a locked slot", [&] { return Slot(panel, 1)->acSelectBtn->sceneObject(); }, 1},
      {"the remove button", [&] { return Slot(panel, 0)->acRemoveBtn->sceneObject(); }, 2},
  };
  for (const Case& c : cases) {
    platform.played.clear();
    input.Tap(centre(c.target()));
    EXPECT_EQ(Changes().size(), c.changes) << c.what;
    EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"}) << c.what;
  }
}

}  // namespace
