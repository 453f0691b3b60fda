// The guild views around the window: the recommendation list and its join
// buttons, the settings popup, the level and buff view with its skill rows,
// the attendance rewards popup and the ordeal tower box.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "features/guilds/MirelGuilds.h"
#include "features/guilds/ui/GuildDynamicMenuItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/guilds/ui/GuildJoinButton.h"
#include "features/guilds/ui/UIGuildAttendanceRewardItem.h"
#include "features/guilds/ui/UIGuildAttendanceRewardPopup.h"
#include "features/guilds/ui/UIGuildBuffInfoSubPanel.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanelAllianceInfoItem.h"
#include "features/guilds/ui/UIGuildLevelDotListItem.h"
#include "features/guilds/ui/UIGuildLevelListItem.h"
#include "features/guilds/ui/UIGuildListItem.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "features/guilds/ui/UIGuildRecommendListSubPanel.h"
#include "features/guilds/ui/UIGuildRewardItem.h"
#include "features/guilds/ui/UIGuildRwdPopup.h"
#include "features/guilds/ui/UIGuildSettingPopup.h"
#include "features/guilds/ui/UIGuildSkillListItem.h"
#include "features/guilds/ui/UIGuildSkillListSlotItem.h"
#include "services/testing/RecordingAssets.h"
#include "engine/testing/UiTestScene.h"
#include "features/guilds/ui/testing/GuildUiTestBed.h"
#include "engine/ui/RecyclingListView.h"
#include "net/connector/records/quest.pb.h"
#include "data/rows/GameGuildLevelData.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"
#include "services/StringsFace.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "util/CompositeFormat.h"

namespace {

using Sub = UIGuildManagementPanel::UIGuildSubPanelType;
using J = Define::Guild::UIGuildJoinButtonType;

// Adds two shortcuts to the test bed: the recommendation panel of an open window, and a server
// reply that carries a list of guilds.
class GuildViews : public GuildUiTestBed {
 protected:
  // Null when the window has no recommendation panel, or when that panel lacks the component.
  UIGuildRecommendListSubPanel* List(UIGuildManagementPanel* w) {
    engine::SceneObject* o = w->SubPanel(Sub::RecommendList);
    return o ? o->GetComponent<UIGuildRecommendListSubPanel>() : nullptr;
  }
  // Plays the server: the reply holds copies of the guilds in the order given, and an empty list
  // makes a reply that found nothing.
  void AnswerList(GuildActionType action, const std::vector<KVNF::Guild>& guilds) {
    Answer(action, [&](KVNF::sc_guild_action_res& r) {
      for (const KVNF::Guild& g : guilds) *r.add_guild_list() = g;
    });
  }
};

// The notice and introduction strip: a drag past a quarter page turns it,
// the indicator follows and the listener hears the change; the indicators
// take no touch, and a removed last page leaves the strip on one that is.
TEST_F(GuildViews, TheGuildTextStripTurnsPagesByDragAndItsIndicatorsFollow) {
  // The host is a root of its own and not part of the bed's canvas, so the test destroys it at the
  // end. The drag is handed to the pager directly and needs no input system.
  engine::SceneObject* host = engine::SceneObject::CreateWith<engine::RectTransform>("Host");
  GuildDynamicMenuItem* strip = GuildDynamicMenuItem::Build(host->transform());
  strip->Add(0, "Notice", "meet at noon");
  strip->Add(1, "Intro", "we fish");
  Step();
  int changes = 0;
  // Set after both pages are in, so that the count covers the drag and nothing before it.
  strip->SetChangedMenuListener([&changes] { ++changes; });
  ASSERT_EQ(strip->CurrentPage(), 0);
  ASSERT_NE(strip->Indicator(1), nullptr);
  EXPECT_TRUE(strip->Indicator(0)->isOn());
  EXPECT_FALSE(strip->Indicator(1)->interactable());
  UIScrollSnapPager* pager = strip->scrollSnap.Get();
  ASSERT_NE(pager, nullptr);
  engine::PointerEventData drag;
  pager->OnBeginDrag(drag);
  // A drag of 0.4 x 560 = 224 to the left, more than the quarter page of 140 that is needed to
  // turn the strip.
  drag.delta = {-GuildDynamicMenuItem::kPageWidth * 0.4f, 0.0f};
  pager->OnDrag(drag);
  pager->OnEndDrag(drag);
  EXPECT_EQ(strip->CurrentPage(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(strip->Indicator(1)->isOn());
  EXPECT_FALSE(strip->Indicator(0)->isOn());
  EXPECT_EQ(strip->Page(1).second, "we fish");
  // Page 1 is in view when it is removed, so Layout has to turn the strip back to page 0; one
  // indicator goes with the page, which leaves none at index 1.
  strip->Remove(1);
  EXPECT_EQ(strip->GetScrollSnapNumberOfPanel(), 1);
  EXPECT_EQ(strip->CurrentPage(), 0);
  EXPECT_EQ(strip->Indicator(1), nullptr);
  engine::Object::DestroyImmediate(host);
}

// One guild of each kind: 7 takes applications, 8 is closed, 9 is full with 30 of 30 members and
// 10 belongs to another dimension. Only the closed one is dropped from the recommendations; the
// full and the far one stay listed although they cannot be joined.
TEST_F(GuildViews, TheRecommendationsLeaveClosedGuildsOutAndTheSearchShowsThem) {
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildRecommendListSubPanel* list = List(w);
  ASSERT_NE(list, nullptr);
  KVNF::Guild closed = Guild(8, "Closed");
  closed.set_open(false);
  KVNF::Guild full = Guild(9, "Full", 30, 30);
  KVNF::Guild far = Guild(10, "Far");
  far.set_dimension(kDimension + 1);
  AnswerList(GuildActionType::Recommend, {Guild(7, "Bears"), closed, full, far});
  ASSERT_EQ(list->Guilds().size(), 3u);
  ASSERT_NE(LastSent(GuildActionType::GetRemainingTime), nullptr);
  // The waiting times are asked for in a single request, with one id for each of the three guilds
  // kept.
  EXPECT_EQ(LastSent(GuildActionType::GetRemainingTime)->guild_ids_size(), 3);
  // Nothing has been applied for yet, out of a limit of three guilds.
  EXPECT_EQ(list->acCountLabelText->text(), "0/3");
  ASSERT_EQ(list->Rows().size(), 3u);
  // The rows keep the order of the reply. A full guild and one of another dimension get the same
  // button type, and it takes GuildJoinButton's explanation to tell the two apart.
  EXPECT_EQ(list->Rows()[0]->GetData().JoinButtonType, J::Request);
  EXPECT_EQ(list->Rows()[1]->GetData().JoinButtonType, J::Unfeasible);
  EXPECT_EQ(list->Rows()[2]->GetData().JoinButtonType, J::Unfeasible);

  list->acSearchGuildInputField->SetTextWithoutNotify("");
  list->OnClickedGuildSearchButton();
  EXPECT_EQ(ui.boxes.size(), 1u);  // an empty name never reaches the server
  list->acSearchGuildInputField->SetTextWithoutNotify("Clo");
  list->OnClickedGuildSearchButton();
  ASSERT_NE(LastSent(GuildActionType::GuildSearch), nullptr);
  AnswerList(GuildActionType::GuildSearch, {closed});
  ASSERT_EQ(list->Rows().size(), 1u);
  EXPECT_EQ(list->Rows()[0]->GetData().JoinButtonType, J::NotOpened);
  // A search without a result must also clear the row of the search before, or the closed guild
  // would still be listed under the message that nothing was found.
  AnswerList(GuildActionType::GuildSearch, {});
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(guild_name_err_msg_00)"));
  EXPECT_TRUE(list->Rows().empty());
}

// Every listed guild gets a row as the list scrolls, not only those that
// fit on the first page.
TEST_F(GuildViews, EveryListedGuildIsReachedByScrolling) {
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildRecommendListSubPanel* list = List(w);
  ASSERT_NE(list, nullptr);
  std::vector<KVNF::Guild> guilds;
  // The names G0 to G24 carry the index, so a row's name tells which element it is bound to.
  for (int i = 0; i < 25; ++i) guilds.push_back(Guild(100 + i, "G" + std::to_string(i)));
  AnswerList(GuildActionType::Recommend, guilds);
  Step(2);
  std::vector<UIGuildListItem*> rows = list->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), guilds.size()) << "only the rows in view are made";
  EXPECT_EQ(rows.front()->GetData().Name, "G0");
  // Index 24 is the last of the 25 elements. The frames after the jump let the list bind the rows
  // that have come into view.
  list->_uiGuildListScrollView->ListView()->MovePanelToItemIndex(24);
  Step(2);
  // Looked for among all the rows in view, because the place where the last guild lands depends on
  // the height of the view.
  bool sawLast = false;
  for (UIGuildListItem* row : list->Rows()) sawLast = sawLast || row->GetData().Name == "G24";
  EXPECT_TRUE(sawLast);
}

// Follows an application from the click to the pending state: the row's button opens the request
// popup, its positive button sends Join with the guild's id and the typed text, and after the
// answers the manager counts guild 7 as waiting.
TEST_F(GuildViews, AnApplicationOpensTheRequestPopupAndAPendingOneOffersCancel) {
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildRecommendListSubPanel* list = List(w);
  AnswerList(GuildActionType::Recommend, {Guild(7, "Bears")});
  Click(list->Rows()[0]->acJoinButton.Get());
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurPopupType(), UIGuildCommonPopup::GuildPopupType::Request);
  popup->acLargeGuildReqFieldname->SetTextWithoutNotify("let me in");
  Click(popup->acLargePositiveButton.Get());
  const KVNF::cs_guild_action_req* join = LastSent(GuildActionType::Join);
  ASSERT_NE(join, nullptr);
  EXPECT_EQ(join->guild_id(), 7);
  EXPECT_EQ(join->guild_intro_msg(), "let me in");
  // Grade 0 is Wait, so the player is entered as an applicant of guild 7 and not as a member.
  Joined(7, "Bears", 0);
  Answer(GuildActionType::Join);
  Answer(GuildActionType::SearchJoinList);
  Answer(GuildActionType::Enter);
  // Guild 7 is now both full and closed, and the offer is still Cancel: a pending application is
  // considered before either obstacle, since otherwise the player could not take it back.
  KVNF::Guild fullClosed = Guild(7, "Bears", 30, 30);
  fullClosed.set_open(false);
  EXPECT_EQ(UIGuildRecommendListSubPanel::JoinTypeOf(fullClosed, kDimension, {}, Manager().IsWattingGuild(7)), J::Cancel);
}

