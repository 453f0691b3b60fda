/*
 * Exercises the NPC interaction menu from reaching an NPC to the requests, popups and panels that
 * its buttons cause. A test prepares actors, quests or a server-side choice, opens the menu
 * through the NPC manager or directly through the controller, and then reads the view, the
 * recorded calls of the service faces and the messages in the connector. Server answers and the
 * end of camera turns are played by calling the callbacks that the recording faces kept, so a
 * request must come before its answer. Time passes only when a test steps the frames. The recorded
 * calls and messages pile up during a test, which is why many tests clear them or compare counts
 * before and after a step.
 */
#include "features/quests/npc/MirelNPCInteractionMenu.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextBase.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "features/quests/model/QuestStat.h"
#include "features/quests/npc/NPCInteractionManager.h"
#include "services/testing/RecordingWorldMap.h"
#include "features/quests/npc/UIActionMenuContent.h"
#include "features/quests/npc/UINPCInteractionMenu.h"
#include "features/quests/npc/testing/NpcMenuMoveRequests.h"
#include "features/quests/npc/testing/NpcMenuTestBed.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/connector/records/skill.pb.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIPopupManager.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingExchange.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingMiniGames.h"
#include "features/quests/npc/ActionMenuBtnParam.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/ContextPopupText.h"
#include "data/strings/GameStringData.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "net/connector/records/quest.pb.h"
#include "util/SingleInstance.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/model/QuestState.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

// A content panel registered under another screen's name for one test: it
// keeps the arguments it was shown with.
class StandInContents : public engine::Behaviour, public IMainLayerUIContents {
 public:
  // The arguments are copied, so a test can read them after the opening call has returned; another
  // show of the same panel overwrites them.
  void OnShow(ShowUIContentsParam*, const std::vector<std::any>& paramArray) override { shownWith = paramArray; }
  // Set on the first hide and not cleared by a later show, so it tells that the panel was closed
  // at some time, not that it is closed now.
  void OnHide(ShowUIContentsParam*) override { hidden = true; }
  std::vector<std::any> shownWith;
  bool hidden = false;
};

// Makes a panel type known to the behaviour manager for as long as this object lives. Nothing is
// built at registration: the scene object comes into being when the menu first asks for the panel,
// so a test can also tell from it whether the panel was requested.
class ScopedStandInPanel {
 public:
  explicit ScopedStandInPanel(std::string type) : type_(std::move(type)) {
    // The factory captures this object's address, so the registration must not outlive it and the
    // object must stay in place while the type is registered.
    KVUI::UITemplateBehaviourManager::RegisterType(
        {.name = type_, .templatePath = "none", .resetDefault = {}, .createOrGetDefault = [this](engine::Transform*) {
           // The object is made on the first request only. A second opening gets the same one,
           // which keeps the panel pointer held by a test valid and matches the get-or-create
           // promise of the factory.
           if (!object_) {
             object_ = engine::SceneObject::Create(type_);
             panel = object_->AddComponent<StandInContents>();
           }
           return object_;
         }});
  }
  // The type is forgotten first, because its factory still points into this object; only then is
  // the scene object destroyed. It is null when the panel was never requested, hence the check.
  ~ScopedStandInPanel() {
    KVUI::UITemplateBehaviourManager::ForgetType(type_);
    if (object_) engine::Object::DestroyImmediate(object_);
  }
  // Null until the panel has been requested, so a test asserts it before reading the arguments.
  StandInContents* panel = nullptr;

 private:
  std::string type_;
  engine::SceneObject* object_ = nullptr;
};

// These are instance ids, the ones that the menu and the messages carry. They differ from the data
// keys: instance 500 is given data key 5001, and it is the data key that finds the actor's row
// and, by its type and klass, the action-menu row.
constexpr std::int64_t kElder = 500;
constexpr std::int64_t kStranger = 501;
constexpr std::int64_t kHealer = 502;
constexpr std::int64_t kKeeper = 503;
constexpr std::int64_t kMerchant = 504;
constexpr std::int64_t kPorter = 505;

// The tables behind all tests here. In the elder's row the third ability has neither icon nor
// label and gets no button, and open type 3 points at the travel content, which locks the second
// button, while 0 matches no content row and leaves the first one open. The move value is a single
// address spread over five entries, not one entry per button. The recovery text holds a backslash
// followed by an n after the JSON is read, which the popup must turn into a real line break.
const QuestRowTables::Sources kRows{
    .quests = R"([
      {"quest_id": "m1", "quest_tab": "main", "occur_type": "npc", "occur_nid": 5001, "quest_title": "t_m1"},
      {"quest_id": "s1", "quest_tab": "sub", "occur_type": "npc", "occur_nid": 5001, "quest_title": "t_s1"},
      {"quest_id": "b1", "quest_tab": "board", "occur_type": "npc", "occur_nid": 5001, "quest_title": "t_b1"},
      {"quest_id": "lv", "quest_tab": "sub", "occur_type": "npc", "occur_nid": 5001, "quest_title": "t_lv",
       "quest_showlv": 5, "quest_reqlv": 20}])",
    .actors = R"([{"key": 5001, "stringKey": "actor_elder", "type": "npc", "klass": "elder"},
                  {"key": 5002, "stringKey": "actor_stranger", "type": "npc", "klass": "stranger",
                   "Free_Talk": 9},
                  {"key": 5003, "stringKey": "actor_healer", "type": "npc", "klass": "healer"},
                  {"key": 5004, "stringKey": "actor_keeper", "type": "npc", "klass": "keeper"},
                  {"key": 5005, "stringKey": "actor_merchant", "type": "npc", "klass": "merchant"},
                  {"key": 5006, "stringKey": "actor_porter", "type": "npc", "klass": "porter"}])",
    .contents = R"([{"key": 3, "contentsType": "travel"},
                    {"key": 4, "contentsType": "preset", "contentsLv": 1, "conditionType": "level",
                     "conditionValue01_i": 15}])",
    .scenes = R"([{"UniqueID": "a1", "Quest_id": "m1", "Quest_Stat": "Accept", "talk_Actor": 1,
                   "NPC_key01": 5001, "stringidx": "line_1"}])",
    .freeTalks = R"([{"Key": "talk_1", "Group": 9}])",
    .actionMenus = R"([{"key": 77, "type": "npc", "klass": "elder",
                        "ability": ["call_storage", "call_movetry", "call_UI_maze"],
                        "abilityValue": ["", "", "x"], "abilityIcon": ["i1", "i2"],
                        "abilityString": ["b_storage", "b_move"], "abilityOpenType": [0, 3],
                        "moveAbilityValue": ["3", "null", "null", "2", "1"]},
                       {"key": 78, "type": "npc", "klass": "healer", "ability": ["call_deathpenalty"],
                        "abilityString": ["b_cure"]},
                       {"key": 79, "type": "npc", "klass": "keeper", "ability": ["call_towerIn"],
                        "abilityString": ["b_tower"]},
                       {"key": 80, "type": "npc", "klass": "merchant", "ability": ["call_UI_bag", "call_UI_fusion"],
                        "abilityString": ["b_bag", "b_fusion"]},
                       {"key": 81, "type": "npc", "klass": "porter", "ability": ["call_storage", "call_movetry"],
                        "abilityString": ["b_storage", "b_move"], "moveAbilityValue": ["4", "null", "null", "1", "0"]}])",
    .strings = R"([{"key": "actor_elder_name", "text": "Elder"}, {"key": "b_storage", "text": "Storage"},
                   {"key": "b_move", "text": "Travel"}, {"key": "t_m1", "text": "Main"},
                   {"key": "t_s1", "text": "Sub"}, {"key": "t_b1", "text": "Board"},
                   {"key": "t_lv", "text": "Later"}, {"key": "line_1", "text": "Hello"},
                   {"key": "talk_1", "text": "Fine weather"},
                   {"key": "actor_stranger_name", "text": "Stranger"},
                   {"key": "popUp_preset_needlv", "text": "Presets open at level {0}"},
                   {"key": "popUp_BtnCureAd", "text": "Ad {0} of {1}"},
                   {"key": "smUI_RecoverConfirm", "text": "Recover for {0}?\\nYour guardian returns"},
                   {"key": "smUI_Err_Recover_NoGuardian", "text": "No guardian"},
                   {"key": "smUI_RecoverSuccess", "text": "Recovered"},
                   {"key": "smUI_Err_Recover_NoGold", "text": "Not enough gold"}])"};

