/*
 * Drives the emoticon picker through its public calls, from opening and tab changes to cell taps
 * and bookmarks, and checks what reaches the recorders for chat, HUD and combat. The fixture loads
 * small tables, registers the templates and makes a player actor, then each test opens the picker
 * and steps frames until its list exists. Cells are reached by row key through the tutorial
 * lookup, so a key resolves only while its own tab is current. Preferences, the control actor and
 * the tap clock outlive a single test, which is why set-up and tear-down both reset them.
 */
#include "features/chat/emoticon/UIEmoticonPanel.h"

#include <gtest/gtest.h>

#include "actor/MirelControlActor.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "features/chat/emoticon/UIEmoticonItem.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

// These numbers serve three uses that must agree: the tab index, the type part of a bookmark key
// and the index into lstItemContext.
constexpr int kEmoticon = 0, kMotion = 1;

// The picker over three emoticon rows (keys 10, 11, 12), two motion rows
// (20, 21) and sixteen effect rows, with the player's own actor.
class EmoticonPanel : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // Stored bookmarks are cleared before a panel can open, since a leftover key would add entries
    // to the lists that the tests compare exactly.
    ClearPrefs();
    // The raw string ends with a comma after row 21 and EffectRows starts without one, so the
    // joined text stays one valid JSON array of 21 rows.
    tables
        .Add("GameEmotionData", R"([
          {"key": 10, "emotionTab": "emoticon", "iconImage": "emo_a", "eff_socket01": "null", "eff_res01": "null"},
          {"key": 11, "emotionTab": "emoticon", "iconImage": "emo_b", "eff_socket01": "null", "eff_res01": "null"},
          {"key": 12, "emotionTab": "emoticon", "iconImage": "emo_c", "eff_socket01": "null", "eff_res01": "null"},
          {"key": 20, "emotionTab": "motion", "iconImage": "mo_a", "eff_socket01": "null", "eff_res01": "null"},
          {"key": 21, "emotionTab": "motion", "iconImage": "mo_b", "eff_socket01": "null", "eff_res01": "null"},          )" + EffectRows() + "]")
        .Open({}, true);
    AddTemplate(std::string(UIEmoticonPanel::kTemplatePath) + ".template", UIEmoticonPanel::kBuilder,
                UIEmoticonPanel::BuildTemplate);
    AddContentsTopbarTemplate();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    chat.checkInstantiation = true;
    selfObject = engine::SceneObject::Create("Self");
    self = selfObject->AddComponent<MirelControlActor>();
    MirelControlActor::SetControlActor(self);
    MirelPlayer::instanceId = 7;
    // The tap clock is static and a negative value means no motion has been tapped, so a time left
    // by an earlier test could block the first tap here.
    UIEmoticonItem::onClickTick = -1.0f;
  }
  void TearDown() override {
    // Hiding closes the view, but the panel is gone only after a frame, so one step follows while
    // the actor and the recorders still exist.
    if (UIEmoticonPanel* panel = UIEmoticonPanel::Get()) panel->Hide();
    frames.Step();
    // The static control actor is cleared before its object is destroyed, so it is not left
    // pointing at a dead component.
    MirelControlActor::SetControlActor(nullptr);
    engine::SceneObject::Destroy(selfObject);
    MirelPlayer::instanceId = -1;
    UIEmoticonItem::onClickTick = -1.0f;
    ClearPrefs();
    WidgetsTestBed::TearDown();
  }
  // Sixteen effect rows, keys 30 to 45.
  static std::string EffectRows() {
    std::string rows;
    // The separator goes before each row except key 30. Keys 30 to 45 give list positions 0 to 15,
    // one more than the bookmark limit of 15.
    for (int key = 30; key < 46; ++key)
      rows += (key > 30 ? ", " : "") + std::string(R"({"key": )") + std::to_string(key) +
              R"(, "emotionTab": "effect", "iconImage": "ef", "eff_socket01": "null", "eff_res01": "null"})";
    return rows;
  }
  static void ClearPrefs() {
    // Twenty positions for each of the three types cover the sixteen effect rows and also motion
    // position 5, which one test stores beyond the end of its list.
    for (int type = 0; type < 3; ++type)
      for (int i = 0; i < 20; ++i) engine::Prefs::Instance().DeleteKey(UIEmoticonPanel::BookmarkKey(type, i));
    engine::Prefs::Instance().DeleteKey(UIEmoticonPanel::sort_playpref_str);
  }
  UIEmoticonPanel* Open() {
    UIEmoticonPanel* panel = UIEmoticonPanel::OpenAndGet();
    // The list is filled after the first frame, so TargetItem would still return null without
    // these steps.
    frames.Step(2);
    return panel;
  }
  // The picker cell that shows the row key, found through the tutorial lookup.
  UIEmoticonItem* Cell(UIEmoticonPanel& panel, int key) {
    engine::SceneObject* button = panel.TargetItem(std::any(key));
    // The lookup returns the action button, whose direct parent is the cell. A button nested
    // deeper in the template would make this return null.
    return button ? button->transform()->parent()->sceneObject()->GetComponent<UIEmoticonItem>() : nullptr;
  }
  static std::vector<int> Keys(const std::vector<UIEmoticonItemContext>& contexts) {
    std::vector<int> keys;
    for (const auto& c : contexts) keys.push_back(c.key);
    return keys;
  }
  // Counts 30 frames to the second and rounds to the nearest frame: 0.4 s gives 12 + 0.5, cut to
  // 12 steps.
  void Wait(float seconds) { frames.Step(static_cast<int>(seconds * 30.0f + 0.5f)); }

  // Each recorder is declared before the face that takes its address. Members are destroyed in
  // reverse order, so the face ends while its recorder is still alive; keep the pairs in this
  // order.
  tablebuilder::FixtureTables tables;
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  // Created in SetUp and destroyed in TearDown; self is a component on this object and must not be
  // used after it.
  engine::SceneObject* selfObject = nullptr;
  MirelControlActor* self = nullptr;
};