// Three applications with the waiting grade already fill the limit of three, so waiting guilds
// count like joined ones. The client refuses by itself: the player gets a top message and no Join
// request leaves.
TEST_F(GuildViews, ApplyingAtTheLimitIsRefusedHere) {
  Joined(1, "A", 0);
  Joined(2, "B", 0);
  Joined(3, "C", 0);
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault();
  popup->SetGuildData(UIGuildListItemData::From(Guild(7, "Bears")));
  popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::Request);
  popup->Show();
  Click(popup->acLargePositiveButton.Get());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(guild_joing_err_msg_00)"));
  EXPECT_EQ(LastSent(GuildActionType::Join), nullptr);
}

// The wait before a new application, from the kept answer of an action:
// whole minutes, rounded down, and nothing under a second.
TEST_F(GuildViews, TheRemainingWaitIsToldInWholeMinutes) {
  struct Case {
    std::int64_t remained;
    bool told;
  };
  // Both 59999 and 1000 ms come out as 0 minutes, so a wait that is told can read zero; 999 lies
  // just under the threshold and 0 is no wait at all.
  const Case cases[] = {{59999, true}, {1000, true}, {999, false}, {0, false}};
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    Answer(GuildActionType::Join, [&](KVNF::sc_guild_action_res& r) {
      r.add_remained_time()->set_remained_msec(c.remained);
    });
    // Cleared after the answer, so that only a message raised by the call below is counted and not
    // one that the answer itself may have caused.
    hud.topTexts.clear();
    // The popup is given only the action's number and reads the wait from the kept reply of that
    // action, which is why the answer has to come first.
    popup->OnEventRemainingTime(static_cast<int>(GuildActionType::Join));
    if (c.told) {
      ASSERT_EQ(hud.topTexts.size(), 1u) << c.remained;
      EXPECT_EQ(hud.topTexts[0],
                CompositeFormat::Format(StringsFace::Text("guild_joing_err_msg_12"), {std::int64_t{0}}));
    } else {
      EXPECT_TRUE(hud.topTexts.empty()) << c.remained;
    }
  }
  // 185000 / 60000 is 3 in whole minutes; the 5000 ms left over are dropped.
  Answer(GuildActionType::Join, [](KVNF::sc_guild_action_res& r) { r.add_remained_time()->set_remained_msec(185000); });
  hud.topTexts.clear();
  popup->OnEventRemainingTime(static_cast<int>(GuildActionType::Join));
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_EQ(hud.topTexts[0], CompositeFormat::Format(StringsFace::Text("guild_joing_err_msg_12"), {std::int64_t{3}}));
  // A reply without waiting times replaces the kept one and empties its list, so the 185000 ms of
  // the reply before must not be told again.
  Answer(GuildActionType::Join);
  hud.topTexts.clear();
  popup->OnEventRemainingTime(static_cast<int>(GuildActionType::Join));
  EXPECT_TRUE(hud.topTexts.empty()) << "no remaining time in the answer";
}

TEST_F(GuildViews, TheJoinExplanationSaysWhyNot) {
  // With 30 of 30 members the guild is full in each case below, so each of the first three cases
  // also proves that its reason is reported ahead of the full guild. The last case, with 999 ms,
  // is too short to count as a wait and falls through to it.
  UIGuildListItemData g = UIGuildListItemData::From(Guild(7, "Bears", 30, 30));
  struct Case {
    bool open;
    int dimension;
    std::int64_t remained;
    const char* key;
  };
  const Case cases[] = {{false, kDimension, 0, "guild_joing_err_msg_14"},
                        {true, kDimension + 1, 0, "guild_joing_err_msg_13"},
                        {true, kDimension, 59999, "guild_joing_err_msg_12"},
                        {true, kDimension, 999, "guild_joing_err_msg_11"}};
  for (const Case& c : cases) {
    g.IsOpen = c.open;
    // Starts at -1, so that the 0 expected for 59999 ms can only have been written by the call.
    std::int64_t minutes = -1;
    EXPECT_EQ(GuildJoinButton::ExplanationKey(g, c.dimension, c.remained, &minutes), c.key);
    if (c.remained == 59999) {
      EXPECT_EQ(minutes, 0);
    }
  }
  // With 29 of 30 there is room, and as nothing else stands in the way the key is empty. A caller
  // that does not want the minutes may pass null.
  g.CurMemberCount = 29;
  EXPECT_EQ(GuildJoinButton::ExplanationKey(g, kDimension, 999, nullptr), "");
}

// A real tap on the language drop-down opens its list.
TEST_F(GuildViews, ATapOnTheSettingsLanguageOpensItsList) {
  UIGuildSettingPopup* popup = UIGuildSettingPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  popup->Show(true, true, "en", {});
  Step();
  engine::Dropdown* language = popup->languageDropdown.Get();
  // The tap goes through the input at the drop-down's centre and not straight to the component, so
  // something lying over it would make the test fail.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(language->sceneObject())));
  EXPECT_TRUE(language->isExpanded());
}