// Joins the shared test bed with the rows above. The controller, the NPC and dialog managers and
// the recording faces used by the tests come from the base; this class adds the NPCs and short
// ways to read the view and the connector.
class NpcMenu : public quests_test::NpcMenuTestBed {
 protected:
  NpcMenu() : NpcMenuTestBed(kRows) {}
  // The base is set up first, since the actors are added to its faces. The healer, the keeper and
  // the merchant get interaction type 1, so they open a menu with no quest to offer. The elder and
  // the stranger are left without it, and a test that wants them to open without quests sets it
  // itself.
  void SetUp() override {
    NpcMenuTestBed::SetUp();
    faces.actors.AddActor(kElder).info.gameActorDataKey = 5001;
    faces.actors.AddActor(kStranger).info.gameActorDataKey = 5002;
    // The guid is a separate identity from the instance id: it is what the interaction report and
    // the roulette mode are expected to carry.
    faces.actors.spawned[kElder].guid = "npc-elder";
    faces.actors.AddActor(kHealer).info.gameActorDataKey = 5003;
    faces.actors.pickActors[kHealer].interactionNpcType = 1;
    faces.actors.AddActor(kKeeper).info.gameActorDataKey = 5004;
    faces.actors.pickActors[kKeeper].interactionNpcType = 1;
    faces.actors.AddActor(kMerchant).info.gameActorDataKey = 5005;
    faces.actors.pickActors[kMerchant].interactionNpcType = 1;
  }
  void TearDown() override {
    // The dungeon time limits are static and would outlive the fixture. Without this, the 65
    // second wait set by one tower test could still shut the entry in the test that expects it
    // open.
    MirelPlayer::dicDungeonTimeLimitData.clear();
    NpcMenuTestBed::TearDown();
  }
  // Looked up anew on each call and null while no view has been made, so tests assert it once
  // after opening the menu.
  UINPCInteractionMenu* View() { return UINPCInteractionMenu::GetDefault(); }
  // Reads what a player would see, in list order: entries whose object is gone or inactive are
  // passed over, so idle pooled buttons don't appear in the result.
  std::vector<std::string> Labels(const std::vector<engine::Ref<UIActionMenuContent>>& list) {
    std::vector<std::string> out;
    for (const auto& ref : list)
      if (ref.Get() && ref->sceneObject()->activeSelf()) out.push_back(ref->Label());
    return out;
  }
  // Gives the messages of one type in the order sent, counted from the start of the test or from
  // the last time the connector's list was cleared.
  template <class T>
  std::vector<const T*> Sent() { return faces.connector.SentOf<T>(); }
};

TEST_F(NpcMenu, ReachingANpcOpensItsMenuWithItsButtonsAndItsQuestsMainOnTop) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE), QuestRecords::Quest("s1", QuestStat::ACTIVE),
         QuestRecords::Quest("b1", QuestStat::ACTIVE)});
  // The hook passes false for the quest start whatever the caller asked. Without it, reaching the
  // elder with an active main quest goes straight into that quest's dialog and hides the buttons
  // and the quest list that this test wants to read. The tests below that set the same hook do so
  // for the same reason.
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_TRUE(menu.IsShow());
  ASSERT_NE(View(), nullptr);
  // Two icons for three abilities: two buttons.
  EXPECT_EQ(Labels(View()->Buttons()), (std::vector<std::string>{"Storage", "Travel"}));
  // Board first (bottom), main last (top).
  EXPECT_EQ(Labels(View()->QuestEntries()), (std::vector<std::string>{"Board", "Sub", "Main"}));
  // The quest list is a recycling list whose entry 0 stands lowest.
  const auto entries = View()->QuestEntries();
  // The order of the list does not say where an entry is drawn, so the heights are compared as
  // well: a larger y is higher, and the main quest must have the largest.
  auto y = [](const engine::Ref<UIActionMenuContent>& entry) {
    return entry->transform()->position().y;
  };
  EXPECT_LT(y(entries[0]), y(entries[1]));
  EXPECT_LT(y(entries[1]), y(entries[2]));
  EXPECT_EQ(UIContentsTopbar::GetDefault()->titleText->text(), "Elder");
  // Opening is reported once, as event type 0 with the key of the action-menu row, 77, as its
  // value and the NPC's guid as its text. Closing is reported by a second message of type 1, which
  // must not be here yet.
  const auto pushes = Sent<KVNF::cs_ui_interaction_push>();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0]->ui_tagid(), "actionMenu");
  EXPECT_EQ(pushes[0]->event_type(), 0);
  EXPECT_EQ(pushes[0]->event_value(), 77);
  EXPECT_EQ(pushes[0]->event_str(), "npc-elder");
  EXPECT_TRUE(faces.ui.Has("HideAll()"));
  EXPECT_TRUE(privateLand.Has("OpenGameMachineOwnerView(" + std::to_string(kElder) + ")"))
      << "the land is asked whether the actor is one of the own machines";
}

// Tutorials find an action button by its row key or its ability; the
// controls group waits half a second, on the first opening too.
TEST_F(NpcMenu, TheActionButtonsAnswerTutorialsByRowKeyAndAbility) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE)});
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_NE(View(), nullptr);
  // The buttons exist already while their group is still inactive, so a tutorial can be given its
  // target before the player can press it.
  EXPECT_FALSE(View()->_btns->activeSelf());
  const auto buttons = View()->Buttons();
  ASSERT_FALSE(buttons.empty());
  UIActionMenuContent* storage = buttons[0].Get();
  // The integer key is that of the whole row and is therefore shared by its buttons; the ability
  // name and the index are what tell one button from another.
  EXPECT_EQ(storage->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, ""), TutorialDynamicValue(77));
  EXPECT_EQ(storage->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyString, ""),
            TutorialDynamicValue(std::string("call_storage")));
  EXPECT_EQ(storage->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, ""), TutorialDynamicValue(0));
  // The registered target is the button's own scene object, whose name is read here instead of
  // being written out, so renaming the template does not break the test.
  EXPECT_TRUE(tutorials.Has(std::string("RegisterDynamicTarget(") + storage->_buttonMenu->sceneObject()->name() + "," +
                            UIActionMenuContent::kTutorialTag + ")"));
  // 0.6 seconds goes just past the half second that the group waits.
  frames.StepSeconds(0.6);
  EXPECT_TRUE(View()->_btns->activeSelf());
}

// A service whose screen cannot be made (none is registered here) logs and
// leaves the menu as it was (its buttons and quests still shown).
TEST_F(NpcMenu, AServiceWithoutItsScreenLeavesTheMenuAsItWas) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE)});
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_NE(View(), nullptr);
  // Invoke answers true here although no screen opens: the answer says only that the name has a
  // handler. The availability of the panel has to be checked before the main part is hidden,
  // because with no child there would be no hide callback to show it again.
  for (const char* ability : {"call_shop", "call_smStone", "call_smRevive", "call_storage", "call_UI_cashshop"}) {
    EXPECT_TRUE(menu.Invoke(ability, {std::any(std::string("1")), std::any(std::string("0"))})) << ability;
    EXPECT_TRUE(View()->_npcContentPanel->activeSelf()) << ability;
    EXPECT_TRUE(View()->_questList->activeSelf()) << ability;
  }
  EXPECT_TRUE(menu.IsShow());
}