TEST_F(EmoticonPanel, ListsEachTypeInRowOrderAndFillsTheFirstTab) {
  UIEmoticonPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsShow()) << "opening the view shows the picker";
  EXPECT_EQ(panel->Id(), "emotion");
  EXPECT_EQ(Keys(panel->ItemContext().lstItemContext[kEmoticon]), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(Keys(panel->ItemContext().lstItemContext[kMotion]), (std::vector<int>{20, 21}));
  // Effect rows are loaded into their own list although no test switches to a tab for them;
  // bookmarks can still refer to them.
  EXPECT_EQ(panel->ItemContext().lstItemContext[2].size(), 16u);
  ASSERT_TRUE(panel->IsMakeList());
  EXPECT_EQ(panel->CurSettingTab(), UIEmoticonItemType::Emoticon0);
  EXPECT_EQ(panel->List()->GetItemTotalCount(), 3);
  EXPECT_NE(Cell(*panel, 11), nullptr);
  EXPECT_EQ(panel->TargetItem(std::any(20)), nullptr);  // a motion, not in this tab
  // The lookup needs an int inside the std::any, so text that spells a listed key finds nothing.
  EXPECT_EQ(panel->TargetItem(std::any(std::string("11"))), nullptr);
  panel->OnValueChangedSettingTab(kMotion);
  EXPECT_EQ(panel->List()->GetItemTotalCount(), 2);
  EXPECT_NE(Cell(*panel, 21), nullptr);
  UIEmoticonItemContext context{.catagory = UIEmoticonItemType::Motion, .targetCharID = 0, .key = 21, .sizeLevel = 3};
  // The expected text has no colon after "value", and the 3 comes from sizeLevel.
  EXPECT_EQ(context.ToString(), "key:21, value3");
}