TEST_F(GuildViews, TheSettingsPopupSendsTheChosenSettingsAndLanguage) {
  // Reset before the new tables are made: a plain assignment would build the new set while the old
  // one still exists.
  tables.reset();
  tables = std::make_unique<tablebuilder::FixtureTables>();
  // Each language is a case of its own: eng and jpn are active and have a language row, kor has
  // neither, and xxx is active but has no row. That leaves en and ja, in the order of the table.
  tables->Add("GameLanguageAppData", R"([{"key": "eng", "name_option": "opt_eng", "active": true},
                                          {"key": "kor", "name_option": "opt_kor", "active": false},
                                          {"key": "xxx", "name_option": "opt_xxx", "active": true},
                                          {"key": "jpn", "name_option": "opt_jpn", "active": true}])")
      .Add("GameLanguageData", R"([{"tag": "en", "app": "eng", "contentlanguage": "en"},
                                   {"tag": "ja", "app": "jpn", "contentlanguage": "ja"}])")
      .Open({}, true);
  UIGuildSettingPopup* popup = UIGuildSettingPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  int changed = 0;
  popup->Show(true, true, "ja", [&] { ++changed; });
  // The active language without a language row is left out, so that names
  // and codes stay paired.
  EXPECT_EQ(popup->LanguageCodes(), (std::vector<std::string>{"en", "ja"}));
  EXPECT_EQ(popup->LanguageNames().size(), 2u);
  // The popup was shown with ja, the second of the two codes, hence index 1.
  EXPECT_EQ(popup->languageDropdown->value(), 1);
  // In both pairs toggle 0 stands for yes and toggle 1 for no. The popup was shown with both
  // settings true, so the request has to carry false twice.
  popup->openToggles[1]->SetIsOn(true);
  popup->joinToggles[1]->SetIsOn(true);
  Click(popup->confirmButton.Get());
  const KVNF::cs_guild_action_req* open = LastSent(GuildActionType::Open);
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(open->open());
  EXPECT_FALSE(open->join_type());
  // The language goes out as the only text value of the same Open request that carries the two
  // settings.
  ASSERT_EQ(open->value_str_size(), 1);
  EXPECT_EQ(open->value_str(0), "ja");
  // The callback hears a reply with a non-zero result too, so it must not take being called for a
  // success.
  Answer(GuildActionType::Open, {}, 0x2000B);
  EXPECT_EQ(changed, 1);
  popup->Hide();
  Answer(GuildActionType::Open);
  EXPECT_EQ(changed, 1);  // a hidden popup's callback is gone
  // A later show shows its own values; a toggle clicks only as it turns on.
  popup->Show(false, true, "en", {});
  // All three values differ from those chosen before the popup was hidden: not open puts toggle 1
  // on, the join type true puts toggle 0 on, and en is index 0.
  EXPECT_TRUE(popup->openToggles[1]->isOn());
  EXPECT_TRUE(popup->joinToggles[0]->isOn());
  EXPECT_EQ(popup->languageDropdown->value(), 0);
  // Cleared after the show, so that the single click expected below comes from the player's change
  // alone.
  platform.played.clear();
  // Turning toggle 0 on turns toggle 1 off, which makes two changes for one action. Only the one
  // turning on sounds, so the click is heard once.
  popup->openToggles[0]->SetIsOn(true);
  EXPECT_FALSE(popup->openToggles[1]->isOn());
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
}

TEST_F(GuildViews, TheBuffViewShowsOneColumnPerLevelAndItsProgress) {
  // Grade 3 is the captain, which is why the skill row further down reports a guild master.
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(2);
  engine::SceneObject* o = w->SubPanel(Sub::GuildBuffList);
  ASSERT_NE(o, nullptr);
  auto* view = o->GetComponent<UIGuildBuffInfoSubPanel>();
  KVNF::Guild g = Guild(5001, "Wolves");
  g.set_guild_level(2);
  g.set_guild_exp(200);
  Answer(GuildActionType::GetGuildInfo, [&](KVNF::sc_guild_action_res& r) { *r.add_guild_list() = g; });
  EXPECT_EQ(view->guildExpText->text(), "Exp 50%");
  // Three levels make two steps along the bar. At level 2 one step is done and half of the next,
  // so 1.5 / 2 = 0.75; the last level fills the bar.
  EXPECT_FLOAT_EQ(UIGuildBuffInfoSubPanel::BarValue(2, 200, 3), 0.75f);
  EXPECT_FLOAT_EQ(UIGuildBuffInfoSubPanel::BarValue(3, 300, 3), 1.0f);
  ASSERT_NE(LastSent(GuildActionType::SeaechSkillList), nullptr);
  // The guild's own data has arrived, but the skill list stays hidden until its reply is in as
  // well.
  EXPECT_FALSE(view->IsSkillListShown());
  Answer(GuildActionType::SeaechSkillList, [](KVNF::sc_guild_action_res& r) {
    // A single record for a guild table of three levels: the columns follow the table, so there
    // are still three, and the second one has neither activity nor a chosen slot.
    KVNF::GuildBenefit* b = r.add_benefit_list();
    b->set_guild_level(2);
    b->set_select_value(2);
    b->set_active(true);
  });
  EXPECT_TRUE(view->IsSkillListShown());
  ASSERT_EQ(view->ColumnCount(), 3);
  EXPECT_TRUE(view->LevelItem(0)->IsActiveShown());
  EXPECT_FALSE(view->LevelItem(1)->IsActiveShown());  // past the guild's groups: inactive
  // Chosen values count from 1 with 0 for no choice, while slots count from 0 with -1 for none, so
  // value 2 is slot 1.
  EXPECT_EQ(view->SkillItem(0)->SelectedSlot(), 1);
  EXPECT_TRUE(view->SkillItem(0)->IsGuildMaster());
  EXPECT_EQ(view->SkillItem(1)->SelectedSlot(), -1);
}

// The buff view over a guild table of 20 levels (level n from 100 x (n - 1)
// experience), wider than the view.
class GuildBuffViews : public GuildViews {
 protected:
  void SetUp() override {
    // The bed is set up first and its tables are replaced afterwards; in the other order the bed
    // could put its own tables in place of these.
    GuildViews::SetUp();
    std::string rows;
    // Level 1 starts at 0, level 2 at 100 and level 20 at 1900. The comma is put before each row
    // but the first, which keeps the array valid JSON.
    for (int level = 1; level <= kLevels; ++level) {
      rows += (level > 1 ? ", " : "") + std::string(R"({"level": )") + std::to_string(level) +
              R"(, "nextLevelExp": )" + std::to_string(100 * (level - 1)) + "}";
    }
    tables.reset();
    tables = std::make_unique<tablebuilder::FixtureTables>();
    tables->Add("GameSystemValueData", R"([{"id": 2, "keyString": "guild_joing_max", "value": 3}])")
        .Add("GameGuildLevelData", "[" + rows + "]")
        .Open();
    // Read after the new tables are open, so that the level data holds these 20 rows.
    GameGuildLevelData::ReadAll();
  }
  // Returns the view and hands out the window by reference, because the tests also compare the
  // window's title. The result is null when the window has no buff panel.
  UIGuildBuffInfoSubPanel* OpenBuffView(UIGuildManagementPanel*& window) {
    window = OpenWindow();
    window->SelectTab(2);
    engine::SceneObject* o = window->SubPanel(Sub::GuildBuffList);
    return o ? o->GetComponent<UIGuildBuffInfoSubPanel>() : nullptr;
  }
  // The id in the reply decides whose view it becomes: with the player's guild the title stays,
  // with another one the window is titled after that guild.
  void AnswerGuild(std::int64_t id, const std::string& name, int level, std::int64_t exp) {
    KVNF::Guild g = Guild(id, name);
    g.set_guild_level(level);
    g.set_guild_exp(exp);
    Answer(GuildActionType::GetGuildInfo, [&](KVNF::sc_guild_action_res& r) { *r.add_guild_list() = g; });
  }
  void AnswerOneActiveSkill() {
    Answer(GuildActionType::SeaechSkillList, [](KVNF::sc_guild_action_res& r) {
      KVNF::GuildBenefit* b = r.add_benefit_list();
      b->set_guild_level(1);
      b->set_active(true);
    });
  }
  static constexpr int kLevels = 20;
};