// A shop button opens the shop under the menu, titled with the button's
// label, with the row's season type (a number) and the item to focus on;
// the menu's buttons and quests make room for it and come back when it
// closes.
TEST_F(NpcMenu, AShopButtonOpensTheShopUnderTheMenuWithItsSeasonType) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE)});
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_NE(View(), nullptr);
  // Registered only after the menu is open, and it has to live until the end of the test, as the
  // close below still reaches the panel.
  ScopedStandInPanel shop("UIInGameShopPanel");
  ActionMenuBtnParam button;
  button.ability = "call_shop";
  button.abilityValue = "12";
  button.abilitySeasonType = 3;
  button.moveAbilityValue = "57";
  button.abilityString = "Shop";
  // The press hands its fields to the handler as one list: the ability value, the season type, the
  // move value and the label, in that order. The handler reads them by position, so a change of
  // order in the button breaks the handlers.
  button.onClickEvent = [this](const std::vector<std::any>& p) { menu.Invoke("call_shop", p); };
  // Called without arguments, the press uses the fields set on the button itself. The move value
  // \"57\" starts as a text and must reach the shop as the number 57.
  button.ExcuteClickEvent();
  ASSERT_NE(shop.panel, nullptr);
  const std::vector<std::any>& args = shop.panel->shownWith;
  // The size is asserted before the entries are read. The casts that follow need the exact stored
  // type, so they also pin it: an NPC id stored as a plain int would throw instead of comparing.
  ASSERT_GE(args.size(), 4u);
  EXPECT_EQ(std::any_cast<std::string>(args[0]), "12");
  EXPECT_EQ(std::any_cast<int>(args[1]), 3) << "the season type of the row";
  EXPECT_EQ(std::any_cast<std::int64_t>(args[2]), kElder);
  EXPECT_EQ(std::any_cast<int>(args[3]), 57);
  EXPECT_EQ(args.size(), 4u) << "the label titles the shop; it is no argument";
  EXPECT_EQ(UIContentsTopbar::GetDefault()->titleText->text(), "Shop");
  EXPECT_FALSE(View()->_npcContentPanel->activeSelf());
  EXPECT_FALSE(View()->_questList->activeSelf());

  // Closing the child through the top bar is what brings the menu back; the test doesn't touch the
  // main part itself. Some frames are stepped before the check, so the return need not happen
  // inside the call.
  UIContentsTopbar::GetDefault()->RemoveContents("UIInGameShopPanel");
  frames.StepSeconds(0.5);
  EXPECT_TRUE(shop.panel->hidden);
  EXPECT_TRUE(View()->_npcContentPanel->activeSelf());
  EXPECT_TRUE(View()->_questList->activeSelf());
}

// The dyeing screen opens as a child of the menu: the menu's main part
// hides until the screen's hide hands it back.
TEST_F(NpcMenu, TheDyeingScreenOpensUnderTheMenuAndGivesItsMainPartBack) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE)});
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_NE(View(), nullptr);
  // An empty parameter list is accepted here, so the handler must not count on a label or a value
  // being present.
  ASSERT_TRUE(menu.Invoke("call_dye", {}));
  EXPECT_EQ(crafting.Count("ShowDyeingPanel"), 1);
  EXPECT_FALSE(View()->_npcContentPanel->activeSelf());
  // The menu passes its restoring callback along with the request, and the face keeps it. Calling
  // it plays the closing of the dyeing screen; without that call the main part would stay hidden.
  ASSERT_TRUE(crafting.dyeingHideEvent);
  crafting.dyeingHideEvent();
  EXPECT_TRUE(View()->_npcContentPanel->activeSelf());
  EXPECT_TRUE(View()->_questList->activeSelf());
}

// The services of other subsystems go through their faces.
TEST_F(NpcMenu, TheServicesOfOtherSubsystemsGoThroughTheirFaces) {
  // No NPC has been reached here: these handlers work without an open menu. The ability value
  // \"7\" is a text and appears as the dungeon number in the recorded call. The two PvP abilities
  // must both leave their trace, one in the PvP face and one in the HUD.
  for (const char* ability : {"call_UI_bag", "call_UI_guardian", "call_UI_fusion", "call_UI_dungeon", "call_UI_PvP",
                              "call_pvp", "call_dye", "call_UI_alliance"}) {
    EXPECT_TRUE(menu.Invoke(ability, {std::any(std::string("7"))})) << ability;
  }
  EXPECT_EQ(items.Count("OpenInventory"), 1);
  EXPECT_EQ(servants.Count("OpenServantManagement"), 1);
  EXPECT_EQ(crafting.Count("OpenFusion"), 1);
  EXPECT_TRUE(dungeons.Has("ShowDungeonUI(7,0,true)"));
  EXPECT_TRUE(pvp.Has("OpenPvPPanel(pvp_raid_ai)"));
  EXPECT_TRUE(faces.hud.Has("OpenContent(pvp)"));
  EXPECT_EQ(crafting.Count("ShowDyeingPanel"), 1);
  EXPECT_TRUE(faces.ui.Has("OpenView(alliance_war)"));
}

// Leaving a dungeon, the exchange on a named tab, and the servants' cure
// with its quoted price.
TEST_F(NpcMenu, TheDungeonExitTheExchangeAndTheServantsCure) {
  // Without an instant dungeon manager there is no dungeon to leave. The handler still counts as
  // run, but the exit request is held back.
  dungeons.hasInstantDungeonManager = false;
  EXPECT_TRUE(menu.Invoke("call_instance_out", {}));
  EXPECT_EQ(dungeons.Count("SendDungeonExitReq"), 0);
  dungeons.hasInstantDungeonManager = true;
  EXPECT_TRUE(menu.Invoke("call_instance_out", {}));
  EXPECT_EQ(dungeons.Count("SendDungeonExitReq"), 1);

  RecordingExchange exchange;
  // Declared after the recording it points to, so it is destroyed before it and the face never
  // refers to a dead object. The other tests that bring their own recording keep the same order.
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  EXPECT_TRUE(menu.Invoke("call_UI_exchange", {std::any(std::string("Sell"))}));
  EXPECT_TRUE(exchange.Has("GetTabIndexByTabString(Sell)"));
  EXPECT_TRUE(menu.Invoke("call_UI_exchange", {}));
  // The count stays at 1 because a call without a parameter never looks up a tab by name.
  EXPECT_EQ(exchange.Count("GetTabIndexByTabString"), 1) << "no parameter: the first tab";

  // The waiting popups are kept in shared state, so the list is emptied to let the sizes below
  // start from zero.
  UIPopupManager::Reset();
  EXPECT_TRUE(menu.Invoke("call_smRecover", {}));
  // The cure takes two requests: 1 asks for the price and 2 carries it out. Each has its own
  // answer callback, stored in the same place in the face, so the second request must be sent
  // before the second answer is played.
  EXPECT_TRUE(servants.Has("SendServantCure(1)"));
  ASSERT_TRUE(servants.cureAnswer);
  KVNF::sc_summoned_monster_cure_res price;
  price.set_result(4);
  price.set_cost(500);
  servants.cureAnswer(price);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  const PopupDataContext::Ptr offer = UIPopupManager::PreLoad().back();
  EXPECT_TRUE(offer->onNegativeAction) << "a cancel that only closes";
  ASSERT_TRUE(offer->onPositiveAction);
  offer->onPositiveAction();
  EXPECT_TRUE(servants.Has("SendServantCure(2)"));
  KVNF::sc_summoned_monster_cure_res cured;
  cured.set_result(1);
  // Sent after the confirm, this answer reaches the callback of the cure itself. The price offer
  // is still in the list, which makes this the second popup.
  servants.cureAnswer(cured);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 2u);
  // The string table has no row for this key, and the popup then shows the key itself.
  EXPECT_EQ(UIPopupManager::PreLoad().back()->mainContents, "SUMMONED_MONSTER_CURE_RESULT_ERROR");
  UIPopupManager::Reset();
}

