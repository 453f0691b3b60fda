// A capsule's detail list: its tabs, the rows of each tab, the rows'
// actions, staying on screen and showing its marker again on closing.
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfo.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"

#include "engine/ui/TextBase.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "core/playfx/MirelIconCache.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfoItem.h"
#include "features/worldmap/headinfo/UIWorldmapIconHeadInfo.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Type = WorldmapIconType;
using Flag = WorldmapIconFlag;

// The id is also the actor's id, by which a member is matched to a spawned actor. The index is the
// number that the party row carries.
KVNF::PartyMember Member(std::int64_t id, const std::string& name, const std::string& guid, const std::string& cuid,
                         int index) {
  KVNF::PartyMember m;
  m.set_id(id);
  m.set_name(name);
  m.set_guid(guid);
  m.set_cuid(cuid);
  m.set_index(index);
  return m;
}

// Sets up one capsule, c1, with entries that must be listed and entries that must be left out, so
// that each test can tell from the row texts which rule was applied. The recorders stand in for
// the services and keep the calls the rows make.
class DetailHeadInfoTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The edge positions in the tests below are worked out from this size.
    engine::Screen::SetResolution(1920, 1080);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIWorldmapIconDetailHeadInfo");
    popup = UIWorldmapIconDetailHeadInfo::BuildTemplate(*root);
    engine::SceneObject* markerObject = engine::SceneObject::CreateWith<engine::RectTransform>("marker");
    marker = UIWorldmapIconHeadInfo::Build(*markerObject);
    markerObject->transform()->SetPosition({600, 500, 0});
    // Both quests are in c1, but q2 is given false and no text, so it must not make a row. Only q1
    // is marked, which is what lets its icon show.
    quests.capsuleQuests["c1"] = {{"q1", 1, true, "Find the key"}, {"q2", 2, false, ""}};
    quests.markedQuests = {{"q1", 1, false, "main", false}};
    // Bo stands in c9 and so is no row of c1. Stone is in c1 and is left out for another reason,
    // its actor type.
    parties.membersWithoutMe = {Member(11, "Ana", "g-ana", "c1", 1), Member(12, "Bo", "g-bo", "c9", 2),
                                Member(13, "Stone", "g-st", "c1", 3)};
    actors.controlActorId = 1;
    // The key 13 is Stone's member id; this is what makes that member a stone monster.
    actors.spawned[13].info.actorTypeValue = ActorsFace::STONE_MONSTER;
    // Ana is also in the party, with the same guid g-ana, and Di is in c2. That leaves Cy as the
    // one friend row of c1.
    chat.friendLocations = {{"g-ana", "c1", "Ana", 0, 0, {}, {}}, {"g-cy", "c1", "Cy", 0, 0, {}, {}}, {"g-di", "c2", "Di", 0, 0, {}, {}}};
    // An NPC in c1 itself, so its absence from the All tab can't be put down to another capsule.
    worldmap.areaNpcs = {{5, "npc-1", "c1", {}, {}}};
  }
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> out;
    for (const auto& row : popup->Rows()) out.push_back(row.descStr);
    return out;
  }

  RecordingStrings strings;
  RecordingQuests quests;
  RecordingGuildsParties parties;
  RecordingActors actors;
  RecordingChat chat;
  RecordingWorldMap worldmap;
  RecordingAssets assets;
  // Declared after the recorders they point to. Members are destroyed in reverse order, so each
  // slot lets go before its recorder is destroyed.
  ScopedFace<StringsFace> stringsFace{&strings};
  ScopedFace<QuestsFace> questsFace{&quests};
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  ScopedFace<ActorsFace> actorsFace{&actors};
  ScopedFace<ChatFace> chatFace{&chat};
  ScopedFace<WorldMapFace> worldmapFace{&worldmap};
  ScopedFace<AssetsFace> assetsFace{&assets};
  UIWorldmapIconDetailHeadInfo* popup = nullptr;
  UIWorldmapIconHeadInfo* marker = nullptr;
};