TEST_F(GuildBuffViews, TheBarAndItsTextFollowTheLevelOverTheWidenedBar) {
  struct Case {
    int level;
    std::int64_t exp;
    const char* text;
    float fraction;  // of the bar's part under the columns
  };
  // At 1900 level 20, the last, has just begun: the text says 0% and the bar is full. At level 1,
  // 50 of 100 is half of the first of 19 steps. At level 10, 900 is where the level begins, so
  // nine whole steps are done and the text says 0%.
  const Case cases[] = {
      {20, 1900, "Exp 0%", 1.0f},
      {1, 50, "Exp 50%", 0.5f / (kLevels - 1)},
      {10, 900, "Exp 0%", 9.0f / (kLevels - 1)},
  };
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = nullptr;
  UIGuildBuffInfoSubPanel* view = OpenBuffView(w);
  ASSERT_NE(view, nullptr);
  // Widened to the columns, less the room at the list's end.
  const float width = UIGuildBuffInfoSubPanel::kColumnWidth * kLevels - 275;
  EXPECT_FLOAT_EQ(view->guildExpSliderRect->sizeDelta().x, width);
  // The slider's value runs over the whole widened bar, while the last 228 of its width do not
  // count as progress. A full fraction therefore ends at base and not at 1, and the expected
  // values are scaled by it.
  const float base = 1 - 228 / width;
  EXPECT_FLOAT_EQ(UIGuildBuffInfoSubPanel::BarBase(width), base);
  const std::string ownTitle = w->Title();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    AnswerGuild(5001, "Wolves", c.level, c.exp);
    EXPECT_EQ(view->guildExpText->text(), c.text);
    EXPECT_NEAR(view->guildExpSlider->value(), base * c.fraction, 1e-5);
  }
  EXPECT_EQ(w->Title(), ownTitle);  // the own guild: the title stays
}

TEST_F(GuildBuffViews, TheLevelRowsDotsAndBarFollowTheSkillListOnlyWhileItMoves) {
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = nullptr;
  UIGuildBuffInfoSubPanel* view = OpenBuffView(w);
  ASSERT_NE(view, nullptr);
  const std::string ownTitle = w->Title();
  AnswerGuild(7001, "Ravens", 3, 250);
  EXPECT_NE(w->Title(), ownTitle);  // another guild's view is titled after it
  EXPECT_EQ(w->Title(), CompositeFormat::Format(StringsFace::Text("guild_info_look"), {std::string("Ravens")}));
  // Handed to the manager directly, so that the test can look at the view before the frame ends;
  // the Step further down then brings the list up.
  KVNF::sc_guild_action_res skillReply;
  skillReply.set_action(static_cast<int>(GuildActionType::SeaechSkillList));
  KVNF::GuildBenefit* benefit = skillReply.add_benefit_list();
  benefit->set_guild_level(1);
  benefit->set_active(true);
  Manager().On_sc_guild_action_res(AGENTTYPE::FIELD, 0, skillReply);
  EXPECT_FALSE(view->IsSkillListShown()) << "the list shows at the end of the frame";
  Step();
  ASSERT_TRUE(view->IsSkillListShown());
  EXPECT_EQ(view->ColumnCount(), kLevels);
  ASSERT_NE(view->LevelItem(1), nullptr);
  // One active record lights column 0 and its dot, while column 1 stays dark although the table
  // gives it a column. What is lit follows the reply and not the number of columns.
  EXPECT_TRUE(view->LevelItem(0)->IsActiveShown());
  EXPECT_FALSE(view->LevelItem(1)->IsActiveShown());
  EXPECT_TRUE(view->DotItem(0)->_levelActiveDot->activeSelf());
  EXPECT_FALSE(view->DotItem(1)->_levelActiveDot->activeSelf());
  // Columns count from 0 and levels from 1, so column 1 reads 2.
  EXPECT_EQ(view->LevelItem(1)->_skillLevelText->text(), "2");

  engine::ScrollRect* skills = view->guildSkillListScrollRect.Get();
  skills->SetHorizontalNormalizedPosition(0.5f);
  // The followers copy the position only while this list is moving, so it needs a speed as well as
  // a place; with the position alone they would stay at the start.
  skills->SetVelocity({-5, 0});
  Step(2);  // the followers re-bind their cells as they take the position
  // Read back after the frames, because the velocity may have carried the list on from 0.5; the
  // followers are compared with where it really is.
  const float x = skills->horizontalNormalizedPosition();
  EXPECT_GT(x, 0.4f);
  EXPECT_NEAR(view->guildLevelListScrollRect->horizontalNormalizedPosition(), x, 1e-4);
  EXPECT_NEAR(view->guildLevelDotListScrollRect->horizontalNormalizedPosition(), x, 1e-4);
  // The bar takes the content's offset itself and not its share of the way: it is 275 narrower
  // than the columns, so an equal share would shift it by a different distance and out of line
  // with them.
  EXPECT_FLOAT_EQ(view->guildExpSliderRect->anchoredPosition().x, skills->content()->anchoredPosition().x);
  EXPECT_LT(view->guildExpSliderRect->anchoredPosition().x, 0.0f);
  // The columns in view now show their own levels.
  UIGuildLevelListItem* far = view->LevelItem(kLevels / 2);
  ASSERT_NE(far, nullptr);
  // Column 20 / 2 = 10 belongs to level 11. A cell that had been scrolled without being bound
  // again would still show the number of its old column.
  EXPECT_EQ(far->_skillLevelText->text(), std::to_string(kLevels / 2 + 1));

  // The speed is taken away before the jump to 0, so the jump is made by a still list and the
  // level list has to remain at x.
  skills->StopMovement();
  skills->SetHorizontalNormalizedPosition(0.0f);
  Step();
  EXPECT_NEAR(view->guildLevelListScrollRect->horizontalNormalizedPosition(), x, 1e-4);  // a still list leads nothing
}

// The acquisition sound once the row's level is first acquired; the effect
// when a new choice is in force, never for the same choice, a cleared one
// or one out of force.
TEST_F(GuildViews, ASkillRowSoundsItsAcquisitionAndEachNewChoice) {
  const std::string acquire = "event:/se2d/ui/guild_acquire";
  const std::string effect = "event:/se2d/ui/guild_grow_effect";
  UIGuildSkillListItem* row = UIGuildSkillListItem::Build(canvas->transform());
  Step();
  // Index 0 is first bound without a record, so that the record given next counts as newly
  // acquired. The sounds are cleared afterwards to leave this preparation out.
  row->SetData(0, nullptr, nullptr);
  platform.played.clear();
  KVNF::GuildBenefit info;
  info.set_grow_level(1);
  info.set_guild_level(1);
  info.set_active(true);
  // With 0 there is no choice yet, so the acquisition sounds alone and not together with the
  // effect.
  info.set_select_value(0);
  row->SetData(0, &info, nullptr);
  EXPECT_EQ(platform.played, (std::vector<std::string>{acquire}));
  struct Case {
    int selectValue;
    int guildLevel;
    bool sounds;
  };
  // The cases build on each other: 2 is a new choice, 2 again is not, 3 is new, and 0 clears the
  // choice. Then 4 is new but comes with guild level 0, below the row's level 1, so it is not in
  // force and stays silent.
  const Case cases[] = {{2, 1, true}, {2, 1, false}, {3, 1, true}, {0, 1, false}, {4, 0, false}};
  for (const Case& c : cases) {
    platform.played.clear();
    info.set_select_value(c.selectValue);
    info.set_guild_level(c.guildLevel);
    row->SetData(0, &info, nullptr);
    EXPECT_EQ(platform.played, c.sounds ? std::vector<std::string>{effect} : std::vector<std::string>{})
        << c.selectValue << " at guild level " << c.guildLevel;
  }
  platform.played.clear();
  row->SetData(0, &info, nullptr);
  EXPECT_TRUE(platform.played.empty()) << "bound again with its record: no second acquisition";
}