// The death penalty's cure: the item of the player's level, and the
// advertisement while the ad information answers.
TEST_F(NpcMenu, TheDeathPenaltyCurePaysWithItsItemOrAnAdvertisement) {
  using UI::Common::PopupWindow::UIPopupWindow;
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  // Showing the menu makes the healer the current NPC. Its instance id is what the cure message
  // must name as owner further down.
  menu.ShowUI(kHealer, false);
  EXPECT_TRUE(menu.Invoke("call_deathpenalty", {}));
  EXPECT_TRUE(shop.Has("SendAdInfo(4)"));
  // The popup opens only once the advertisement information has answered, because its buttons
  // depend on that answer.
  ASSERT_TRUE(shop.adInfoResult);
  KVNF::sc_ad_info_res info;
  // No cure by advertisement is left out of 3. The button is still made, but it can't be pressed.
  info.set_deathpenalty_cure_count(0);
  info.set_deathpenalty_cure_max_count(3);
  shop.adInfoResult(info);
  UIPopupWindow* window = UIPopupWindow::Get();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Buttons().size(), 3u) << "cancel, the item cure and the advertisement";
  EXPECT_FALSE(window->Buttons()[2]->Request()->OnInteractable()) << "no cure by advertisement left";
  window->Buttons()[1]->_button->onClick.Invoke();
  const auto cures = Sent<KVNF::cs_delete_debuff_passiveskill_by_npc_req>();
  // The last message is the one to look at, since opening the healer's menu can already have sent
  // a query of action 1 in the same message type. Action 2 is the cure.
  ASSERT_FALSE(cures.empty());
  EXPECT_EQ(cures.back()->action(), 2);
  EXPECT_EQ(cures.back()->owner_npc_aid(), kHealer);
  // A failed ad information answer leaves only the item cure.
  EXPECT_TRUE(menu.Invoke("call_deathpenalty", {}));
  // Any answer says something about the advertisement only when its result is 0. With result 1 the
  // third button is left out and the popup has just the cancel and the item cure, so a failed
  // query does not block the paid cure.
  KVNF::sc_ad_info_res failed;
  failed.set_result(1);
  shop.adInfoResult(failed);
  ASSERT_NE(UIPopupWindow::Get(), nullptr);
  EXPECT_EQ(UIPopupWindow::Get()->Buttons().size(), 2u);
}

// The advertisement's button names the cures left (red at none) over the
// daily maximum; it is pressable only with a cure left and an ad-free pass
// or an ad unit. The item cure sends the cure and closes the popup.
TEST_F(NpcMenu, TheCureAdvertisementIsPressableOnlyWithACureLeftAndAPassOrAnAdUnit) {
  using UI::Common::PopupWindow::UIPopupWindow;
  struct Case {
    int left;
    bool pass;
    bool adUnit;
    const char* caption;
    bool pressable;
  };
  // The first case has both a pass and an ad unit, yet stays shut because no cure is left: the
  // count is a condition of its own. The next three show that a pass or a unit is enough alone and
  // that having neither is not. The count is drawn red at 0 and white otherwise.
  const Case cases[] = {
      {0, true, true, "Ad <color=#ff0000>0</color> of 3", false},
      {3, false, false, "Ad <color=#ffffff>3</color> of 3", false},
      {3, false, true, "Ad <color=#ffffff>3</color> of 3", true},
      {3, true, false, "Ad <color=#ffffff>3</color> of 3", true},
      {1, false, true, "Ad <color=#ffffff>1</color> of 3", true},
  };
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  faces.SpawnPlayer(10);
  menu.ShowUI(kHealer, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + std::string(c.pass ? " pass" : "") + (c.adUnit ? " unit" : ""));
    // Set before the popup is built and left alone until the button is asked, so the result does
    // not depend on when the handler looks at it.
    shop.hasAdUnitId = c.adUnit;
    ASSERT_TRUE(menu.Invoke("call_deathpenalty", {}));
    KVNF::sc_ad_info_res info;
    info.set_deathpenalty_cure_count(c.left);
    info.set_deathpenalty_cure_max_count(3);
    if (c.pass) info.add_ad_free_group(1);
    ASSERT_TRUE(shop.adInfoResult);
    shop.adInfoResult(info);
    UIPopupWindow* window = UIPopupWindow::Get();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Buttons().size(), 3u);
    const auto* ad = window->Buttons()[2]->Request();
    EXPECT_EQ(window->Buttons()[2]->_nameText->text(), c.caption);
    EXPECT_EQ(ad->ItemKey, 4);
    EXPECT_EQ(ad->NeedItemCount, 0);
    EXPECT_FALSE(ad->ParentClose) << "the advertisement keeps the popup open";
    // The condition is a function on the button's request, so it is asked here instead of read
    // from a stored flag.
    EXPECT_EQ(ad->OnInteractable(), c.pressable);
    // Messages from the earlier cases are still in the connector. Comparing with the count taken
    // just before the press shows that this one press sent exactly one cure.
    const std::size_t sent = Sent<KVNF::cs_delete_debuff_passiveskill_by_npc_req>().size();
    window->Buttons()[1]->_button->onClick.Invoke();
    const auto cures = Sent<KVNF::cs_delete_debuff_passiveskill_by_npc_req>();
    ASSERT_EQ(cures.size(), sent + 1);
    EXPECT_EQ(cures.back()->action(), 2);
    EXPECT_FALSE(UIPopupWindow::IsOpened()) << "the item cure closes the popup";
  }
}

// The guardian's recovery: the price answer offers the recovery at its cost
// with the text's written line breaks made real, or says there is no
// guardian, or opens empty; the recovery answer names its result.
TEST_F(NpcMenu, TheGuardianRecoveryQuotesItsPriceAndNamesTheResult) {
  // This local recording hides the fixture's member of the same name, and the scoped face makes
  // the handlers use it. Answers have to be played on this one.
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  struct Price {
    int result;
    std::string text;
    bool offersRecovery;
    bool confirms;
  };
  // Results 0, 1 and 4 all lead to an offer, 2 and 3 to the notice about the missing guardian, and
  // an unknown value such as 7 to an empty box without a confirm action. Only the offer has a
  // cancel action, which is how the checks below tell it from the notice.
  const Price prices[] = {
      {0, "Recover for 500?\nYour guardian returns", true, true},
      {1, "Recover for 500?\nYour guardian returns", true, true},
      {4, "Recover for 500?\nYour guardian returns", true, true},
      {2, "No guardian", false, true},
      {3, "No guardian", false, true},
      {7, "", false, false},
  };
  for (const Price& p : prices) {
    SCOPED_TRACE(p.result);
    // The boxes of the earlier cases stay in the list, so each case counts from its own starting
    // size.
    const std::size_t before = UIPopupManager::PreLoad().size();
    ASSERT_TRUE(menu.Invoke("call_smRecover", {}));
    ASSERT_TRUE(servants.cureAnswer);
    KVNF::sc_summoned_monster_cure_res price;
    price.set_result(p.result);
    price.set_cost(500);
    servants.cureAnswer(price);
    ASSERT_EQ(UIPopupManager::PreLoad().size(), before + 1);
    const PopupDataContext::Ptr box = UIPopupManager::PreLoad().back();
    EXPECT_EQ(box->mainContents, p.text);
    // The string row holds the line break as two written characters. Neither may be left in the
    // shown text.
    EXPECT_EQ(box->mainContents.find("\\n"), std::string::npos);
    EXPECT_TRUE(box->isModal);
    EXPECT_TRUE(box->hasCloseButton);
    EXPECT_EQ(static_cast<bool>(box->onPositiveAction), p.confirms);
    EXPECT_EQ(static_cast<bool>(box->onNegativeAction), p.offersRecovery);
    // The notice has a confirm action too, and pressing it must not send the recovery. With result
    // 7 there is no action at all, hence the check before the call.
    if (!p.offersRecovery) {
      const std::size_t asked = servants.Count("SendServantCure(2)");
      if (box->onPositiveAction) box->onPositiveAction();
      EXPECT_EQ(servants.Count("SendServantCure(2)"), asked) << "the confirm only closes";
    }
  }
  struct Result {
    int result;
    const char* text;
  };
  // The numbers mean something else here than in the price answer: 4 led to an offer there and
  // says that the gold is short here. Result 1 shows its key as text because it has no string row,
  // and an unknown 9 gives an empty text.
  const Result results[] = {{0, "Recovered"}, {1, "SUMMONED_MONSTER_CURE_RESULT_ERROR"}, {4, "Not enough gold"}, {9, ""}};
  for (const Result& r : results) {
    SCOPED_TRACE(r.result);
    const std::size_t before = UIPopupManager::PreLoad().size();
    ASSERT_TRUE(menu.Invoke("call_smRecover", {}));
    KVNF::sc_summoned_monster_cure_res price;
    // A price result of 0 is enough to get the offer. The cost is left at its default, as only the
    // step after the confirm matters here.
    price.set_result(0);
    servants.cureAnswer(price);
    ASSERT_TRUE(UIPopupManager::PreLoad().back()->onPositiveAction);
    UIPopupManager::PreLoad().back()->onPositiveAction();
    EXPECT_TRUE(servants.Has("SendServantCure(2)"));
    KVNF::sc_summoned_monster_cure_res cured;
    cured.set_result(r.result);
    servants.cureAnswer(cured);
    // Two more boxes than at the start of the case: the price offer and, after it, the result.
    ASSERT_EQ(UIPopupManager::PreLoad().size(), before + 2);
    const PopupDataContext::Ptr box = UIPopupManager::PreLoad().back();
    EXPECT_EQ(box->mainContents, r.text);
    EXPECT_TRUE(box->isModal);
    EXPECT_TRUE(box->hasCloseButton);
    // Unlike the empty price box, even the empty result box has a confirm action.
    EXPECT_TRUE(box->onPositiveAction);
  }
  UIPopupManager::Reset();
}