TEST_F(EmoticonPanel, ShowingMovesTheHudAsideAndHidingMovesItBack) {
  UIEmoticonPanel* panel = Open();
  // Open has already shown the picker, so this checks that a further Show leaves it shown.
  panel->Show();
  EXPECT_TRUE(panel->IsShow());
  EXPECT_TRUE(combat.Has("SetChatOffset(true)"));
  EXPECT_TRUE(hud.Has("SetCharacterInfoChatOffset(true)"));
  EXPECT_TRUE(hud.Has("SetHUDLayoutGroupShown(false)"));
  // As a sub-layer panel it closes the same way with the contents top bar.
  ISubLayerUIContents* sub = panel;
  EXPECT_TRUE(sub->IsShow());
  // Called through the interface, this reaches the panel's own override, so the HUD offsets must
  // come back exactly as with a direct Hide.
  sub->Hide();
  EXPECT_TRUE(combat.Has("SetChatOffset(false)"));
  EXPECT_TRUE(hud.Has("SetCharacterInfoChatOffset(false)"));
  EXPECT_TRUE(hud.Has("SetHUDLayoutGroupShown(true)"));
  frames.Step();
  EXPECT_EQ(UIEmoticonPanel::Get(), nullptr);  // hiding closes the view
}

TEST_F(EmoticonPanel, TheContentsTopBarsHideClosesTheShownPicker) {
  // The bar is made before the picker opens, because the picker joins the bar's sub-layer panels
  // while it is enabled.
  MakeContentsTopbar();
  UIEmoticonPanel* panel = Open();
  panel->Show();
  UIContentsTopbar::Hide(true, false);
  EXPECT_TRUE(hud.Has("SetHUDLayoutGroupShown(true)")) << "hidden as by its own close";
  frames.Step();
  EXPECT_EQ(UIEmoticonPanel::Get(), nullptr);
}

TEST_F(EmoticonPanel, AnEmoticonTapSendsAnEmotionLine) {
  UIEmoticonPanel* panel = Open();
  camera.selectCursorActorID = 55;
  UIEmoticonItem* cell = Cell(*panel, 11);
  ASSERT_NE(cell, nullptr);
  cell->OnClickEmoticonItem();
  // The recorded arguments include type 0 for an emoticon, row key 11 and the actor selected by
  // the cursor, 55.
  EXPECT_EQ(chat.calls, (std::vector<std::string>{"SendChattingMessage(4,0,11,0,55,)"}));
  EXPECT_LT(UIEmoticonItem::onClickTick, 0.0f);  // emoticons do not set the tap clock
  cell->OnClickEmoticonItem();
  // The second tap follows with no frame between and is still sent, as an emoticon starts no
  // waiting time.
  EXPECT_EQ(chat.Count("SendChattingMessage"), 2);
}

TEST_F(EmoticonPanel, AMotionStopsThePlayerAndGatesTapsForATime) {
  UIEmoticonPanel* panel = Open();
  panel->OnValueChangedSettingTab(kMotion);
  UIEmoticonItem* motion = Cell(*panel, 20);
  ASSERT_NE(motion, nullptr);
  motion->OnClickEmoticonItem();
  EXPECT_EQ(chat.calls, (std::vector<std::string>{"SendChattingMessage(4,1,20,0,0,)"}));
  EXPECT_TRUE(camera.Has("HideMoveCursor()"));
  EXPECT_GE(UIEmoticonItem::onClickTick, 0.0f);
  motion->OnClickEmoticonItem();  // within 0.3 s of the motion
  // Changing the tab does not lift the gate, because the tap clock is shared by the cells and not
  // held by one of them.
  panel->OnValueChangedSettingTab(kEmoticon);
  Cell(*panel, 10)->OnClickEmoticonItem();  // emoticons are gated by the motion too
  EXPECT_EQ(chat.Count("SendChattingMessage"), 1);
  // Twelve frames at 30 to the second make 0.4 s, past the 0.3 s gate; nine frames would land
  // right on its edge.
  Wait(0.4f);
  Cell(*panel, 10)->OnClickEmoticonItem();
  EXPECT_EQ(chat.Count("SendChattingMessage"), 2);
}