// A list reuses its rows while scrolling. Here one row goes from index 0, with a choice that is
// out of force, to index 4 without a record; its slot, its symbols and its group level must all
// fall back, or one level's choice would appear under another.
TEST_F(GuildViews, ARecycledSkillRowKeepsNothingOfItsLastLevel) {
  UIGuildSkillListItem* row = UIGuildSkillListItem::Build(canvas->transform());
  Step();
  KVNF::GuildBenefit chosen;
  chosen.set_grow_level(1);
  chosen.set_select_value(3);
  chosen.set_active(true);
  chosen.set_guild_level(0);  // below the row's level: out of force
  row->SetData(0, &chosen, nullptr);
  // Value 3 is slot 2. Being out of force, the choice is still known to the row but is shown by
  // that slot's deactivation symbol.
  EXPECT_EQ(row->SelectedSlot(), 2);
  EXPECT_TRUE(row->deactivationSymbols[2]->activeSelf());
  row->SetData(4, nullptr, nullptr);
  EXPECT_EQ(row->SelectedSlot(), -1);
  for (const auto& symbol : row->deactivationSymbols) EXPECT_FALSE(symbol->activeSelf());
  EXPECT_EQ(row->GroupLevel(), 0);
  EXPECT_STREQ(UIGuildSkillListSlotItem::GetActiveColorGuildSkill(5), "#8491ac");
  EXPECT_STREQ(UIGuildSkillListSlotItem::GetActiveColorGuildSkill(0), "#57a7f6");
}

// The chosen slot's marks (background, line, symbol, light) follow the
// choice in force; a fallen guild level shows every deactivation object;
// the info button opens the skills' detail, one entry per slot, and its
// exit button closes it.
TEST_F(GuildViews, ASkillRowMarksItsChoiceAndOpensItsSkillsDetail) {
  UIGuildSkillListItem* row = UIGuildSkillListItem::Build(canvas->transform());
  Step();
  KVNF::GuildBenefit chosen;
  chosen.set_grow_level(1);
  chosen.set_select_value(2);
  chosen.set_active(true);
  chosen.set_guild_level(1);
  row->SetData(0, &chosen, nullptr);
  // Value 2 marks index 1 in each of the four lists and no other index. The size is asserted
  // first, because an empty list would pass the loop without a single check.
  for (const auto* marks : {&row->selectedBackgrounds, &row->selectedLines, &row->selectedSymbols, &row->selectedLights}) {
    ASSERT_EQ(marks->size(), static_cast<std::size_t>(UIGuildSkillListItem::kSlots));
    for (std::size_t i = 0; i < marks->size(); ++i) EXPECT_EQ((*marks)[i]->activeSelf(), i == 1) << i;
  }
  for (const auto& object : row->deactivationObjects) EXPECT_FALSE(object->activeSelf());
  chosen.set_guild_level(0);  // the guild fell below the row's level
  row->SetData(0, &chosen, nullptr);
  for (const auto& object : row->deactivationObjects) EXPECT_TRUE(object->activeSelf());
  // The record still holds the choice of 2, but its line goes dark once the choice is no longer in
  // force.
  for (const auto& line : row->selectedLines) EXPECT_FALSE(line->activeSelf());

  // The skill rows are already there while the detail is closed; the info and exit buttons only
  // show and hide the popup around them.
  EXPECT_EQ(row->SkillLevelRows().size(), static_cast<std::size_t>(UIGuildSkillListItem::kSlots));
  EXPECT_FALSE(row->detailPopup->activeSelf());
  Click(row->infoButton.Get());
  EXPECT_TRUE(row->detailPopup->activeSelf());
  Click(row->detailExitButton.Get());
  EXPECT_FALSE(row->detailPopup->activeSelf());
  row->sceneObject()->SetActive(false);
  EXPECT_TRUE(row->SkillLevelRows().empty()) << "a disabled row lets its skill rows go";
}

TEST_F(GuildViews, TheGrowthPopupShowsBothCostsAndSendsTheNextLevel) {
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  // A growth from level 1 to 2 that costs 1200 of item 501 and 3 of item 502. The right-hand item
  // is shown because its key is not 0, and counts are written with a thousands separator, so 1200
  // reads 1,200.
  Define::Guild::GuildSkillListData data;
  data.GuildLevel = 2;
  data.CurLevel = 1;
  data.NextLevel = 2;
  data.firstItemKey = 501;
  data.firstItemCount = 1200;
  data.secondItemKey = 502;
  data.secondItemCount = 3;
  popup->SetSkillUpData(data, -1);
  popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::SkillGrowing);
  popup->Show();
  EXPECT_TRUE(popup->acMediumPopup->activeSelf());
  EXPECT_TRUE(popup->resourceRightItem->activeSelf());
  EXPECT_EQ(popup->resourceLeftItemText->text(), "1,200");
  EXPECT_EQ(popup->resourceRightItemText->text(), "3");
  EXPECT_EQ(popup->acNextSkillLevelText->text(), "Lv. 2");
  Click(popup->acMediumPositiveButton.Get());
  const KVNF::cs_guild_action_req* grow = LastSent(GuildActionType::RequestSkillUp);
  ASSERT_NE(grow, nullptr);
  EXPECT_EQ(grow->guild_level(), 2);
  // The request names the growth level to be reached, taken from NextLevel, and not the current
  // level 1.
  EXPECT_EQ(grow->grow_level(), 2);
  // The same popup object is turned into another type without being released. The message is what
  // an applicant typed, so its colour tag has to come back letter for letter.
  popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::SubScription);
  popup->SetMessage("<color=red>hi</color>");
  popup->Show();
  EXPECT_EQ(popup->acLargeGuildReqFieldname->text(), "<color=red>hi</color>");
  Click(popup->acLargePositiveButton.Get());
  EXPECT_FALSE(popup->IsShow());  // only hidden: the applicant's message popup stays the default
  EXPECT_EQ(UIGuildCommonPopup::GetDefault(), popup);
}

TEST_F(GuildViews, ExpellingClosesThePopupAtOnceAndConfirmsOnlyASuccess) {
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault(canvas->transform());
  UIGuildMemberListItemData member;
  member.AccountID = 1002;
  member.SlotID = 1;
  member.Name = "Peer";
  popup->SetGuildMemberData(member, 1);
  popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::KickOut);
  popup->Show();
  Click(popup->acMediumPositiveButton.Get());
  Step();
  // The popup does not wait for the server: one frame after the click it is gone, while the
  // request has already been sent.
  EXPECT_EQ(UIGuildCommonPopup::GetDefault(), nullptr);
  ASSERT_NE(LastSent(GuildActionType::KickOut), nullptr);
  // The reply finds no popup any more, so the confirmation must not depend on it. A non-zero
  // result opens no box and a success opens exactly one.
  Answer(GuildActionType::KickOut, {}, 0x2000B);
  EXPECT_TRUE(ui.boxes.empty());
  Answer(GuildActionType::KickOut);
  ASSERT_EQ(ui.boxes.size(), 1u);
}