// The preset button: while presets are locked by level and at most one is
// stored, it names the level; else it makes room for a hidden inventory.
TEST_F(NpcMenu, ThePresetButtonNamesTheLevelWhileLockedAndElseMakesRoomForTheInventory) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE)});
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_NE(View(), nullptr);
  engine::SceneObject* main = View()->_npcContentPanel.Get();
  ASSERT_NE(main, nullptr);
  faces.actors.controlActorId = kStranger;
  // The inventory panel exists in every case below; the cases vary only whether it is shown.
  items.inventoryPanel = true;
  // The level comes from the preset content's condition value, 15, put in the place of {0} in the
  // string row.
  const std::string locked = "ShowLeftMessage(Presets open at level 15,0,0)";

  struct Case {
    const char* what;
    int presets;
    bool open;
    bool inventoryShown;
    bool message;
    bool mainHidden;
  };
  // The lock only matters with fewer than two stored presets: with 0 or 1 the message appears and
  // the menu stays, while with 2 the button works although the content is still locked. When open,
  // the menu makes room only if the inventory is not shown already.
  for (const Case& c : {Case{"locked, none stored", 0, false, false, true, false},
                        Case{"locked, one stored", 1, false, false, true, false},
                        Case{"locked, two stored", 2, false, false, false, true},
                        Case{"open", 0, true, false, false, true},
                        Case{"open, inventory shown", 0, true, true, false, false}}) {
    // An earlier case may have hidden the main part, and the recorded HUD calls pile up. Both are
    // put back so that each case shows its own effect.
    View()->SetActiveMainUI(true);
    faces.hud.calls.clear();
    items.numPresetItems = c.presets;
    items.inventoryPanelShown = c.inventoryShown;
    if (c.open) {
      // 4 is the key of the preset row in the contents table; having it in the set is what opens
      // that content.
      tutorials.openRowKeys.insert(4);
    } else {
      tutorials.openRowKeys.clear();
    }
    EXPECT_TRUE(menu.Invoke("call_preset", {})) << c.what;
    EXPECT_EQ(faces.hud.Has(locked), c.message) << c.what;
    EXPECT_EQ(!main->activeSelf(), c.mainHidden) << c.what;
  }
  EXPECT_EQ(items.Count("OpenInventory"), 0) << "it opens no panel itself";
}

// The roulette button seats the player at the NPC's table: the mode is
// entered for the NPC's guid.
TEST_F(NpcMenu, TheRouletteButtonEntersTheMiniGameModeAtTheNpcsTable) {
  RecordingMiniGames games;
  ScopedFace<MiniGamesFace> gamesFace{&games};
  // False means that no direct action was taken. The call is needed to make the elder the current
  // NPC, whose guid the mode is then entered with.
  ASSERT_FALSE(menu.ShowUI(kElder, false));
  EXPECT_TRUE(menu.Invoke("call_roulette", {}));
  EXPECT_TRUE(games.Has("EnterRouletteMode(npc-elder)"));
}

// The action buttons come from a pool made four at a time beside the
// template button; buttons handed back are taken again before more are made.
TEST_F(NpcMenu, ActionButtonsComeFromAPoolMadeFourAtATime) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE)});
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_NE(View(), nullptr);
  engine::Transform* panel = View()->_npcContentPanel->transform();
  // Only the direct children of the panel are looked at. The template is one of them, so it adds
  // to the child count even when it is idle.
  auto active = [panel] {
    int n = 0;
    for (int i = 0; i < panel->childCount(); ++i) n += panel->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(panel->childCount(), 5) << "four made ahead and the template";
  EXPECT_EQ(active(), 2);
  // Builds a menu without going through the action-menu table, so the number of buttons can be
  // chosen freely. Fields that are not named keep their defaults.
  auto menuOf = [](int buttons) {
    NPCInteractionMenuParam param;
    param.Clear();
    param.curActor = kElder;
    for (int i = 0; i < buttons; ++i) param.lstActionMenuBtnParam->push_back({.key = 77, .ability = "call_storage"});
    return param;
  };
  // The five children cover five of the six buttons; the sixth finds the pool empty and brings
  // four more, which makes 9.
  View()->SetData(menuOf(6));
  EXPECT_EQ(panel->childCount(), 9) << "an empty pool makes four more";
  EXPECT_EQ(active(), 6);
  View()->SetData(menuOf(3));
  EXPECT_EQ(panel->childCount(), 9) << "the buttons handed back serve again";
  EXPECT_EQ(active(), 3);
  // Nine buttons fit exactly into the nine children, so the template itself serves as a button as
  // well. If it were kept aside, the ninth would need another batch and the count would rise to
  // 13.
  View()->SetData(menuOf(9));
  EXPECT_EQ(panel->childCount(), 9);
  EXPECT_EQ(active(), 9);
}

// With no hook set, reaching an NPC that has an active quest opens the menu as a quest start: the
// view is there, but its buttons and quest list stay hidden behind the dialog. The menu and the
// dialog also end together, so stopping the dialog must hide the menu and clear the quest.
TEST_F(NpcMenu, AQuestStartShowsNoButtonsAndClosingTheMenuEndsTheDialogAndReportsIt) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE)});
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_TRUE(menu.IsShow());
  EXPECT_FALSE(View()->_npcContentPanel->activeSelf()) << "opened to start a quest";
  EXPECT_FALSE(View()->_questList->activeSelf());
  EXPECT_EQ(dialog.CurrentQuestId(), "m1");
  // This flag is static and not tied to one view, so it has to go back to false on closing;
  // otherwise the next menu would find a dialog marked as open.
  EXPECT_TRUE(UINPCInteractionMenu::IsOpenQuestDialog);
  dialog.StopQuestDialog();
  EXPECT_FALSE(menu.IsShow());
  EXPECT_TRUE(privateLand.Has("CloseGameMachineOwnerViews()")) << "a machine's owner view goes with the menu";
  EXPECT_EQ(dialog.CurrentQuestId(), "");
  EXPECT_FALSE(UINPCInteractionMenu::IsOpenQuestDialog);
  const auto pushes = Sent<KVNF::cs_ui_interaction_push>();
  // One message for the opening and one for the closing. A second hide reported along the way
  // would show up here as a third.
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[1]->event_type(), 1);
}

// Follows one locked button by two ways. Through the direct execution the lock is respected and
// only a message appears; calling the handler itself passes by the button and its lock, which lets
// the test see how the move value is split into the request.
TEST_F(NpcMenu, ALockedButtonRunsNothingAndTheMoveValueIsSentAsItsFields) {
  faces.actors.pickActors[kElder].interactionNpcType = 1;
  npcs.ShowNPCActionMenu(kElder);  // no quests: the menu with its buttons
  ASSERT_TRUE(menu.IsShow());
  // The row lists three abilities, but only the two with an icon and a label become buttons.
  ASSERT_EQ(menu.MenuParam().lstActionMenuBtnParam->size(), 2u);
  EXPECT_TRUE(menu.MenuParam().lstActionMenuBtnParam->at(0).isOpenContent) << "no content row: open";
  EXPECT_FALSE(menu.MenuParam().lstActionMenuBtnParam->at(1).isOpenContent);
  menu.DirectExcuteActionMenu("call_movetry", std::nullopt, ActionMenuBtnParam::kNoSeasonType, std::nullopt,
                              std::nullopt);
  EXPECT_EQ(faces.hud.Count("OpenTopMessage"), 1);
  EXPECT_TRUE(quests_test::SentMoveRequests(faces.connector).empty());
  // The handler finds the move value at position 2 of its parameters. The row's entries 3, null,
  // null, 2 and 1 give portal 3, an empty tag, an empty guid, move type 2 and a party move; the
  // word null stands for an empty text.
  menu.call_movetry({std::any(std::string()), std::any(0), std::any(menu.MenuParam().lstActionMenuBtnParam->at(1).moveAbilityValue),
                     std::any(std::string())});
  const auto moves = quests_test::SentMoveRequests(faces.connector);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].portalidx, 3);
  EXPECT_EQ(moves[0].tagid, "");
  EXPECT_EQ(moves[0].guid, "");
  EXPECT_EQ(moves[0].movetype, 2);
  EXPECT_TRUE(moves[0].partymove);
}