TEST_F(DetailHeadInfoTest, TheAllTabListsQuestsThenPartyThenFriendsAndNeverNPCs) {
  // 252 is 4 + 8 + 16 + 32 + 64 + 128, the bits from 4 to 128 that UpdateIcon tests for the
  // marker's slots. Even with all of them set, the popup makes four tabs.
  popup->Show("c1", static_cast<Flag>(252), marker, Flag::NONE);
  EXPECT_EQ(popup->TabTypes(), (std::vector<Flag>{Flag::ALL, Flag::PARTY, Flag::FRIEND, Flag::QUEST_ACTIVE}));
  EXPECT_EQ(popup->SelectedTab(), 0);
  // Only quests the store knows; the stone monster member is left out; a
  // friend in the party is a party row only.
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Find the key", "Ana", "Cy"}));
  EXPECT_EQ(popup->Rows()[0].iconType, Type::QUEST_ACTIVE);
  EXPECT_EQ(popup->Rows()[1].iconType, Type::PARTY);
  // This is Ana's index in the party, not her place in the list.
  EXPECT_EQ(popup->Rows()[1].partyNumber, 1);
  EXPECT_EQ(popup->Rows()[2].iconType, Type::FRIEND);
  EXPECT_FALSE(marker->sceneObject()->activeSelf()) << "the marker hides while its list is open";
}

