/*
 * Drives the party creation popup through its public calls, and with it the quick join popup and
 * the quick menu. The fixture fills small tables and a preference file of its own and installs
 * recording services, so a test reads the outcome from the popup's data, the requests sent, the
 * messages shown or the stored records. Open builds the popup without calling Show, so a test that
 * needs dungeon locks either calls Show for the request or hands them in through SetDungeonLocks.
 */
#include "features/party/ui/UIPartyCreatePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameDungeonListData.h"
#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GamePartyBoardData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/party/model/MirelPartyManager.h"
#include "features/party/ui/PartyCreateDataCodec.h"
#include "features/party/ui/UIPartyQuickJoinParty.h"
#include "features/party/ui/UIPartyQuickMenu.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ElementSaveLayout.h"
#include "ui/framework/ViewTemplates.h"

namespace {

// Two contents are set up: party_tower at position 0 with two goals, and party_dungeon at position
// 1 with dungeon group 7. TearDown destroys the popup before it clears tables, while the faces,
// being members, are still installed.
class PartyCreatePopupTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id in the name keeps test processes that run side by side from sharing a file,
    // and the removal makes each test start with no stored choices.
    prefsFile = std::filesystem::temp_directory_path() / ("party_prefs_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(prefsFile);
    ASSERT_TRUE(engine::Prefs::Instance().Load(prefsFile));
    // Group 7 leads to dungeon_key 40 and 41, and those to the DungeonIDs: 40 has 4001 (easy) and
    // 4002 (hard), 41 has only 4101 (easy). The uneven counts let a test move from a second
    // difficulty to a dungeon that has just one.
    tables
        .Add("GamePartyBoardData", R"([
          {"key": 1, "type_1_text": "party_tower", "type_1_value": "101", "type_3_array": ["goal_boss", "goal_exp"]},
          {"key": 2, "type_1_text": "party_dungeon", "type_2_dungeon": 7, "type_3_array": ["goal_clear"]}])")
        .Add("GameDungeonListData", R"([
          {"key": 1, "dungeon_group": 7, "dungeon_key": 40, "dungeon_sting": "dg_cave"},
          {"key": 2, "dungeon_group": 7, "dungeon_key": 41, "dungeon_sting": "dg_crypt"}])")
        .Add("GameInstantGroupData", R"([
          {"key": 1, "Index": 40, "DungeonID": 4001}, {"key": 2, "Index": 40, "DungeonID": 4002},
          {"key": 3, "Index": 41, "DungeonID": 4101}])")
        .Add("GameInstantTableData", R"([{"Index": 4001, "Dungeon_SIdeInfo": "easy"},
          {"Index": 4002, "Dungeon_SIdeInfo": "hard"}, {"Index": 4101, "Dungeon_SIdeInfo": "easy"}])")
        .Open();
    GamePartyBoardData::ReadAll();
    GameDungeonListData::ReadAll();
    GameInstantGroupData::ReadAll();
    // Actor 1001 is the player's own, and its display name begins the preference keys, as in
    // Tester_CreateParty_party_tower.
    actors.controlActorId = 1001;
    actors.spawned[1001].info.instanceId = 1001;
    actors.controlActorDisplayName = "Tester";
  }
  void TearDown() override {
    if (popup) engine::Object::DestroyImmediate(popup->sceneObject());
    frames.Step();
    GamePartyBoardData::Clear();
    GameInstantGroupData::Clear();
    std::filesystem::remove(prefsFile);
    EngineTest::TearDown();
  }
  // Replaces the popup with a new one, so a second call within a test is a reopening: what the new
  // popup starts on comes from the preference store. The old instance is destroyed and a frame
  // stepped before the next is built.
  UIPartyCreatePopup* Open() {
    if (popup) engine::Object::DestroyImmediate(popup->sceneObject());
    frames.Step();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyCreatePopup");
    UIPartyCreatePopup::BuildTemplate(*object);
    popup = object->GetComponent<UIPartyCreatePopup>();
    return popup.Get();
  }
  // Reads a creation record back from the store, by contents key or by last_setting; the result is
  // empty when the stored text is no record.
  std::optional<PartyCreateData> Stored(const std::string& contents) {
    return PartyCreateDataCodec::FromBase64(engine::Prefs::Instance().GetString("Tester_CreateParty_" + contents));
  }

  std::filesystem::path prefsFile;
  tablebuilder::FixtureTables tables;
  // Members are destroyed in reverse order, so each ScopedFace goes before the recorder it points
  // to. Keep every face declared after its recorder.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingAssets assets;  // the difficulty icons
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::Ref<UIPartyCreatePopup> popup;
};