// An open button's service runs and the selection marker under the NPC
// goes; a locked one leaves the marker.
TEST_F(NpcMenu, AnOpenButtonsPressHidesTheSelectionMarkerALockedOneDoesNot) {
  faces.actors.pickActors[kElder].interactionNpcType = 1;
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_TRUE(menu.IsShow());
  // Opening the menu may already have used the camera, so its calls are dropped to count only what
  // the presses do.
  camera.calls.clear();
  // The locked button is pressed first, while the count must still be 0. After the open button has
  // been pressed, a wrong call by the locked one could not be told apart.
  menu.MenuParam().lstActionMenuBtnParam->at(1).ExcuteClickEvent(std::nullopt, ActionMenuBtnParam::kNoSeasonType,
                                                                 std::nullopt, std::nullopt);
  EXPECT_EQ(camera.Count("HideSelectCursor"), 0);
  menu.MenuParam().lstActionMenuBtnParam->at(0).ExcuteClickEvent(std::nullopt, ActionMenuBtnParam::kNoSeasonType,
                                                                 std::nullopt, std::nullopt);
  EXPECT_EQ(camera.Count("HideSelectCursor"), 1);
}

// Closing the menu gives the camera manager its updates back and turns the
// camera away from the NPC; while the play scene's camera manager is gone
// (the scene is torn down) the close neither reports nor moves the camera.
TEST_F(NpcMenu, ClosingTheMenuHandsTheCameraBackUnlessTheSceneIsGoing) {
  faces.actors.pickActors[kElder].interactionNpcType = 1;
  for (const bool sceneThere : {true, false}) {
    SCOPED_TRACE(sceneThere);
    // Each pass opens the menu again, so the reports of the pass before are dropped to keep the
    // expected counts at 2 and 1.
    faces.connector.sent.clear();
    npcs.ShowNPCActionMenu(kElder);
    ASSERT_TRUE(menu.IsShow());
    camera.calls.clear();
    // The camera is put into the NPC state after the opening, so that the closing has something to
    // turn away from; the manager's presence is then the one thing that differs between the
    // passes.
    camera.cameraState = InputCameraFace::CAMERA_MODE_NPC_INTERACTION;
    camera.cameraManager = sceneThere;
    menu.Hide();
    EXPECT_EQ(camera.Has("SetCameraUpdateEnable(true)"), sceneThere);
    EXPECT_EQ(camera.Count("SetContentSet"), sceneThere ? 1 : 0);
    if (sceneThere) {
      EXPECT_FALSE(std::any_cast<bool>(camera.contentSetParam1)) << "turned away from the NPC";
    }
    const auto pushes = Sent<KVNF::cs_ui_interaction_push>();
    // With the scene there, the opening and the closing are both reported. Without it only the
    // opening is, so the last message has type 0.
    ASSERT_EQ(pushes.size(), sceneThere ? 2u : 1u);
    EXPECT_EQ(pushes.back()->event_type(), sceneThere ? 1 : 0);
    // The manager is put back before the next frame, so neither that frame nor the teardown after
    // the last pass runs without it.
    camera.cameraManager = true;
    frames.Step();
  }
}

TEST_F(NpcMenu, AMoveValueOfFewerThanFiveFieldsAndAnUnknownAbilitySendNothing) {
  // Three fields instead of five: the value is dropped as a whole and no partly filled request
  // goes out.
  menu.call_movetry({std::any(std::string()), std::any(0), std::any(std::string("3,null,2")), std::any(std::string())});
  EXPECT_TRUE(quests_test::SentMoveRequests(faces.connector).empty());
  // False is kept for names outside the handler table. The maze ability gives true, because it is
  // in the table.
  EXPECT_FALSE(menu.Invoke("call_UI_unknown", {}));
  EXPECT_TRUE(menu.Invoke("call_UI_maze", {std::any(std::string("x"))}));
}

// The quest in question is shown from level 5 and needs level 20, so its entry is listed before it
// can be played. Pressing it gives a message and starts no dialog, and the list stays usable for
// the entry pressed next.
TEST_F(NpcMenu, ALevelLockedQuestSaysSoAndAnOpenQuestEntryPlaysItsDialog) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE), QuestRecords::Quest("lv", QuestStat::ACTIVE)});
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_EQ(Labels(View()->QuestEntries()), (std::vector<std::string>{"Later", "Main"}));
  camera.calls.clear();
  // Entry 0 is the lowest one, here the locked side quest; the main quest comes after it at index
  // 1.
  View()->QuestEntries()[0]->OnClick();
  EXPECT_EQ(faces.hud.Count("ShowLeftMessage"), 1);
  EXPECT_EQ(camera.Count("HideSelectCursor"), 1) << "the selection marker goes";
  View()->QuestEntries()[1]->OnClick();
  EXPECT_EQ(dialog.CurrentQuestId(), "m1");
  EXPECT_EQ(camera.Count("HideSelectCursor"), 2);
  // The list gives way only when a dialog really starts, which the press on the locked entry
  // before did not do.
  EXPECT_FALSE(View()->_questList->activeSelf());
}

// The entry of a quest that failed while the menu was open offers to give
// it up instead of playing its dialog; the give-up's confirm sends the
// cancel.
TEST_F(NpcMenu, AFailedQuestEntryOffersTheGiveUpPopup) {
  using UI::Common::PopupWindow::ContextPopupText;
  using UI::Common::PopupWindow::UIPopupWindow;
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE)});
  // Made the shared instance for this test and taken back at its end, since it belongs to the
  // fixture and does not outlive it.
  SingleInstance<QuestAutoQuest>::Set(&autoQuest);
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_NE(View(), nullptr);
  ASSERT_EQ(View()->QuestEntries().size(), 1u);
  // The state is changed after the list was built, so the entry was made for an active quest. The
  // press must therefore look at the quest's present state and not at the one it was listed with.
  manager.GetQuest("m1")->Setstatus(QuestStat::FAILED);  // it failed while the menu was open
  View()->QuestEntries()[0]->OnClick();
  UIPopupWindow* popup = UIPopupWindow::Get();
  ASSERT_NE(popup, nullptr) << "the give-up popup opens";
  const auto& contents = popup->Request()->Contents;
  ASSERT_FALSE(contents.empty());
  EXPECT_EQ(std::dynamic_pointer_cast<ContextPopupText>(contents[0])->Text, GameStringData::Find2("Quest_Fail_popup_02"));
  EXPECT_TRUE(View()->_questList->activeSelf()) << "no dialog plays for a failed quest";
  ASSERT_EQ(popup->Buttons().size(), 2u);
  // The second button is the confirm. It must send the cancel action for this very quest, and the
  // last message is read because others of the type may have gone before.
  popup->Buttons()[1].Get()->_button->onClick.Invoke();
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()->quest_id(), "m1");
  EXPECT_EQ(sent.back()->action(), static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_CANCEL));
  SingleInstance<QuestAutoQuest>::Forget();
}