TEST_F(DetailHeadInfoTest, TabsFollowTheMarkersFlagsAndEachListsItsOwnRows) {
  // Without the party flag there is no party tab, which moves the quest tab from index 3 to 2.
  popup->Show("c1", static_cast<Flag>(static_cast<int>(Flag::FRIEND) | static_cast<int>(Flag::QUEST_ACTIVE)), marker,
              Flag::QUEST_ACTIVE);
  EXPECT_EQ(popup->TabTypes(), (std::vector<Flag>{Flag::ALL, Flag::FRIEND, Flag::QUEST_ACTIVE}));
  EXPECT_EQ(popup->SelectedTab(), 2);
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Find the key"});
  const UICatagoryTab* tabs = popup->_iconCatagoryTab.Get();
  ASSERT_NE(tabs, nullptr);
  ASSERT_NE(tabs->TabItem(0), nullptr);
  const engine::TextBase* all = tabs->TabItem(0)->CaptionLabel();
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->text(), "ALL");
  EXPECT_TRUE(all->sceneObject()->activeInHierarchy()) << "the first tab is named";
  // The touch area pops open from a fifth of its size.
  EXPECT_FLOAT_EQ(popup->_touchAreaTransform->localScale().x, UIWorldmapIconDetailHeadInfo::kTouchAreaStartScale);
  // Ten frames are enough for a pop of 0.07 seconds to finish, so the scale must be exactly 1
  // again.
  frames.Step(10);
  EXPECT_FLOAT_EQ(popup->_touchAreaTransform->localScale().x, 1.0f);
  popup->OnChangeCatagoryTab(1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Cy"}));
  // The selected tab again changes nothing.
  chat.friendLocations.clear();
  // The friends were emptied just before, so Cy can still be listed only if the second choice of
  // tab 1 didn't fill the rows again.
  popup->OnChangeCatagoryTab(1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Cy"}));
}

TEST_F(DetailHeadInfoTest, TheSelectFlagsPickTheLastTabTheyNameElseAll) {
  const auto flags = [](std::initializer_list<Flag> list) {
    int v = 0;
    for (Flag f : list) v |= static_cast<int>(f);
    return static_cast<Flag>(v);
  };
  // Gives the tabs ALL, PARTY and QUEST_ACTIVE at indexes 0, 1 and 2, the indexes that the cases
  // refer to.
  const Flag partyQuest = flags({Flag::PARTY, Flag::QUEST_ACTIVE});
  struct Case {
    Flag select;
    int tab;
  };
  // FRIEND has no tab here and falls back to 0. Party and quest together name tabs 1 and 2, and
  // the later one wins. The last case follows one that chose tab 2, so it also shows that a new
  // Show doesn't keep the earlier choice.
  for (const Case& c : {Case{Flag::FRIEND, 0}, Case{Flag::PARTY, 1}, Case{partyQuest, 2}, Case{Flag::NONE, 0}}) {
    popup->Show("c1", partyQuest, marker, c.select);
    EXPECT_EQ(popup->SelectedTab(), c.tab) << static_cast<int>(c.select);
  }
}

TEST_F(DetailHeadInfoTest, APopupPastAnEdgeIsPulledTenPixelsInside) {
  const float half = 250.0f;  // half the popup's width
  // Centred at 1900, the right edge would be at 2150. It is pulled back to 1910, which puts the
  // centre at 1660.
  popup->SetPosition({1900, 500, 0});
  EXPECT_FLOAT_EQ(popup->sceneObject()->transform()->position().x, 1920 - 10 - half);
  popup->SetPosition({100, 100, 0});
  EXPECT_FLOAT_EQ(popup->sceneObject()->transform()->position().x, 10 + half);
  // 210 is half the popup's height: centred at 100 it would reach down to -110, so the centre
  // moves up to 220.
  EXPECT_FLOAT_EQ(popup->sceneObject()->transform()->position().y, 10 + 210);
  // In the middle of the screen the popup spans 710 to 1210 and 330 to 750, clear of each margin,
  // so the position must stay untouched.
  popup->SetPosition({960, 540, 0});
  EXPECT_EQ(popup->sceneObject()->transform()->position(), engine::Vector3(960, 540, 0));
}

TEST_F(DetailHeadInfoTest, RowsRunTheirActionsAndClosingShowsTheMarkerAgain) {
  popup->Show("c1", Flag::ALL, marker, Flag::NONE);
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("row");
  UIWorldmapIconDetailHeadInfoItem* row = UIWorldmapIconDetailHeadInfoItem::Build(*cell);

  // Row 0 is the quest q1. It can be played automatically but has no profile, so only the control
  // button shows.
  popup->DetailListUpdateItem(0, row);
  EXPECT_FALSE(row->_infoBtn->sceneObject()->activeSelf());
  EXPECT_TRUE(row->_controlBtn->sceneObject()->activeSelf());
  EXPECT_TRUE(row->_uiQuestIcon->sceneObject()->activeSelf());
  EXPECT_EQ(row->_uiQuestIcon->QuestIds(), std::vector<std::string>{"q1"});
  // Calls the handler directly: the buttons get their listeners in Start, and this test steps no
  // frame.
  row->OnClickControl();
  EXPECT_TRUE(quests.Has("SetAutoQuest(q1)"));

  // The same item is bound again from a quest to the friend Cy, so the checks also prove that the
  // quest's icon and button don't stay behind.
  popup->DetailListUpdateItem(2, row);
  EXPECT_TRUE(row->_infoBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(row->_controlBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(row->_uiQuestIcon->sceneObject()->activeSelf());
  // The path is noted when the load is asked for, so this check doesn't depend on a sprite being
  // delivered.
  EXPECT_EQ(row->IconImagePath(), UIWorldmapIconDetailHeadInfo::GetIconPath(Type::FRIEND));
  row->OnClickInfo();
  EXPECT_TRUE(chat.Has("ShowUserInfoPopup(g-cy,Cy)"));

  popup->Hide();
  // Show had switched the marker off, and Hide has to switch it on again, or the capsule would be
  // left without its marker.
  EXPECT_TRUE(marker->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->IsShow());
}

// A row's shown button takes a press at its centre: the quest marker, the
// icon and the caption beside or over it let it through.
TEST_F(DetailHeadInfoTest, ARowsShownButtonTakesItsPress) {
  using engine::testing::UiTestScene;
  // Finding what takes a press needs an event system, and the row has to lie under a canvas; the
  // other tests call the handlers and do without both.
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  popup->Show("c1", Flag::ALL, marker, Flag::NONE);
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("row", screen->transform());
  UIWorldmapIconDetailHeadInfoItem* row = UIWorldmapIconDetailHeadInfoItem::Build(*cell);
  frames.Step();
  // Row 0 is a quest (its control button), row 2 a friend (its info button).
  popup->DetailListUpdateItem(0, row);
  engine::SceneObject* control = row->_controlBtn->sceneObject();
  ASSERT_TRUE(control->activeInHierarchy());
  // The caption was built after the buttons and covers the same rectangle, so this fails if the
  // caption takes touches itself.
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(control), control) << "the quest's button";
  popup->DetailListUpdateItem(2, row);
  engine::SceneObject* info = row->_infoBtn->sceneObject();
  ASSERT_TRUE(info->activeInHierarchy());
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(info), info) << "the friend's button";
}

// A popup closed while its touch area still pops open takes the pop with it.
TEST_F(DetailHeadInfoTest, ClosingThePopupStopsItsTouchAreaPop) {
  popup->Show("c1", Flag::FRIEND, marker, Flag::FRIEND);
  engine::RectTransform* area = popup->_touchAreaTransform.Get();
  ASSERT_NE(area, nullptr);
  // Checked before closing, because the last check would also pass if no tween had ever started.
  ASSERT_TRUE(engine::Tween::IsTweening(area));
  popup->Hide();
  EXPECT_FALSE(engine::Tween::IsTweening(area));
}

// The marker's backdrop takes the colour of its quest's tab: main, board
// and repeat alike, every other tab alike.
TEST_F(DetailHeadInfoTest, AQuestIconsBackdropTakesItsQuestTabsColour) {
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("holder");
  UIQuestIcon* icon = UIQuestIcon::Build("icon", holder->transform(), {40, 40});
  engine::Image* backdrop = icon->activeObject->GetComponent<engine::Image>();
  ASSERT_NE(backdrop, nullptr);
  // Each pair is a tab and the tab whose colour it must share, so repeat is compared with board
  // and event with sub.
  const std::pair<const char*, const char*> tabs[] = {
      {"main", "main"}, {"board", "board"}, {"repeat", "board"}, {"sub", "sub"}, {"event", "sub"}};
  for (const auto& [tab, colourOf] : tabs) {
    icon->SetQuestType(tab);
    EXPECT_EQ(backdrop->color(), MirelIconCache::GetQuestTypeColor(colourOf, 2)) << tab;
  }
}

TEST_F(DetailHeadInfoTest, AQuestIconHidesWhenNoneOfItsQuestsIsMarked) {
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("holder");
  UIQuestIcon* icon = UIQuestIcon::Build("icon", holder->transform(), {40, 40});
  // q9 isn't among the marked quests yet, so the icon has nothing to show.
  icon->SetQuestID("q9", true);
  icon->ApplyStatus();
  EXPECT_FALSE(icon->sceneObject()->activeSelf());
  // Appended after q1, so q1 stays first in the quests' order. Both of its booleans are true where
  // q1's are false, which is why the image switched off for q1 is on for q9.
  quests.markedQuests.push_back({"q9", 4, true, "repeat", true});
  icon->SetQuestID("q1", false);
  icon->ApplyStatus();
  // The first marked quest in the quests' order shows.
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  EXPECT_EQ(icon->QuestTypeColor(), UIQuestIcon::kColorMain);
  EXPECT_FALSE(icon->compatableImg->activeSelf());
  icon->SetQuestID("q9", true);
  icon->ApplyStatus();
  EXPECT_EQ(icon->QuestTypeColor(), UIQuestIcon::kColorBoardRepeat);
  EXPECT_TRUE(icon->compatableImg->activeSelf());
  EXPECT_TRUE(icon->activeParticle->activeSelf());
}

}  // namespace