TEST_F(EmoticonPanel, AMotionWhileThePlayerCannotActFailsWithAMessage) {
  struct Case {
    const char* what;
    bool dpad, reserve;
  };
  for (const Case& c : {Case{"d-pad", true, false}, Case{"reserved skill", false, true}}) {
    SCOPED_TRACE(c.what);
    UIEmoticonPanel* panel = Open();
    panel->OnValueChangedSettingTab(kMotion);
    // Both flags are written in each pass, so the d-pad state of the first case cannot cause the
    // failure expected in the second.
    camera.onDpad = c.dpad;
    combat.slotClickStateReserve = c.reserve;
    // Opening the picker records HUD calls too, and the exact comparison below needs the list to
    // hold just those made by the tap.
    hud.calls.clear();
    Cell(*panel, 21)->OnClickEmoticonItem();
    EXPECT_EQ(chat.Count("SendChattingMessage"), 0);
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"OpenTopMessageByKey(systemMsg_emotion_Fail)"}));
    EXPECT_LT(UIEmoticonItem::onClickTick, 0.0f);
  }
}

TEST_F(EmoticonPanel, NoTapWithoutThePlayersActor) {
  UIEmoticonPanel* panel = Open();
  // The actor goes away after the list is filled, so the cell is still found and it is the tap
  // itself that must refuse.
  MirelControlActor::SetControlActor(nullptr);
  Cell(*panel, 10)->OnClickEmoticonItem();
  EXPECT_EQ(chat.Count("SendChattingMessage"), 0);
}

TEST_F(EmoticonPanel, BookmarksComeFromThePreferencesInTheStoredOrder) {
  engine::Prefs& prefs = engine::Prefs::Instance();
  // The keys are written out of order and before opening, so the expected order must come from the
  // panel's own sorting and not from the order of writing.
  prefs.SetInt(UIEmoticonPanel::BookmarkKey(kEmoticon, 2), 2);  // above 0 counts as set
  prefs.SetInt(UIEmoticonPanel::BookmarkKey(kEmoticon, 0), 1);
  prefs.SetInt(UIEmoticonPanel::BookmarkKey(kEmoticon, 1), 0);
  prefs.SetInt(UIEmoticonPanel::BookmarkKey(kMotion, 1), 1);
  prefs.SetInt(UIEmoticonPanel::BookmarkKey(kMotion, 5), 1);  // beyond the motion list
  prefs.SetInt(UIEmoticonPanel::sort_playpref_str, 1);
  UIEmoticonPanel* panel = Open();
  // With the sort value at 1 the motion comes first, then the emoticons by position. Emoticon 1 is
  // left out for its stored 0, and motion 5 because that list has just positions 0 and 1.
  EXPECT_EQ(panel->BookmarkData(), (std::vector<EmoticonBookmarkData>{{1, UIEmoticonItemType::Motion},
                                                                      {0, UIEmoticonItemType::Emoticon0},
                                                                      {2, UIEmoticonItemType::Emoticon0}}));
  // Positions turn into row keys through each type's list: motion 1 is 21, emoticon 0 is 10 and
  // emoticon 2 is 12.
  EXPECT_EQ(Keys(panel->ItemContext().lstBookmarkItemContext), (std::vector<int>{21, 10, 12}));
  EXPECT_TRUE(panel->IsBookmarkItemPlayerPrefs(kEmoticon, 2));
  EXPECT_FALSE(panel->IsBookmarkItemPlayerPrefs(kEmoticon, 1));
  EXPECT_FALSE(panel->IsBookmarkItemPlayerPrefs(kMotion, 0));  // absent key
}

TEST_F(EmoticonPanel, SettingAndClearingABookmarkKeepsPreferencesAndListsInStep) {
  UIEmoticonPanel* panel = Open();
  // The argument is a position in the current tab, not a row key: 2 stands for key 12 and 1 for
  // key 11.
  panel->SetBookmarkItemPlayerPrefs(2, true);
  panel->SetBookmarkItemPlayerPrefs(2, true);  // no second entry
  panel->SetBookmarkItemPlayerPrefs(1, true);
  EXPECT_EQ(engine::Prefs::Instance().GetInt(UIEmoticonPanel::BookmarkKey(kEmoticon, 2)), 1);
  EXPECT_EQ(Keys(panel->ItemContext().lstBookmarkItemContext), (std::vector<int>{12, 11}));
  // The removed item's own context goes, although its row key is not its position.
  panel->SetBookmarkItemPlayerPrefs(2, false);
  // The default of -1 tells a stored 0 from a missing key, so this proves that clearing writes 0
  // and does not delete the entry.
  EXPECT_EQ(engine::Prefs::Instance().GetInt(UIEmoticonPanel::BookmarkKey(kEmoticon, 2), -1), 0);
  EXPECT_EQ(Keys(panel->ItemContext().lstBookmarkItemContext), (std::vector<int>{11}));
  EXPECT_EQ(panel->BookmarkData(), (std::vector<EmoticonBookmarkData>{{1, UIEmoticonItemType::Emoticon0}}));
}