// Shows that passing the notification check is not the same as being talked to: the stranger
// passes it from the start, but its menu opens only once it has interaction type 1. An actor
// without a row fails already at the check.
TEST_F(NpcMenu, ANpcWithOnlyAFreeTalkSaysItsLineAndOneWithNothingIsNotTalkedTo) {
  EXPECT_TRUE(npcs.CheckNPCNotiCondition(kStranger));
  npcs.ShowNPCActionMenu(kStranger);
  EXPECT_FALSE(menu.IsShow()) << "a plain NPC of interaction type 0 with nothing to offer";
  faces.actors.pickActors[kStranger].interactionNpcType = 1;
  npcs.ShowNPCActionMenu(kStranger);
  ASSERT_TRUE(menu.IsShow());
  ASSERT_NE(UINPCGameDialog::GetDefault(), nullptr);
  EXPECT_EQ(UINPCGameDialog::GetDefault()->parts._nickNameText->text(), "Stranger");
  // The line is typed out over time and the dialog is not updated by the frames here, so the test
  // feeds it each frame's length. Without that call the typing would never end.
  frames.StepUntil([this] {
    dialog.Update(static_cast<float>(frames.frameDelta()));
    return !dialog.IsTyping();
  });
  // The stranger's free talk number 9 selects the group of the same number, whose one entry,
  // talk_1, is also the key of the shown text.
  EXPECT_EQ(UINPCGameDialog::GetDefault()->parts.Text(), "Fine weather");
  dialog.StopQuestDialog();
  faces.actors.AddActor(600).info.gameActorDataKey = 9999;  // no actor row
  EXPECT_FALSE(npcs.CheckNPCNotiCondition(600));
  npcs.ShowNPCActionMenu(600);
  EXPECT_FALSE(menu.IsShow());
}

// Reaching an NPC that can be talked to ends the quest progress messages and the auto play; one that cannot leaves
// them.
TEST_F(NpcMenu, ReachingAnNpcToTalkToEndsTheProgressMessagesAndTheAutoPlay) {
  faces.tutorials.hasAIModeManager = true;
  faces.actors.AddActor(600).info.gameActorDataKey = 9999;  // no actor row
  // The actor that can't be talked to comes first. The recorded calls are not cleared, so in the
  // other order the calls caused by the elder would make these two checks fail.
  npcs.ShowNPCActionMenu(600);
  EXPECT_FALSE(faces.hud.Has("CloseQuestProgressMessages()"));
  EXPECT_FALSE(faces.tutorials.Has("SendAutoModeSetting(false)"));
  npcs.ShowNPCActionMenu(kElder);
  EXPECT_TRUE(faces.hud.Has("CloseQuestProgressMessages()"));
  EXPECT_TRUE(faces.tutorials.Has("SendAutoModeSetting(false)"));
}

// The waypoint uses the stranger's data key and so has a free talk of its own. Only its actor type
// keeps it from saying that line, which is why the type has to be looked at before the dialog is
// considered.
TEST_F(NpcMenu, AWaypointGoesToTheWaypointManagerAndNeverToTheDialog) {
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  MirelActorInfo& waypoint = faces.actors.AddActor(700).info;
  waypoint.gameActorDataKey = 5002;
  waypoint.actorTypeValue = 19;
  faces.actors.pickActors[700].interactionNpcType = 1;
  EXPECT_TRUE(npcs.CheckNPCNotiCondition(700));
  npcs.ShowNPCActionMenu(700);
  // The check before has passed even without a manager; the click is simply not handed on, and no
  // menu opens in its place.
  EXPECT_EQ(worldMap.Count("OnWaypointClick"), 0) << "no waypoint manager outside the play scene";
  worldMap.hasWaypointManager = true;
  npcs.ShowNPCActionMenu(700);
  EXPECT_TRUE(worldMap.Has("OnWaypointClick(700)"));
  EXPECT_FALSE(menu.IsShow());
  EXPECT_EQ(UINPCGameDialog::GetDefault(), nullptr);
}

// Opening the healer's menu asks the server by itself whether the debuff is on, with action 1 and
// the healer as owner. Until that is answered the button is shown but shut, so the cure can't be
// asked for on a guess.
TEST_F(NpcMenu, TheDeathPenaltyButtonWaitsForTheDebuffAnswerAndOpensOnlyWhileTheDebuffIsOn) {
  npcs.ShowNPCActionMenu(kHealer);
  ASSERT_TRUE(menu.IsShow());
  const auto queries = Sent<KVNF::cs_delete_debuff_passiveskill_by_npc_req>();
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(queries[0]->action(), 1);
  EXPECT_EQ(queries[0]->owner_npc_aid(), kHealer);
  UIActionMenuContent* cure = View()->DeathPenaltyButton();
  ASSERT_NE(cure, nullptr);
  EXPECT_FALSE(cure->IsInteractable());
  KVNF::sc_delete_debuff_passiveskill_by_npc_res answer;
  // The debuff is marked as on although the result is a failure, to show that the result is
  // checked first and the flag counts only with result 0.
  answer.set_result(1);
  answer.set_debuff_activated(true);
  View()->On_sc_delete_debuff_passiveskill_by_npc_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_FALSE(cure->IsInteractable()) << "a failed answer leaves it shut";
  answer.set_result(0);
  View()->On_sc_delete_debuff_passiveskill_by_npc_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_TRUE(cure->IsInteractable());
}

// While the tower's entrance wait runs, its button is shut and the line
// counts the wait down; at its end the line goes and the button opens.
TEST_F(NpcMenu, TheTowerEntryWaitsForItsEntranceLimitWhileTheLineCountsItDown) {
  // The wait is given in milliseconds, 65000 being 65 seconds, and is set before the menu opens so
  // that the opening already finds it running.
  MirelPlayer::SetDungeonPlayRemainTime(MirelPlayer::currentFloor, 65000);
  npcs.ShowNPCActionMenu(kKeeper);
  ASSERT_TRUE(menu.IsShow());
  UIActionMenuContent* tower = View()->GotoDungeonButton();
  ASSERT_NE(tower, nullptr);
  EXPECT_FALSE(tower->IsInteractable());
  ASSERT_TRUE(View()->_dungeonTimeLimit->activeSelf());
  frames.StepSeconds(1.5);
  const std::string line = View()->_dungeonTimeLimitText->text();
  // After 1.5 of the 65 seconds 63.5 are left, shown as 00:01:03 with the fraction cut off and not
  // rounded.
  EXPECT_NE(line.find("00:01:03"), std::string::npos) << line;
  // 1.5 and 64 seconds make 65.5, just past the end of the wait.
  frames.StepSeconds(64.0);
  EXPECT_FALSE(View()->_dungeonTimeLimit->activeSelf());
  EXPECT_TRUE(tower->IsInteractable());
}

// The tower entry's information box names the stone it takes in its item
// row; it has no close button and both its buttons only close it.
TEST_F(NpcMenu, TheTowerEntryBoxShowsTheStoneItTakes) {
  faces.ui.boxes.clear();
  EXPECT_TRUE(menu.Invoke("call_towerIn", {}));
  ASSERT_EQ(faces.ui.boxes.size(), 1u);
  const UIFrameworkFace::MessageBox& box = faces.ui.boxes.back();
  // The item is passed as an item record, so the box can draw its row from it: key 11, the tower
  // stone, once.
  ASSERT_EQ(box.items.size(), 1u);
  EXPECT_EQ(box.items[0]->item().key(), 11);
  EXPECT_EQ(box.items[0]->item().count(), 1);
  EXPECT_TRUE(box.modal);
  EXPECT_FALSE(box.closeButton);
  ASSERT_TRUE(box.onConfirm);
  ASSERT_TRUE(box.onCancel);
  // Both actions have to be present and both may be called, but neither sends anything: the count
  // of all messages, whatever their type, must stay the same.
  const std::size_t sent = faces.connector.sent.size();
  box.onConfirm();
  box.onCancel();
  EXPECT_EQ(faces.connector.sent.size(), sent);
}

// The counterpart of the waiting tower: with no time limit stored, the button is open from the
// start and the line is not shown.
TEST_F(NpcMenu, TheTowerEntryIsOpenWithoutAnEntranceWait) {
  npcs.ShowNPCActionMenu(kKeeper);
  ASSERT_TRUE(menu.IsShow());
  ASSERT_NE(View()->GotoDungeonButton(), nullptr);
  EXPECT_TRUE(View()->GotoDungeonButton()->IsInteractable());
  EXPECT_FALSE(View()->_dungeonTimeLimit->activeSelf());
}