TEST_F(GuildViews, AttendanceRewardLinesFollowTheTiersAndThePopupRefills) {
  KVNF::sc_reward_info_res res;
  for (int i = 0; i < 3; ++i) {
    KVNF::RewardInfo* reward = res.add_reward();
    // The middle entry has no item. It still gets its line, with the amount 0, so the rewards
    // after it would not move up to a wrong tier.
    if (i == 1) continue;
    reward->add_item()->mutable_item()->set_count(1000000);
  }
  const auto lines = UIGuildAttendanceRewardPopup::LinesOf(res);
  ASSERT_EQ(lines.size(), 2u);  // two tiers, the third entry has none
  EXPECT_EQ(lines[0].rewardNum, 1000000);
  EXPECT_EQ(lines[1].rewardNum, 0);
  UIGuildAttendanceRewardPopup* popup = UIGuildAttendanceRewardPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  // Seven lines are filled in first and two afterwards, so the second filling has to give back
  // five items and not only overwrite the first two.
  const std::vector<GuildAttendanceRewardInfo> seven(7);
  popup->SetTodayAttendance(seven, Guild(1, "A"));
  EXPECT_EQ(popup->Items().size(), 7u);
  popup->SetLastAttendance(lines, Guild(1, "A"));
  EXPECT_EQ(popup->Items().size(), 2u);
  Click(popup->_buttonOk.Get());
  Step();
  EXPECT_EQ(UIGuildAttendanceRewardPopup::GetDefault(), nullptr);
}

// Filled again with a shorter list before the icons of the first filling
// arrive: the rewards left over stay hidden, only the second list shows.
TEST_F(GuildViews, AttendanceRewardsFilledTwiceShowOnlyTheSecondList) {
  UIGuildAttendanceRewardPopup* popup = UIGuildAttendanceRewardPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  popup->Show();
  // Three rewards of 111 and then one of 222 with no frame between them, so the icons of the first
  // filling are still on their way when the second one starts. The amounts tell the fillings
  // apart.
  popup->SetTodayAttendance(std::vector<GuildAttendanceRewardInfo>(3, {kIconA, 111, 0}), Guild(1, "A"));
  popup->SetLastAttendance({{kIconB, 222, 0}}, Guild(1, "A"));
  Step(3);
  std::vector<std::string> shown;
  // Searched for in the popup's tree and not through Items(), so that a leftover of the first
  // filling that became visible would turn up here.
  for (UIGuildAttendanceRewardItem* item : popup->sceneObject()->GetComponentsInChildren<UIGuildAttendanceRewardItem>())
    shown.push_back(item->_richTextLabelRewardCount->text());
  EXPECT_EQ(shown, std::vector<std::string>{"222"});
}

TEST_F(GuildViews, TheRewardsPopupShowsAtMostFourBoxesMarkedByTheCount) {
  UIGuildRwdPopup* popup = UIGuildRwdPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  std::vector<GuildRwdResource> list(5);
  // The five entries need 5, 10, 15, 20 and 25 attendants; the popup has room for four, so the one
  // that needs 25 is dropped.
  for (int i = 0; i < 5; ++i) list[static_cast<std::size_t>(i)].attendantCount = 5 * (i + 1);
  KVNF::Guild g = Guild(1, "A");
  // The two counts differ on purpose: the view of today reads the 10 and the view of the last
  // attendance reads the 5, each against the 30 members.
  g.set_attendance_count(10);
  g.set_attendance_reward_count(5);
  popup->SetTodayAttendance(list, g, 0);
  ASSERT_EQ(popup->Boxes().size(), 4u);
  // An attendance of 10 meets a need of exactly 10, so the limit itself counts as reached; the
  // next box needs 15 and is not.
  EXPECT_TRUE(popup->Boxes()[1]->IsReached());  // needs 10 of 10
  EXPECT_FALSE(popup->Boxes()[2]->IsReached());
  EXPECT_EQ(popup->attendanceCountText->text(), "10/30");
  popup->SetLastAttendance({list[0], list[1]}, g, 86400);  // a shorter list shows what it has
  EXPECT_EQ(popup->Boxes().size(), 2u);
  EXPECT_EQ(popup->attendanceCountText->text(), "5/30");
  KVNF::sc_guild_action_res refused;
  refused.set_result(0x20011);
  popup->OnGuildAttendanceRewardResponse(refused);
  EXPECT_TRUE(ui.boxes.empty());
  // A fresh message has the result 0, the protobuf default, and counts as a success, which opens
  // the one box.
  KVNF::sc_guild_action_res claimed;
  popup->OnGuildAttendanceRewardResponse(claimed);
  EXPECT_EQ(ui.boxes.size(), 1u);
  int hours = 0, minutes = 0;
  // The three whole days are dropped and 22:30 of the current day is left, which is 1 hour and 30
  // minutes short of midnight.
  UIGuildRwdPopup::TimeLeftInDay(86400 * 3 + 3600 * 22 + 60 * 30, &hours, &minutes);
  EXPECT_EQ(hours, 1);
  EXPECT_EQ(minutes, 30);
}

// A box filled again before its first icon arrived shows the last reward
// only: the first filling's icon, arriving late, does not show the box
// with that reward's amount.
TEST_F(GuildViews, ARewardBoxFilledAgainShowsOnlyTheLastReward) {
  UIGuildRwdPopup* popup = UIGuildRwdPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  KVNF::Guild g = Guild(1, "A");
  g.set_attendance_count(10);
  // Fills four equal boxes. The guild has 10 attendants, so a need of 1 is reached and one of 50
  // is not, and the amount tells which filling a box is showing.
  const auto fill = [&](const char* icon, std::int64_t amount, int needed) {
    popup->SetTodayAttendance(std::vector<GuildRwdResource>(4, {icon, amount, needed, false, 0}), g, 0);
  };
  fill(kIconA, 111, 1);
  // Follows without a frame between, so the first icon is still loading. This icon does not exist,
  // so if the box appears at all, it is the first filling's icon that has shown it.
  fill("UI/Guild/no_such_icon.png", 222, 50);
  Step(3);
  ASSERT_EQ(popup->Boxes().size(), 4u);
  EXPECT_FALSE(popup->Boxes()[0]->sceneObject()->activeSelf()) << "its icon never arrives";
  fill(kIconA, 111, 1);
  fill(kIconB, 222, 50);
  popup->SetLastAttendance({{kIconB, 333, 1, false, 0}}, g, 0);  // shorter: the other boxes stay hidden
  Step(3);
  // Fillings of four, four and one follow each other without a frame, and just the last one
  // counts: a single box is visible, with the amount 333.
  ASSERT_EQ(popup->sceneObject()->GetComponentsInChildren<UIGuildRewardItem>().size(), 1u);
  EXPECT_EQ(popup->Boxes()[0]->amountText->text(), "333");
  fill(kIconA, 111, 1);
  fill(kIconB, 222, 50);
  Step(3);
  UIGuildRewardItem* box = popup->Boxes()[0];
  ASSERT_TRUE(box->sceneObject()->activeSelf());
  EXPECT_EQ(box->amountText->text(), "222");
  // The last filling needs 50 and has 10, while the one before needed only 1 and would have been
  // reached. The mark and the white count therefore both show that nothing of the earlier filling
  // is left.
  EXPECT_FALSE(box->IsReached());
  EXPECT_EQ(box->personText->color(), engine::Color::White());
}

TEST_F(GuildViews, TheCaptainsRallyWaitsForItsCooldownAcrossPanels) {
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  // The cool-down is static and shared by the boxes, so one left behind by another test would lock
  // the button here from the start.
  UIGuildInfoDetailSubPanelAllianceInfoItem::ResetCooldown();
  auto* box = UIGuildInfoDetailSubPanelAllianceInfoItem::Build(canvas->transform());
  Step();
  box->SetAllianceInfo(true);
  ASSERT_TRUE(box->rallyButton->sceneObject()->activeSelf());
  EXPECT_TRUE(box->rallyButton->interactable());
  Click(box->rallyButton.Get());
  // The button is locked by the click itself and not by the answer, so a second press cannot send
  // another rally while the first is under way.
  EXPECT_FALSE(box->rallyButton->interactable());
  ASSERT_NE(LastSent(GuildActionType::Push_Assemble_OrdealTower), nullptr);
  Answer(GuildActionType::Push_Assemble_OrdealTower, {}, 0x2000B);
  EXPECT_TRUE(box->rallyButton->interactable());  // refused: no cool-down
  EXPECT_EQ(UIGuildInfoDetailSubPanelAllianceInfoItem::CooldownEndUtc(), 0);
  // 90 seconds read 00:01:30. The time takes the placeholder's position, or is added after a space
  // when the text has no placeholder.
  EXPECT_EQ(UIGuildInfoDetailSubPanelAllianceInfoItem::CountdownText("Left {0}", 90), "Left 00:01:30");
  EXPECT_EQ(UIGuildInfoDetailSubPanelAllianceInfoItem::CountdownText("Left", 90), "Left 00:01:30");
  // From a day on the time reads in days, not as a clock past 24 hours.
  const std::string days = UIGuildInfoDetailSubPanelAllianceInfoItem::CountdownText("Left", 90000);
  // 90000 seconds are 25 hours, past the 86400 of one day, so the clock form must not appear and
  // the key of the day text must.
  EXPECT_EQ(days.find("25:00:00"), std::string::npos) << days;
  EXPECT_NE(days.find("comn_RemainingTime_Day"), std::string::npos) << days;
  // With false the box is that of another guild, where the player has no rally to call, so the
  // button is hidden and not merely locked.
  box->SetAllianceInfo(false);
  EXPECT_FALSE(box->rallyButton->sceneObject()->activeSelf());
}