TEST_F(EmoticonPanel, TheBookmarkToggleSpringsBackAtFifteen) {
  // Fifteen stored bookmarks of effect items, which have no tab of their own.
  for (int i = 0; i < 15; ++i) engine::Prefs::Instance().SetInt(UIEmoticonPanel::BookmarkKey(2, i), 1);
  UIEmoticonPanel* panel = Open();
  EXPECT_EQ(panel->BookmarkData().size(), 15u);
  EXPECT_FALSE(panel->IsBookmarkEnable());
  UIEmoticonItem* cell = Cell(*panel, 10);
  ASSERT_NE(cell, nullptr);
  // The cell is filled again with both flags on so that its bookmark toggle is shown; the checks
  // below need it active.
  cell->SetData(cell->Index(), cell->Context(), true, true);
  engine::Toggle* toggle = cell->bookmarkToggle.Get();
  ASSERT_TRUE(toggle && toggle->sceneObject()->activeSelf());
  EXPECT_FALSE(toggle->isOn());
  // Switching on is refused at the limit, so the toggle reads off again at once, with no
  // preference written and no entry added.
  toggle->SetIsOn(true);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(panel->IsBookmarkItemPlayerPrefs(kEmoticon, 0));
  EXPECT_EQ(panel->BookmarkData().size(), 15u);
}

}  // namespace

TEST_F(EmoticonPanel, TutorialsAskThePanelForARowsCellOnlyOnceTheListIsFilled) {
  // Opens directly, not through Open, whose two frames would already fill the list and hide the
  // early null result.
  UIEmoticonPanel* panel = UIEmoticonPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  ITutorialItem& tutorialItem = *panel;
  EXPECT_EQ(tutorialItem.TargetItem(std::any(11)), nullptr) << "the list is made after the first frame";
  frames.Step(2);
  engine::SceneObject* button = tutorialItem.TargetItem(std::any(11));
  ASSERT_NE(button, nullptr);
  UIEmoticonItem* cell = button->transform()->parent()->sceneObject()->GetComponent<UIEmoticonItem>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->ActionButton()->sceneObject(), button);
  EXPECT_EQ(cell->Context().key, 11);
  EXPECT_EQ(tutorialItem.TargetItem(std::any(99)), nullptr) << "no such row";
  // An empty std::any holds no int, so it ends like a key of the wrong type.
  EXPECT_EQ(tutorialItem.TargetItem(std::any()), nullptr);
}

// A step that names a picker cell by its place finds the cell showing that
// place now.
TEST_F(EmoticonPanel, ATutorialStepFindsAPickerCellByItsPlace) {
  UIEmoticonPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  UIEmoticonItem* cell = Cell(*panel, 11);
  ASSERT_NE(cell, nullptr);
  const int place = std::get<int>(cell->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, ""));
  ASSERT_GE(place, 0);
  // The cell reports its place from 0 while FindTarget counts from 1, hence the added one: place 0
  // is target 1.
  EXPECT_EQ(widgetsTutorials.FindTarget(UIEmoticonItem::kTutorialTag, place + 1), cell->ActionButton()->sceneObject());
  // The same rule from the other side: target 1 must lead to the cell that reports place 0.
  engine::SceneObject* first = widgetsTutorials.FindTarget(UIEmoticonItem::kTutorialTag, 1);
  ASSERT_NE(first, nullptr);
  UIEmoticonItem* firstCell = first->transform()->parent()->sceneObject()->GetComponent<UIEmoticonItem>();
  ASSERT_NE(firstCell, nullptr);
  EXPECT_EQ(std::get<int>(firstCell->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "")), 0);
}