// While the menu is shown the scene objects registered for NPC talk hide and
// the menu stops the d-pad; closing it ends both.
TEST_F(NpcMenu, TheShownMenuKeepsTheNpcTalkHidingOnAndStopsTheDpad) {
  Login({QuestRecords::Quest("m1", QuestStat::ACTIVE), QuestRecords::Quest("s1", QuestStat::ACTIVE),
         QuestRecords::Quest("b1", QuestStat::ACTIVE)});
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  npcs.ShowNPCActionMenu(kElder);
  ASSERT_TRUE(menu.IsShow());
  // Installed after the opening, so the calls made by the opening are not in it. It hides the
  // fixture's camera of the same name for the rest of the test.
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  engine::SceneObject* view = View()->sceneObject();
  // The view is switched off and on again to make it report to the new camera. This ties the
  // hiding to the view's active state, not just to the controller's show and hide.
  view->SetActive(false);
  EXPECT_TRUE(camera.Has("SetSceneObjectHideStatus(8,false)"));
  view->SetActive(true);
  EXPECT_TRUE(camera.Has("SetSceneObjectHideStatus(8,true)"));
  // Exactly one entry, the view itself. Were the view still listed from before, or added twice on
  // switching on, the d-pad could stay stopped after closing.
  ASSERT_EQ(camera.hideObjects.size(), 1u);
  EXPECT_EQ(camera.hideObjects[0], view);
  camera.calls.clear();
  menu.Hide();
  EXPECT_FALSE(menu.IsShow());
  EXPECT_TRUE(camera.Has("SetSceneObjectHideStatus(8,false)"));
  EXPECT_TRUE(camera.hideObjects.empty());
}

// What the server left on the NPC for the next talk runs once the camera has
// turned to the NPC, as a press of its button would, and is then cleared;
// an index beyond the row's buttons leaves the plain menu.
TEST_F(NpcMenu, APendingChoiceOnTheNpcRunsDirectlyAndIsClearedAfterwards) {
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  struct Case {
    std::int64_t npc;
    MirelPendingActionMenu pending;
    bool direct;
    int adInfo;       // the cure's advertisement query sent
    int topMessages;  // the locked button's message
  };
  // The healer's choice names its ability; the elder's gives only an index. Index 1 is the elder's
  // locked travel button, which yields the lock message just as a press would. Index 7 is beyond
  // the two buttons, so no direct action is chosen and the camera callback stays empty.
  const Case cases[] = {
      {kHealer, {.ability = "call_deathpenalty", .abilityValues = {}, .abilitySeasonType = 0, .index = 0}, true, 1, 0},
      {kElder, {.ability = "", .abilityValues = {}, .abilitySeasonType = 0, .index = 1}, true, 0, 1},
      {kElder, {.ability = "", .abilityValues = {}, .abilitySeasonType = 0, .index = 7}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npc);
    shop.calls.clear();
    faces.hud.calls.clear();
    faces.actors.resetActionMenus.clear();
    // Emptied so that finding it set afterwards proves that this case, and not the one before, is
    // waiting for the camera.
    camera.contentSetFinished = nullptr;
    faces.actors.pendingActionMenus[c.npc] = c.pending;
    menu.ShowUI(c.npc, false);
    ASSERT_EQ(static_cast<bool>(camera.contentSetFinished), c.direct);
    if (c.direct) {
      EXPECT_EQ(camera.contentSet, InputCameraFace::CONTENT_SET_KEY_NPC);
      // Before the camera has arrived the choice must still be on the NPC; it is cleared only
      // after its ability has run.
      EXPECT_TRUE(faces.actors.resetActionMenus.empty()) << "kept until it has run";
      // Plays the moment at which the camera has finished turning. The ability runs inside this
      // call.
      camera.contentSetFinished();
      EXPECT_EQ(faces.actors.resetActionMenus, std::vector<std::int64_t>{c.npc});
    } else {
      EXPECT_TRUE(faces.actors.resetActionMenus.empty());
      // A choice that didn't run is not cleared by the menu, so the test removes it.
      faces.actors.pendingActionMenus.erase(c.npc);
    }
    EXPECT_EQ(shop.Count("SendAdInfo(4)"), c.adInfo);
    EXPECT_EQ(faces.hud.Count("OpenTopMessage"), c.topMessages);
  }
}

// Arriving from an item source of the world map runs the source's service
// at once (the shop or recipe list the visit names, else the NPC's first
// ability) and drops the visit; while a forced tutorial plays the menu opens
// as usual and the visit waits.
TEST_F(NpcMenu, AnItemSourceVisitRunsItsServiceAtOnceAndIsDropped) {
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  dialog.hooks.showMenuUI = [this](std::optional<std::int64_t> actor, bool) { return menu.ShowUI(actor, false); };
  struct Case {
    const char* linkType;
    bool facingTheNpc;  // the camera is in the NPC interaction state already
    bool tutorial;
    int fusion;
    int inventory;
    bool dropped;
  };
  // The first two visits run the ability named by the visit, the fusion. The third ignores that
  // name and runs the merchant's own first ability, which opens the inventory. During the tutorial
  // neither runs, and the visit is still there afterwards.
  const Case cases[] = {
      {"visitKlass_make", true, false, 1, 0, true},
      {"visitKlass_shop", false, false, 1, 0, true},  // once the camera has turned to the NPC
      {"visitKlass_npc", true, false, 0, 1, true},
      {"visitKlass_make", true, true, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.linkType) + (c.facingTheNpc ? " facing" : " turning") + (c.tutorial ? " tutorial" : ""));
    crafting.calls.clear();
    items.calls.clear();
    faces.tutorials.isPlayingNormal = c.tutorial;
    // -1 puts the camera outside the NPC interaction state, so the service has to wait for the
    // turn instead of running at once.
    camera.cameraState = c.facingTheNpc ? InputCameraFace::CAMERA_MODE_NPC_INTERACTION : -1;
    worldMap.pendingVisit = WorldMapFace::ItemDropVisit{
        .linkType = c.linkType, .linkStr01 = "", .linkValue01 = 12, .linkStr02 = "call_UI_fusion", .linkValue02 = 0};
    npcs.ShowNPCActionMenu(kMerchant);
    // Leaves time for the camera turn in the second case; in the others it also shows that nothing
    // runs twice.
    frames.StepSeconds(0.5);
    EXPECT_EQ(crafting.Count("OpenFusion"), c.fusion);
    EXPECT_EQ(items.Count("OpenInventory"), c.inventory);
    EXPECT_EQ(!worldMap.pendingVisit, c.dropped);
    // The menu is closed and a frame is run so that the next case starts from a closed menu. The
    // visit is reset as well, because the tutorial case leaves it waiting.
    menu.Hide();
    frames.Step();
    worldMap.pendingVisit.reset();
  }
  faces.tutorials.isPlayingNormal = false;
}

// A pending row index runs that entry's button as a press would: the move
// button goes with the row's whole move value, whose entries are the fields
// of one address, not one per button.
TEST_F(NpcMenu, APendingRowIndexRunsItsButtonWithTheRowsWholeMoveValue) {
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  // The porter is not among the fixture's NPCs and is added here, with the data key that leads to
  // the row holding its move value.
  faces.actors.AddActor(kPorter).info.gameActorDataKey = 5006;
  // Index 1 picks the travel ability. Were the move value also picked by that index, the handler
  // would get just the word null, which has fewer than five fields, and would send nothing. The
  // request below therefore proves that the whole value went along.
  faces.actors.pendingActionMenus[kPorter] = {.ability = "", .abilityValues = {}, .abilitySeasonType = 0, .index = 1};
  menu.ShowUI(kPorter, false);
  ASSERT_TRUE(camera.contentSetFinished);
  camera.contentSetFinished();
  const auto moves = quests_test::SentMoveRequests(faces.connector);
  ASSERT_EQ(moves.size(), 1u);
  // The row's 4, null, null, 1 and 0 become portal 4, move type 1 and no party move, the last
  // field being 0 here where the elder's row has 1.
  EXPECT_EQ(moves[0].portalidx, 4);
  EXPECT_EQ(moves[0].movetype, 1);
  EXPECT_FALSE(moves[0].partymove);
  EXPECT_EQ(faces.actors.resetActionMenus, std::vector<std::int64_t>{kPorter});
}

}  // namespace