// The box reads the ordeal ranking's pushed status: a running season
// opens the own guild's box with its time left; any other status, or none
// yet, leaves it disabled under the ended season's header.
TEST_F(GuildViews, TheOrdealBoxFollowsTheOrdealRankingsStatus) {
  Joined(5001, "Wolves", 3);
  // Only this text has a placeholder, so the two headers also cover both ways of adding the time:
  // inside the text, and after it.
  strings.texts["unionRanking_ui_12"] = "Ends in {0}";
  strings.texts["unionRanking_ui_13"] = "Season over";
  ASSERT_NE(OpenWindow(), nullptr);
  auto* box = UIGuildInfoDetailSubPanelAllianceInfoItem::Build(canvas->transform());
  Step();
  struct Case {
    const char* name;
    std::optional<PvpFace::RankingStatus> status;
    bool isMyGuild;
    bool enabled;
    std::string textStart;
  };
  // Status 2 is a running season and 3 one being settled. The last case combines the header of a
  // running season with a disabled box, because the header follows the status alone while the box
  // must also belong to the player's guild.
  for (const Case& c :
       {Case{"no status yet", std::nullopt, true, false, "-"},
        Case{"a running season", PvpFace::RankingStatus{2, "", 90}, true, true, "Ends in 00:"},
        Case{"a season being settled", PvpFace::RankingStatus{3, "", 90}, true, false, "Season over 00:"},
        Case{"another guild's box", PvpFace::RankingStatus{2, "", 90}, false, false, "Ends in 00:"}}) {
    // Cleared for each case, so that the first really runs without a status and none inherits the
    // one before.
    pvp.rankingStatuses.clear();
    if (c.status) pvp.rankingStatuses[UIGuildInfoDetailSubPanelAllianceInfoItem::kOrdealRankType] = *c.status;
    box->SetAllianceInfo(c.isMyGuild);
    Step();
    EXPECT_EQ(box->enabledGroup->activeSelf(), c.enabled) << c.name;
    EXPECT_EQ(box->moveButton->sceneObject()->activeSelf(), c.enabled) << c.name;
    EXPECT_EQ(box->disabledGroup->activeSelf(), !c.enabled) << c.name;
    // Only the start is compared, because the time left may go down by a second while the frame
    // passes.
    EXPECT_EQ(box->remainTimeText->text().substr(0, c.textStart.size()), c.textStart) << c.name;
  }
}

TEST_F(GuildViews, TheBackButtonClosesTheWindowAndTheWindowForgetsItsCallbacks) {
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  Click(w->acBackButton.Get());
  EXPECT_FALSE(w->acWindow->activeSelf());
  int calls = 0;
  // Registered before the window is hidden and answered afterwards. The callback was given to the
  // manager and not to the window, and the count of 0 shows that hiding the window drops it there
  // as well.
  Manager().SendGuildInfoRequest(1, [&](GuildActionType, int) { ++calls; });
  w->OnHide(nullptr);
  Step();
  Answer(GuildActionType::GetGuildInfo);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(UIGuildManagementPanel::GetDefault(), nullptr);
}

// The guild-name search popup shown for another screen: a name its
// listener refuses keeps it open, one it takes closes it, a cancel closes
// it; while shown, asking again changes nothing.
TEST_F(GuildViews, TheGuildNameSearchPopupAsksItsOpenerAboutEachName) {
  MirelGuilds guilds;
  std::vector<std::string> heard;
  // The listener's return value decides whether the popup closes: true lets it go and false, here
  // for the name A, keeps it open. Each call is noted in order, with a marker for a cancel.
  const auto listener = [&heard](bool confirmed, const std::string& name) {
    heard.push_back(confirmed ? name : std::string("<cancel>"));
    return name != "A";
  };
  guilds.ShowGuildSearchPopup(canvas->transform(), listener);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurPopupType(), UIGuildCommonPopup::GuildPopupType::SearchGuild);
  ASSERT_TRUE(popup->IsShow());
  // This second listener would take any name. If it replaced the first one, the name A below would
  // close the popup and would be missing from the names heard.
  guilds.ShowGuildSearchPopup(canvas->transform(), [](bool, const std::string&) { return true; });
  // Asks for the default popup anew each time, because a closed popup may be gone and the pointer
  // taken above must not be used for it.
  const auto shown = [] {
    const UIGuildCommonPopup* p = UIGuildCommonPopup::GetDefault();
    return p && p->IsShow();
  };
  popup->acGuildFieldName->SetTextWithoutNotify("A");
  Click(popup->acPositiveButton.Get());
  Step(1);
  EXPECT_TRUE(shown()) << "refused";
  popup->acGuildFieldName->SetTextWithoutNotify("Oak");
  Click(popup->acPositiveButton.Get());
  Step(1);
  EXPECT_FALSE(shown()) << "taken";
  guilds.ShowGuildSearchPopup(canvas->transform(), listener);
  ASSERT_TRUE(shown());
  Click(UIGuildCommonPopup::GetDefault()->acNegativeButton.Get());
  Step(1);
  EXPECT_FALSE(shown()) << "cancelled";
  // Three presses give three calls, all to the first listener and in the order of the presses.
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "Oak", "<cancel>"}));
}

}  // namespace

namespace {

// A recycled skill slot: the icon asked for the skill it showed before,
// arriving after the icon of the skill it shows now, is not shown but given
// back; the icon shown goes back with the slot.
TEST_F(GuildViews, ALateIconOfASlotsEarlierSkillIsNotShown) {
  // Stands in for the assets during this test and holds each load back until the test completes
  // it, which lets the test choose the order of arrival.
  RecordingAssets loads;
  ScopedFace<AssetsFace> loadsFace{&loads};
  tables.reset();
  tables = std::make_unique<tablebuilder::FixtureTables>();
  tables->Add("GameGuildAbilityGroup", R"([{"uniqueKey": "1_1", "key": 1, "group_lv": 1, "stat_01": 11},
                                           {"uniqueKey": "2_1", "key": 2, "group_lv": 1, "stat_01": 12}])")
      .Add("GameSkillData", R"([{"key": 11, "skillIcon": "Skill/first"}, {"key": 12, "skillIcon": "Skill/second"}])")
      .Open({}, true);
  UIGuildSkillListSlotItem* slot = UIGuildSkillListSlotItem::Build(canvas->transform());
  Step();
  // Group 1 asks for the icon of skill 11 and group 2 for that of skill 12. Completed in reverse,
  // 12 arrives first and 11 last, the order in which a late icon could replace the right one.
  slot->SetData(1, 0, false, nullptr);
  slot->SetData(2, 0, false, nullptr);
  loads.CompleteAll(/*reverse=*/true);
  ASSERT_NE(slot->skillIcon->sprite(), nullptr);
  EXPECT_EQ(slot->skillIcon->sprite()->name(), "Skill/second.png") << "the first skill's icon came too late";
  EXPECT_EQ(loads.released, (std::vector<std::string>{"Skill/first.png"}));
  engine::SceneObject::DestroyImmediate(slot->sceneObject());
  // The late icon went back on arrival and the shown one goes back only with the slot. Each path
  // stands in the list once, so neither icon is kept nor released twice.
  EXPECT_EQ(loads.released, (std::vector<std::string>{"Skill/first.png", "Skill/second.png"}));
}

}  // namespace