// With an empty store the popup takes the first contents, the tower. The request can be traced
// from the tables: value 101, floor 1 and the first goal, goal_boss, with the level and text set
// here.
TEST_F(PartyCreatePopupTest, AFirstUseStartsOnTheFirstTowerAndStoresEveryChoiceTwice) {
  Open();
  ASSERT_EQ(popup->ContentsNames().size(), 2u);
  EXPECT_FALSE(popup->IsDungeonList());
  EXPECT_EQ(popup->Data().SubContentsIndex, 1) << "floor 0 becomes 1";
  EXPECT_EQ(popup->_floorText->text(), "1");
  // At level 0 the label shows a text instead of a number; the recording strings give back W! and
  // the key.
  EXPECT_EQ(popup->_levelText->text(), "W!party_board_config_29");
  popup->SetSelectLimitedLevel(25);
  popup->_messageInput->SetText("Boss <b>run</b>");
  popup->OnClickCreateButton();
  const auto sent = connector.SentOf<KVNF::cs_partyboard_create_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->contents_type(), 1);
  EXPECT_EQ(sent[0]->contents_type_value(), 101);
  EXPECT_EQ(sent[0]->sub_value(), 1);
  EXPECT_EQ(sent[0]->goal(), "goal_boss");
  EXPECT_EQ(sent[0]->limit_lv(), 25);
  EXPECT_EQ(sent[0]->intro_msg(), "Boss <b>run</b>");
  ASSERT_TRUE(Stored("party_tower"));
  EXPECT_EQ(Stored("party_tower")->LimitLevel, 25);
  // The record under last_setting decides what a new popup opens on, and the one under the
  // contents key restores the choices made for that contents.
  EXPECT_EQ(Stored("party_tower"), Stored("last_setting"));

  // Reopened, it starts on the same choices.
  Open();
  EXPECT_EQ(popup->Data().LimitLevel, 25);
  EXPECT_EQ(popup->_levelText->text(), "25");
}

// In the lock list true means closed. A dungeon is open when at least one of its difficulties is,
// and an id that is not in the list counts as closed.
TEST_F(PartyCreatePopupTest, DungeonsCountAsLockedUntilTheirStateIsKnown) {
  Open();
  popup->SetSelectMainContent(1);
  ASSERT_TRUE(popup->IsDungeonList());
  EXPECT_EQ(popup->Data().SubContentsIndex, 1) << "the tower's floor 1 is kept as a dungeon position";
  // Refused: the position stays at the 1 carried over from the tower, and the player gets the lock
  // message.
  popup->OnChangeDungeon(0);
  EXPECT_EQ(popup->Data().SubContentsIndex, 1);
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!comn_FailMsg_lock,3,100)"));

  // The crypt is open, and the cave by its hard difficulty.
  popup->SetDungeonLocks({{4001, true}, {4002, false}, {4101, false}});
  EXPECT_FALSE(popup->CheckDungeonLockConditionByGroupIndex(40)) << "open by one open difficulty";
  EXPECT_TRUE(popup->CheckDungeonLockConditionByGroupID(9999)) << "unknown ids are locked";
  // Now position 0 is taken. Its first difficulty, 4001, is closed, so the goal moves to position
  // 1, which is 4002.
  popup->OnChangeDungeon(0);
  EXPECT_EQ(popup->Data().SubContentsIndex, 0);
  EXPECT_EQ(popup->Data().TargetIndex, 1) << "the first open difficulty";
  hud.calls.clear();
  popup->OnChangeGoal(0);
  EXPECT_EQ(popup->Data().TargetIndex, 1);
  EXPECT_EQ(hud.Count("OpenTopMessage"), 1);
  // The goal position was 1, but dungeon 41 has only position 0, so it falls back to 0.
  popup->OnChangeDungeon(1);
  EXPECT_EQ(popup->Data().SubContentsIndex, 1);
  EXPECT_EQ(popup->Data().TargetIndex, 0) << "the cave's second difficulty is past the crypt's one";

  // The dungeon's goal list has one entry: the goal is sent for the first
  // difficulty only, and no difficulty past the list is ever sent.
  const auto req = popup->CreateRequest(popup->Data());
  ASSERT_TRUE(req);
  // The request names the dungeon by its dungeon_key, 41, and the difficulty by its DungeonID,
  // 4101, not by their list positions.
  EXPECT_EQ(req->contents_type(), 2);
  EXPECT_EQ(req->contents_type_value(), 41);
  EXPECT_EQ(req->sub_value(), 4101);
  PartyCreateData beyond = popup->Data();
  beyond.TargetIndex = 5;
  EXPECT_FALSE(popup->CreateRequest(beyond));
}