namespace {

// The growth popup shown again for another skill: the cost icon asked for
// its earlier showing, arriving after it took a cost whose icon never comes,
// is not shown.
TEST_F(GuildViews, TheGrowthPopupShowsNoCostIconOfItsEarlierShowing) {
  tables.reset();
  tables = std::make_unique<tablebuilder::FixtureTables>();
  // Item 501 has an icon that can be loaded and item 503 one that cannot, so with 503 in place any
  // icon seen must have come from 501.
  tables->Add("GameItemData", R"([{"Key": 501, "icon": "UI/Guild/test_icon_a"},
                                  {"Key": 503, "icon": "UI/Guild/no_such_icon"}])")
      .Open({}, true);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  const auto show = [&](int costItem) {
    Define::Guild::GuildSkillListData data;
    data.GuildLevel = 2;
    data.CurLevel = 1;
    data.NextLevel = 2;
    data.firstItemKey = costItem;
    data.firstItemCount = 10;
    popup->SetSkillUpData(data, -1);
    popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::SkillGrowing);
    popup->Show();
  };
  show(501);
  // No frame passes between the two showings, so the icon of 501 is still loading when 503 takes
  // its place.
  show(503);
  Step(3);
  EXPECT_EQ(popup->resourceLeftItemIcon->sprite(), nullptr) << "the first cost's icon came for the showing before";
  // The check for 503 would also pass if no icon were ever shown; showing 501 once more proves
  // that an existing one does arrive.
  show(501);
  Step(3);
  EXPECT_NE(popup->resourceLeftItemIcon->sprite(), nullptr);
}

}  // namespace

namespace {

// The choice popups name the skills as the row's detail does: the slot's
// skill of the group's first growth level, whatever level the group has
// grown to.
TEST_F(GuildViews, TheSkillChoicePopupsNameTheFirstGrowthLevelsSkills) {
  tables.reset();
  tables = std::make_unique<tablebuilder::FixtureTables>();
  // One group at the growth levels 1 and 2, with different skills in each. The row below has grown
  // to 2, so a popup that went by its present level would say Other.
  tables->Add("GameGuildAbilityGroup",
              R"([{"uniqueKey": "1_1", "key": 1, "group_lv": 1, "stat_01": 11, "stat_02": 12, "key_name": "grp"},
                  {"uniqueKey": "1_2", "key": 1, "group_lv": 2, "stat_01": 21, "stat_02": 22, "key_name": "grp"}])")
      .Add("GameSkillData", R"([{"key": 11, "skillNameString": "n11"}, {"key": 12, "skillNameString": "n12"},
                                {"key": 21, "skillNameString": "n21"}, {"key": 22, "skillNameString": "n22"}])")
      .Open({}, true);
  // The skill names carry a placeholder that the popups leave empty: Swift{0} is shown as Swift.
  strings.texts["n11"] = "Swift{0}";
  strings.texts["n12"] = "Sturdy{0}";
  strings.texts["n21"] = "Other{0}";
  strings.texts["n22"] = "Other{0}";
  strings.texts["guild_sysmsg_6"] = "Choose {0}?";
  UIGuildSkillListItem* row = UIGuildSkillListItem::Build(canvas->transform());
  Step();
  KVNF::GuildBenefit grown;
  grown.set_grow_level(2);
  grown.set_select_value(0);
  row->SetData(0, &grown, nullptr);

  // With no choice made yet, a slot opens the popup for a first choice, which names just the skill
  // of that slot.
  row->SelectSkillSlotChange(0, true);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->acSelectDescText->text(), "Choose Swift?");

  grown.set_select_value(1);  // slot 0 chosen: another slot changes the choice
  row->SetData(0, &grown, nullptr);
  row->SelectSkillSlotChange(1, true);
  popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->acReselectCurSkillLevelText->text(), "Swift");
  EXPECT_EQ(popup->acReselectNextSkillLevelText->text(), "Sturdy");
  // The last choice popup is still open at this point, so it is released here and not left as the
  // default for the next test.
  UIGuildCommonPopup::ReleaseDefault();
}

// A guild's choice of a level's skill, in force.
KVNF::GuildBenefit ChosenInForce(int growLevel, int selectValue, int guildLevel) {
  // The choice counts as in force only while guildLevel is not below the level of the row that
  // takes it, which is the row's index plus one; for index 0 that is 1.
  KVNF::GuildBenefit chosen;
  chosen.set_grow_level(growLevel);
  chosen.set_select_value(selectValue);
  chosen.set_active(true);
  chosen.set_guild_level(guildLevel);
  return chosen;
}

// Both skill popups carry the last skill key the row's detail looked up,
// whichever slot was chosen or clicked; none while the detail has no entries.
TEST_F(GuildViews, TheSkillPopupsCarryTheLastSkillKeyOfTheDetail) {
  tables.reset();
  tables = std::make_unique<tablebuilder::FixtureTables>();
  // The five skills of growth level 1 are 11 to 15 and those of level 2 are 21 to 25. The last of
  // the first level is 15, and a key taken from a wrong level or slot would give another number.
  tables->Add("GameGuildAbilityGroup",
              R"([{"uniqueKey": "1_1", "key": 1, "group_lv": 1, "stat_01": 11, "stat_02": 12, "stat_03": 13,
                   "stat_04": 14, "stat_05": 15, "key_name": "grp"},
                  {"uniqueKey": "1_2", "key": 1, "group_lv": 2, "stat_01": 21, "stat_02": 22, "stat_03": 23,
                   "stat_04": 24, "stat_05": 25, "key_name": "grp"}])")
      .Open({}, true);
  UIGuildSkillListItem* row = UIGuildSkillListItem::Build(canvas->transform());
  Step();
  // A row that has not been bound yet has no detail entries and so no key, which reads -1.
  EXPECT_EQ(row->SelectSkillKey(), -1);
  const KVNF::GuildBenefit chosen = ChosenInForce(1, 2, 1);
  row->SetData(0, &chosen, nullptr);
  EXPECT_EQ(row->SelectSkillKey(), 15) << "the first growth level's last skill";
  row->SelectSkillSlotChange(0, true);  // another slot than the chosen one
  ASSERT_NE(UIGuildCommonPopup::GetDefault(), nullptr);
  EXPECT_EQ(UIGuildCommonPopup::GetDefault()->SkillUpData().SelectSkillKey, 15);
  row->SelectSkillSlotChange(1, true);  // the chosen slot again
  EXPECT_EQ(UIGuildCommonPopup::GetDefault()->SkillUpData().SelectSkillKey, 15);
  // Growing a level involves no slot, and its popup is given the same key all the same.
  row->OnClickGrowLevelUp();
  EXPECT_EQ(UIGuildCommonPopup::GetDefault()->SkillUpData().SelectSkillKey, 15);
  // With one text fewer than the other arrays the detail gets no entries at the next bind. The key
  // must then fall back to -1, and the 15 found by the bind before must not be carried into the
  // popup.
  row->detailTexts.pop_back();  // the detail's arrays no longer match
  row->SetData(0, &chosen, nullptr);
  EXPECT_EQ(row->SelectSkillKey(), -1);
  row->OnClickGrowLevelUp();
  EXPECT_EQ(UIGuildCommonPopup::GetDefault()->SkillUpData().SelectSkillKey, -1);
  UIGuildCommonPopup::ReleaseDefault();
}

}  // namespace