// Both popups ask the dungeons for the party dungeons' locks when shown;
// the answer opens what it names, and one that comes after the popup is
// gone reaches nothing.
TEST_F(PartyCreatePopupTest, TheShownPopupsAskForThePartyDungeonLocksAndTakeTheAnswer) {
  // The fixture has no recorder for the dungeons, so the test installs its own. It keeps each
  // answer callback in lockAnswers, and the test calls one when the reply is to arrive.
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  Open();
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyQuickJoinParty");
  UIPartyQuickJoinParty::BuildTemplate(*object);
  engine::Ref<UIPartyQuickJoinParty> join(object->GetComponent<UIPartyQuickJoinParty>());
  ASSERT_TRUE(join);
  struct Case {
    const char* popup;
    std::function<void()> show;
    std::function<PartyContentsSelector*()> selector;
  };
  const Case cases[] = {
      {"creation", [&] { popup->Show(); }, [&] { return popup->Selector(); }},
      {"quick join", [&] { join->Show(); }, [&] { return join->Selector(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    // Emptied for each popup, so that the single answer found below belongs to the popup just
    // shown.
    dungeons.calls.clear();
    dungeons.lockAnswers.clear();
    c.show();
    EXPECT_TRUE(dungeons.Has("SendDungeonLockInfoReq(2)"));
    ASSERT_EQ(dungeons.lockAnswers.size(), 1u);
    PartyContentsSelector& selector = *c.selector();
    selector.SetSelectMainContent(1);
    EXPECT_TRUE(selector.CheckDungeonLockConditionByGroupIndex(40)) << "locked until the answer";
    dungeons.lockAnswers[0]({{4001, true}, {4002, false}, {4101, false}});
    EXPECT_FALSE(selector.CheckDungeonLockConditionByGroupIndex(40));
    EXPECT_FALSE(selector.CheckDungeonLockConditionByGroupID(4002));
    EXPECT_TRUE(selector.CheckDungeonLockConditionByGroupID(4001));
    hud.calls.clear();
    selector.OnChangeDungeon(0);
    EXPECT_EQ(hud.Count("OpenTopMessage"), 0) << "an open dungeon is taken";
  }
  // The list still holds the quick join popup's answer from the last round, so this one is the
  // second, at index 1.
  popup->Show();
  ASSERT_EQ(dungeons.lockAnswers.size(), 2u);
  engine::Object::DestroyImmediate(popup->sceneObject());
  frames.Step();
  dungeons.lockAnswers[1]({{4001, false}});  // the popup is gone: nothing to reach
  // The fixture destroys only its own popup, so join is destroyed here, while the dungeons
  // recorder still exists.
  engine::Object::DestroyImmediate(join->sceneObject());
  frames.Step();
}

// The lock icons of the options a dropdown shows: contents not open,
// dungeons and difficulties that count as locked; never a tower's goals;
// nothing while a dropdown shows no list.
TEST_F(PartyCreatePopupTest, TheOpenOptionListShowsALockIconOnEachLockedChoice) {
  // A row under this name makes party_dungeon count as not yet open; the tower has none and stays
  // open.
  tutorials.firstRowsByName["party_dungeon"] = std::make_shared<GameContentsMapData>();
  Open();
  // Reads one flag per option of the list, in list order. An option without an icon object reads
  // as not locked.
  const auto locks = [](engine::Dropdown* dropdown) {
    std::vector<bool> shown;
    for (engine::Toggle* item : dropdown->items()) {
      engine::Transform* icon = item->sceneObject()->transform()->Find(PartyContentsSelector::kLockIcon);
      shown.push_back(icon && icon->sceneObject()->activeSelf());
    }
    return shown;
  };
  popup->SetContentsLock();  // no list shown: nothing to do
  // Showing the list makes the icons hidden; the SetContentsLock call after it turns on the one at
  // position 1.
  popup->_contentsDropdown->Show();
  EXPECT_EQ(locks(popup->_contentsDropdown.Get()), (std::vector<bool>{false, false})) << "made hidden";
  popup->SetContentsLock();
  EXPECT_EQ(locks(popup->_contentsDropdown.Get()), (std::vector<bool>{false, true})) << "the dungeons are not open";
  popup->_contentsDropdown->Hide();

  // A tower's goals never show a lock.
  popup->_goalDropdown->Show();
  popup->SetDungeonLevelLock();
  EXPECT_EQ(locks(popup->_goalDropdown.Get()), (std::vector<bool>{false, false}));
  popup->_goalDropdown->Hide();

  // The cave is open by its hard difficulty, the crypt is closed.
  popup->SetSelectMainContent(1);
  // Closing 4101, the crypt's single difficulty, closes the whole dungeon, while the cave stays
  // open by 4002. The same locks therefore give {false, true} for the dungeons and {true, false}
  // for the cave's difficulties.
  popup->SetDungeonLocks({{4001, true}, {4002, false}, {4101, true}});
  popup->OnChangeDungeon(0);
  popup->_dungeonDropdown->Show();
  popup->SetDungeonNameLock();
  EXPECT_EQ(locks(popup->_dungeonDropdown.Get()), (std::vector<bool>{false, true}));
  popup->_goalDropdown->Show();
  popup->SetDungeonLevelLock();
  EXPECT_EQ(locks(popup->_goalDropdown.Get()), (std::vector<bool>{true, false}));
}

// A tap that opens an option list marks its locked choices at once.
TEST_F(PartyCreatePopupTest, ATapThatOpensAnOptionListMarksItsLockedChoices) {
  tutorials.firstRowsByName["party_dungeon"] = std::make_shared<GameContentsMapData>();
  Open();
  popup->SetSelectMainContent(1);
  popup->SetDungeonLocks({{4001, true}, {4002, false}, {4101, true}});
  popup->OnChangeDungeon(0);
  // Sends a click through the event system and calls none of the lock methods, so an icon found
  // active was set by the handling of the click itself.
  const auto tap = [](engine::Dropdown* dropdown) {
    engine::PointerEventData click;
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
        dropdown->sceneObject(), [&](engine::IPointerClickHandler& h) { h.OnPointerClick(click); });
    std::vector<bool> shown;
    for (engine::Toggle* item : dropdown->items()) {
      engine::Transform* icon = item->sceneObject()->transform()->Find(PartyContentsSelector::kLockIcon);
      shown.push_back(icon && icon->sceneObject()->activeSelf());
    }
    return shown;
  };
  struct Case {
    const char* name;
    engine::Dropdown* dropdown;
    std::vector<bool> locks;
  };
  for (const Case& c : {Case{"contents", popup->_contentsDropdown.Get(), {false, true}},
                        Case{"dungeon", popup->_dungeonDropdown.Get(), {false, true}},
                        Case{"difficulty", popup->_goalDropdown.Get(), {true, false}}}) {
    ASSERT_NE(c.dropdown, nullptr) << c.name;
    EXPECT_EQ(tap(c.dropdown), c.locks) << c.name;
    c.dropdown->Hide();
  }
}

// A change of the contents or the dungeon clicks; the goal changes silently.
TEST_F(PartyCreatePopupTest, TheContentsAndDungeonChoicesClickAsTheyChange) {
  Open();
  // The order matters: moving the contents from 0 to 1 brings up the dungeon list, whose dropdown
  // is changed last. No lock state is given, so that dungeon counts as locked, and the click is
  // still expected.
  const struct {
    const char* name;
    engine::Dropdown* dropdown;
    bool clicks;
  } cases[] = {{"contents", popup->_contentsDropdown.Get(), true},
               {"goal", popup->_goalDropdown.Get(), false},
               {"dungeon", popup->_dungeonDropdown.Get(), true}};
  for (const auto& c : cases) {
    ASSERT_NE(c.dropdown, nullptr) << c.name;
    platform.played.clear();
    // The new value has to differ from the present one to count as a change, so 0 goes to 1 and
    // anything else to 0.
    c.dropdown->SetValue(c.dropdown->value() == 0 ? 1 : 0);
    const bool clicked = std::count(platform.played.begin(), platform.played.end(), "event:/es2d/ui/UI_common_click") > 0;
    EXPECT_EQ(clicked, c.clicks) << c.name;
  }
}

// Two kinds of value are covered: text that gives no record, after which the popup starts from its
// defaults, and a readable record whose contents position does not exist.
TEST_F(PartyCreatePopupTest, AStoredValueThatIsNoChoiceRecordIsIgnored) {
  engine::Prefs::Instance().SetString("Tester_CreateParty_last_setting", "AAEAAAD/////AQAAAAAAAAAMAgAAAA==");
  Open();
  EXPECT_EQ(popup->Data().MainContentsIndex, 0);
  EXPECT_EQ(popup->Data().LimitLevel, 0);
  // A record out of range of the contents list opens on the first.
  PartyCreateData far;
  // Position 9 with two contents falls back to 0. Floor 4 is dropped with it, and floor 1 comes
  // from the tower's own record.
  far.MainContentsIndex = 9;
  far.SubContentsIndex = 4;
  engine::Prefs::Instance().SetString("Tester_CreateParty_last_setting", PartyCreateDataCodec::ToBase64(far));
  Open();
  EXPECT_EQ(popup->Data().MainContentsIndex, 0);
  EXPECT_EQ(popup->Data().SubContentsIndex, 1) << "the tower's own stored choices";
}

// Of the four results only 5 is expected to open a top message. Each round opens a new popup,
// since the reply before it closed the last one.
TEST_F(PartyCreatePopupTest, EveryCreateReplyClosesThePopup) {
  for (int result : {0, 5, 15, -1}) {
    Open();
    hud.calls.clear();
    KVNF::sc_partyboard_create_res res;
    res.set_result(result);
    popup->On_sc_partyboard_create_res(AGENTTYPE::FIELD, 0, res);
    EXPECT_EQ(hud.Count("OpenTopMessage"), result == 5 ? 1 : 0) << result;
    frames.Step();
    EXPECT_FALSE(popup) << "still open after result " << result;
  }
  EXPECT_EQ(UIPartyCreatePopup::CreateResultKey(12), "ancient_alert_partyChangeBlock");
}

// Creation is refused in two cases: to a member who is not the leader, and to a leader whose party
// is full. Each change to led is handed over with PartyInit before the next press.
TEST_F(PartyCreatePopupTest, TheQuickMenuOpensThePopupOnlyForWhoMayCreate) {
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  Core::UI::ViewTemplates::Register<UIPartyCreatePopup>();
  // This id decides who the player is in the party below: a plain member while 2002 leads, the
  // leader once 1001 does.
  MirelPlayer::instanceId = 1001;
  MirelPartyManager party;
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyQuickMenu");
  UIPartyQuickMenu::BuildTemplate(*object);
  UIPartyQuickMenu* menu = object->GetComponent<UIPartyQuickMenu>();
  ASSERT_NE(menu, nullptr);
  // The menu starts on the player's layout: none saved on this template.
  object->SetActive(true);
  frames.Step();
  // A saved layout moves the buttons; one the template does not keep
  // changes nothing.
  engine::RectTransform* create = engine::RectTransform::Of(menu->_createButton.Get());
  auto* layout = object->AddComponent<Core::UI::View::Element::ElementSaveLayout>();
  Core::UI::View::Element::DataChildRectFrame frame;
  frame.target = create;
  frame.offsetMin = {10, 20};
  frame.offsetMax = {110, 70};
  // Layouts are chosen by position: 1 is the group right, which moves the create button to {10,
  // 20}, and 5 lies past the two groups.
  layout->groups = {{"left", {}}, {"right", {frame}}};
  menu->SetLayout(1);
  EXPECT_EQ(create->offsetMin(), (engine::Vector2{10, 20}));
  menu->SetLayout(5);
  EXPECT_EQ(create->offsetMin(), (engine::Vector2{10, 20}));

  KVNF::Party led;
  led.set_id(5);
  led.mutable_info()->set_leader_id(2002);
  for (std::int64_t id : {1001, 2002}) led.add_members()->set_id(id);
  party.PartyInit(&led);
  menu->OnClickCreateParty();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(party_board_msg_00)"));
  EXPECT_EQ(UIPartyCreatePopup::GetDefault(), nullptr);

  led.mutable_info()->set_leader_id(1001);
  // With 3003 there are three members, which counts as full, so even the leader is refused.
  led.add_members()->set_id(3003);
  party.PartyInit(&led);
  menu->OnClickCreateParty();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(party_board_msg_01)"));

  // Back to two members with 1001 leading. The press is allowed, which shows in the count of key
  // messages staying at the two refusals.
  led.mutable_members()->RemoveLast();
  party.PartyInit(&led);
  menu->OnClickCreateParty();
  EXPECT_EQ(hud.Count("OpenTopMessageByKey"), 2) << "the leader of a party with room may create";
  // The board button opens the party board under the contents top bar.
  {
    RecordingWidgets widgets;
    ScopedFace<WidgetsFace> widgetsFace{&widgets};
    menu->OnClickSearchParty();
    EXPECT_EQ(widgets.shownContents, (std::vector<std::string>{"UIPartyBoard"}));
  }
  // The id is static and would last into later tests, so it is set back to -1.
  MirelPlayer::instanceId = -1;
}

// The quick-join twin: the same contents choice, a record of its own.
TEST_F(PartyCreatePopupTest, QuickJoinNamesNoPartyAndKeepsItsOwnChoices) {
  Open();
  // The create button is not pressed in this test, so the 40 read back at the end shows that
  // setting a level stores it at once.
  popup->SetSelectLimitedLevel(40);
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyQuickJoinParty");
  UIPartyQuickJoinParty::BuildTemplate(*object);
  engine::Ref<UIPartyQuickJoinParty> join(object->GetComponent<UIPartyQuickJoinParty>());
  ASSERT_TRUE(join);
  EXPECT_EQ(join->Data().SubContentsIndex, 1);
  // Position 1 of the tower's goals is goal_exp. The creation popup stays on position 0, which
  // tells the two stored records apart below.
  join->Selector()->SetSelectTarget(1);
  join->OnClickJoinButton();
  // The second press comes before any reply and must still send a request.
  join->OnClickJoinButton();
  const auto sent = connector.SentOf<KVNF::cs_partyboard_join_req>();
  ASSERT_EQ(sent.size(), 2u) << "every press asks";
  EXPECT_EQ(sent[0]->party_id(), 0);
  EXPECT_EQ(sent[0]->limit_lv(), 0);
  EXPECT_EQ(sent[0]->contents_type_value(), 101);
  EXPECT_EQ(sent[0]->goal(), "goal_exp");
  const auto stored = UIPartyQuickJoinParty::FromBase64(
      engine::Prefs::Instance().GetString("Tester_QuickJoinParty_party_tower"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->TargetIndex, 1);
  EXPECT_EQ(Stored("party_tower")->TargetIndex, 0) << "the creation choice is apart";
  EXPECT_EQ(Stored("party_tower")->LimitLevel, 40);
  EXPECT_FALSE(UIPartyQuickJoinParty::FromBase64(engine::Prefs::Instance().GetString("Tester_CreateParty_party_tower")))
      << "a creation record is no quick-join record";

  // Two requests are out, and a single reply is enough to close the popup.
  join->On_sc_partyboard_join_res(AGENTTYPE::FIELD, 0, {});
  frames.Step();
  EXPECT_FALSE(join) << "the first reply closes it";
}

}  // namespace
