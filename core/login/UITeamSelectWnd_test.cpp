/*
 * Tests the team-select window as the real template builds it, with recording doubles in place of
 * the services. Tests that need dimensions add them to the manager before Open, because the window
 * fills its lists while it builds. They then act through cells, buttons or the window's methods,
 * and check the shown texts and the recorded calls. The strings double answers with the key behind
 * "W!", so an expected text also proves which key was looked up. The last test drives the globe
 * alone, without a window.
 */
#include "core/login/UITeamSelectWnd.h"

#include "core/MirelDimensionManager.h"
#include "core/login/testing/LoginTestFixture.h"
#include "core/login/MirelEarthModel.h"
#include "core/login/MirelLoginScene.h"
#include "core/login/UILoginStartReady.h"
#include "core/login/UICongestionItem.h"
#include "core/login/UISymbolPanel.h"
#include "core/login/UITeamSelectTemplate.h"
#include "data/rows/GameDimensionData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/StringsFace.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"

namespace logintest {
namespace {

using Status = DimensionData::Status;

// Adds to the login fixture the manager the window reads, helpers that fill it, and the strings
// double. A test that needs other strings provides its own face on top.
class TeamSelectTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    manager = MirelDimensionManager::MakeInstance();
  }
  // Returns the stored entry so that a test can set further fields. Use the reference before
  // adding another dimension, since growth can move the entries.
  DimensionData& AddDimension(int key, const std::string& title, Status status, std::int64_t population = 10) {
    DimensionData d;
    d.key = key;
    d.title = title;
    d.status = status;
    d.population = population;
    d.startSlotIndex = key;
    manager->lstDimensionData.push_back(d);
    return manager->lstDimensionData.back();
  }
  // Puts the row straight into the cache that Find reads, so no data has to be loaded. A second
  // row with the same key replaces the first.
  static void AddRow(int key, const char* abbreviation, const char* story, const char* continent) {
    auto row = std::make_shared<GameDimensionData>();
    row->key = key;
    row->abbreviation = abbreviation;
    row->story = story;
    row->continent_earth = continent;
    GameDimensionData::CachesDic[key] = row;
  }
  UITeamSelectWnd* Open() {
    engine::SceneObject* content = engine::SceneObject::Create("Content");
    UITeamSelectWnd* w = UITeamSelectTemplate::Build(content->transform());
    // This frame runs Start, which builds the window and then hides it; the two expectations check
    // exactly that. Showing it afterwards takes the place of the cut scene.
    frames.Step();
    EXPECT_TRUE(w->IsBuilt());
    EXPECT_FALSE(w->sceneObject()->activeSelf());
    w->sceneObject()->SetActive(true);
    return w;
  }
  // Reads entry 0, the unselected look's label, which is filled for a selected cell too.
  static std::string TextOf(const std::vector<engine::Ref<engine::Text>>& texts) {
    return texts.empty() || !texts[0] ? std::string() : texts[0]->text();
  }
  static bool Shown(const std::vector<engine::Ref<engine::Image>>& images) {
    // This asks for the image's own switch, so the answer holds even while the look around it is
    // hidden.
    return !images.empty() && images[0]->sceneObject()->activeSelf();
  }

  MirelDimensionManager* manager = nullptr;
  // Declared before the scoped face that points to it: members are destroyed in reverse order, so
  // the double outlives its use.
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(TeamSelectTest, TheListShowsEachDimension) {
  AddDimension(1, "One", Status::GOOD, 5'000'000'000LL).recommandData.isRecommnaded = true;
  AddDimension(2, "Two", Status::BUSY);
  KVNF::LoginResult login;
  // A character slot on dimension 2 counts as a login there. That gives the second cell its join
  // mark and leaves the first without one.
  auto* slot = login.mutable_login_slots()->add_slot();
  slot->mutable_create_data()->set_dimension(2);
  manager->SetLastLoginDimensionByServer(&login);
  UITeamSelectWnd* w = Open();
  ASSERT_EQ(w->allianceList()->GetItemTotalCount(), 2);
  UIAllianceItem* one = w->allianceList()->Get(0);
  UIAllianceItem* two = w->allianceList()->Get(1);
  EXPECT_EQ(TextOf(one->_allianceTitleTextArray), "One");
  // Nothing has been clicked yet; the first cell is selected because the index starts at 0.
  EXPECT_TRUE(one->isSelectedLook());
  EXPECT_FALSE(two->isSelectedLook());
  // The population is shown whole, also beyond 32 bits.
  EXPECT_EQ(TextOf(one->_peopleCountTextArray), "5000000000");
  // GOOD lights the green image and BUSY the red one.
  EXPECT_TRUE(Shown(one->_status_greenImageArray));
  EXPECT_FALSE(Shown(one->_status_redImageArray));
  EXPECT_TRUE(Shown(two->_status_redImageArray));
  EXPECT_TRUE(one->_bestChoiceIconArray[0]->activeSelf());
  EXPECT_FALSE(two->_bestChoiceIconArray[0]->activeSelf());
  EXPECT_FALSE(one->_joindMarks[0]->activeSelf());
  EXPECT_TRUE(two->_joindMarks[0]->activeSelf());
  EXPECT_EQ(w->_nextBtnTitleText->text(), "W!demension_UI_select");
  EXPECT_TRUE(widgets.Has("ShowModelViewRoot(true)"));
}

// The legend names the population states once the window is first shown.
TEST_F(TeamSelectTest, TheLegendNamesThePopulationStates) {
  AddDimension(1, "One", Status::GOOD);
  UITeamSelectWnd* w = Open();
  // Open returns right after showing the window, and the legend has its texts only once a frame
  // has run with it shown.
  frames.Step();
  auto* legend = w->sceneObject()->GetComponentInChildren<UICongestionItem>(true);
  ASSERT_NE(legend, nullptr);
  const std::pair<engine::Text*, const char*> rows[] = {
      {legend->titleText.Get(), "W!charCreate_UI_population"},
      {legend->marginTitleText.Get(), "W!charCreate_UI_userInfo_afford"},
      {legend->congestionTitleText.Get(), "W!charCreate_UI_userInfo_average"},
      {legend->saturationTitleText.Get(), "W!charCreate_UI_userInfo_crowded"},
      {legend->limitTitleText.Get(), "W!charCreate_UI_userInfo_restriction"},
  };
  for (const auto& [text, expected] : rows) {
    ASSERT_NE(text, nullptr) << expected;
    EXPECT_EQ(text->text(), expected);
  }
}

// More dimensions than the list shows: only a ring of cells is made and a
// dimension further down is bound when the list scrolls to it, in the
// look of the selection.
TEST_F(TeamSelectTest, ALongDimensionListScrollsThroughARingOfCells) {
  constexpr int kCount = 20;
  // Keys 1 to 20 take the indexes 0 to 19, so the last entry is "D20". At 90 units each they need
  // 1800, far more than the 540 of the view.
  for (int key = 1; key <= kCount; ++key) AddDimension(key, "D" + std::to_string(key), Status::NORMAL);
  UITeamSelectWnd* w = Open();
  UICommonScrollView<UIAllianceItem>* list = w->allianceList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemTotalCount(), kCount);
  // Kept to check after scrolling that cells were reused and none added.
  const std::size_t ring = list->GetPhysicsArray().size();
  EXPECT_LT(ring, static_cast<std::size_t>(kCount));

  // The click goes through the cell, which has to report its list index to the window.
  list->Get(2)->OnClickItem();
  EXPECT_EQ(w->_SelectedTeamIndex(), 2);
  list->SetContentsPosition(kCount - 1);
  UIAllianceItem* last = list->Get(kCount - 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(TextOf(last->_allianceTitleTextArray), "D20");
  // The cell bound here may have shown another dimension before, so a selected look must not be
  // carried along with it.
  EXPECT_FALSE(last->isSelectedLook());
  EXPECT_EQ(list->GetPhysicsArray().size(), ring);
  list->SetContentsPosition(0);
  ASSERT_NE(list->Get(2), nullptr);
  // Index 2 was bound again on the way back and took its look from the stored selection.
  EXPECT_TRUE(list->Get(2)->isSelectedLook());
}

TEST_F(TeamSelectTest, AFullDimensionRefusesItsCellAndTheConfirm) {
  AddDimension(1, "Full", Status::FULL);
  AddDimension(2, "Open", Status::NORMAL);
  UITeamSelectWnd* w = Open();
  // The first dimension is selected before any click; it is full.
  w->SendTeamSelect();
  // The refusal is a message on the HUD, and no confirm popup is opened.
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(charCreate_UI_create_usermax)"));
  EXPECT_TRUE(popups.sectionPopups.empty());
  w->allianceList()->Get(0)->OnClickItem();
  // One message came from the confirm and one from the cell's own click, which refuses before the
  // selection changes.
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(charCreate_UI_create_usermax)"), 2);
  EXPECT_EQ(w->_SelectedTeamIndex(), 0);
  // Another dimension can be chosen and confirmed.
  w->allianceList()->Get(1)->_nonSelected->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(w->_SelectedTeamIndex(), 1);
  EXPECT_TRUE(w->allianceList()->Get(1)->isSelectedLook());
  EXPECT_FALSE(w->allianceList()->Get(0)->isSelectedLook());
  EXPECT_TRUE(audio.Played("event:/se2d/ui/earth_moving"));
  EXPECT_TRUE(audio.Played("event:/es2d/ui/select_tab"));
  // The same call that was refused above opens a popup now that index 1 is selected.
  w->SendTeamSelect();
  EXPECT_EQ(popups.sectionPopups.size(), 1u);
}

TEST_F(TeamSelectTest, ConfirmingStoresTheChoiceAndNamesItOnThePanel) {
  AddDimension(1, "First", Status::GOOD);
  AddDimension(9, "<color=#00FF00>Ninth</color>", Status::GOOD);
  // The confirm callback looks for the current login scene to name the choice on its panel, so a
  // scene has to exist first.
  MirelLoginScene* scene = MirelLoginScene::BuildTemplate();
  frames.Step();
  UITeamSelectWnd* w = Open();
  // The index is 1 but the key is 9, so the test can tell which of them gets stored.
  w->OnSelectedAlliance(1);
  cutScene.loaded = true;
  w->_nextButton->onClick.Invoke();
  ASSERT_EQ(popups.sectionPopups.size(), 1u);
  // The double's text has no "{0}", so the dimension's name does not appear in it.
  EXPECT_EQ(popups.sectionPopups[0].text, "W!demension_UI_select_msg");
  EXPECT_EQ(UITeamSelectWnd::PlainTitle("<color=#00FF00>Ninth</color>"), "Ninth");
  EXPECT_EQ(UITeamSelectWnd::PlainTitle("Plain"), "Plain");
  EXPECT_TRUE(popups.Has("SetPopupWindowsVisible(true)"));
  // An open popup has stored nothing yet; the key changes only when onConfirm runs.
  EXPECT_EQ(manager->SelectedDimensionKey(), 0);
  popups.sectionPopups[0].onConfirm();
  EXPECT_EQ(manager->SelectedDimensionKey(), 9);
  // The panel shows the title with its colour tags, not the plain name.
  EXPECT_EQ(scene->StartReadyUI()->SelectedServerText(), "<color=#00FF00>Ninth</color>");
  EXPECT_FALSE(cutScene.IsPlaying());
}

TEST_F(TeamSelectTest, TheConfirmMessageShowsTheNameInTheHighlightColour) {
  // The fixture's double returns no placeholder, so this face supplies a message with "{0}" for
  // the name to go into.
  struct Strings : StringsFace {
    std::string Find2(std::string_view key) override {
      return key == "demension_UI_select_msg" ? "Join {0}?" : "W!" + std::string(key);
    }
  } strings;
  std::optional<ScopedFace<StringsFace>> provided;
  // The optional lets the test end the override early, as soon as the message has been composed.
  provided.emplace(&strings);
  AddDimension(9, "<color=#00FF00>Ninth</color>", Status::GOOD);
  UITeamSelectWnd* w = Open();
  w->SendTeamSelect();
  provided.reset();
  ASSERT_EQ(popups.sectionPopups.size(), 1u);
  // The title's own colour is gone and the name is wrapped once, in the highlight colour.
  EXPECT_EQ(popups.sectionPopups[0].text, "Join <color=#FF6854>Ninth</color>?");
}

TEST_F(TeamSelectTest, TheInfoListFollowsTheToggles) {
  // The reference stays valid through the test, since no further dimension is added.
  DimensionData& d = AddDimension(1, "One", Status::GOOD);
  // Two cultures against one ranker: the item count alone tells which list is shown.
  d.lstCultureData = {{{"as", "ko"}, 1, 62.5f}, {{"eu", "en"}, 2, 37.5f}};
  d.lstRankerData = {{1, 1, "kr", "g", "i", "Hero", {"as", "ko"}}};
  // The brackets are there to be removed; the symbol panel is expected to show "W!ONE".
  AddRow(1, "[ONE]", "story_1", "unknown");
  UITeamSelectWnd* w = Open();
  ASSERT_EQ(w->infoList()->GetItemTotalCount(), 2);
  EXPECT_EQ(w->infoList()->Get(0)->NameText->text(), "62.50%");
  EXPECT_EQ(w->infoList()->Get(1)->OrderText->text(), "2");
  EXPECT_EQ(w->_teamDescText->text(), "W!story_1");
  EXPECT_EQ(w->_teamDescTitleText->text(), "One");
  EXPECT_EQ(w->_uiSymbolPanel->TeamAbbreviationText->text(), "W!ONE");
  EXPECT_EQ(w->_uiSymbolPanel->TeamNextText->text(), "W!unionRanking_ui_03");
  // "unknown" stands for Oceania.
  EXPECT_EQ(w->_earthModel->selectedArea(), 6);
  EXPECT_FALSE(w->toggleBackgrounds()[0]->activeSelf());

  // Neither toggle on: the rankers.
  w->_uiTeamInfoToggles[0]->SetIsOn(false);
  EXPECT_TRUE(w->toggleBackgrounds()[0]->activeSelf());
  // Turning a toggle off does not refresh the list, so the test does it by hand.
  w->RefreshTeamInfo();
  ASSERT_EQ(w->infoList()->GetItemTotalCount(), 1);
  EXPECT_EQ(w->infoList()->Get(0)->NameText->text(), "Hero");
  // Turning the ranker toggle on plays the click and refreshes.
  audio.played.clear();
  w->_uiTeamInfoToggles[1]->SetIsOn(true);
  EXPECT_TRUE(audio.Played("event:/es2d/ui/UI_common_click"));
  // The count stays at 1 because the first toggle is still off, which keeps the rankers.
  EXPECT_EQ(w->infoList()->GetItemTotalCount(), 1);
}

TEST_F(TeamSelectTest, ADimensionWithoutARowShowsOnlyItsTitle) {
  // Key 4 gets no static row. The title comes from the dimension itself, while story and
  // abbreviation keep their empty start texts and the globe stays at area 0.
  AddDimension(4, "Four", Status::GOOD);
  UITeamSelectWnd* w = Open();
  EXPECT_EQ(w->_teamDescTitleText->text(), "Four");
  EXPECT_TRUE(w->_teamDescText->text().empty());
  EXPECT_TRUE(w->_uiSymbolPanel->TeamAbbreviationText->text().empty());
  EXPECT_EQ(w->_earthModel->selectedArea(), 0);
}

TEST_F(TeamSelectTest, AnEmptyListBuildsAnEmptyWindow) {
  UITeamSelectWnd* w = Open();
  // The list itself exists and has no items; it is not null.
  EXPECT_EQ(w->allianceList()->GetItemTotalCount(), 0);
  // With nothing selected, the confirm returns before it opens a popup.
  w->SendTeamSelect();
  EXPECT_TRUE(popups.sectionPopups.empty());
}

TEST_F(TeamSelectTest, LeavingStopsTheCutScene) {
  UITeamSelectWnd* w = Open();
  w->_backButton->onClick.Invoke();
  w->_closeButton->onClick.Invoke();
  // Each of the two buttons stops the cut scene once.
  EXPECT_EQ(cutScene.Count("Stop("), 2);
  int outside = 0;
  w->SetOnClickNextButtonListener([&] { ++outside; });
  // Called directly, because the next button itself is bound to SendTeamSelect.
  w->OnClickNextButton();
  EXPECT_EQ(outside, 1);
}

TEST_F(TeamSelectTest, TheSelectAnswer) {
  UITeamSelectWnd* w = Open();
  KVNF::sc_dimension_select_res res;
  res.set_result(0);
  // The handler is called directly, without a network message. Result 0 moves the cut scene on and
  // opens no box.
  w->On_sc_dimension_select_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(cutScene.Has("GotoTimePoint(finishSelect)"));
  EXPECT_TRUE(popups.boxes.empty());
  // Any value but 0 is reported as an error, with the number at the end of the text.
  res.set_result(7);
  w->On_sc_dimension_select_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(popups.boxes.size(), 1u);
  EXPECT_EQ(popups.boxes[0].text, "Occur Error, Select the Dimension : result : 7");
  EXPECT_FALSE(popups.boxes[0].onConfirm);
  // One success and one failure: both stopped the indicator.
  EXPECT_EQ(popups.Count("StopIndicator"), 2);
}

TEST_F(TeamSelectTest, TheGlobeTurnsToTheChosenArea) {
  engine::SceneObject* o = engine::SceneObject::Create("Earth");
  auto* earth = o->AddComponent<MirelEarthModel>();
  earth->_rotateTarget = engine::SceneObject::Create("Globe", o->transform())->transform();
  for (int i = 0; i < MirelEarthModel::kAreaCount; ++i) {
    // Only the index ties an off object to its on object. Here they hang beside the globe, which
    // makes no difference to which of them is active.
    earth->_offAreaArray.emplace_back(engine::SceneObject::Create("off", o->transform()));
    earth->_onAreaArray.emplace_back(engine::SceneObject::Create("on", o->transform()));
  }
  earth->SetArea(std::string("EU"));
  // "EU" is area 3. Its on object replaces its off object, while a neighbour such as area 2 keeps
  // the off one.
  EXPECT_EQ(earth->selectedArea(), 3);
  EXPECT_TRUE(earth->_onAreaArray[3]->activeSelf());
  EXPECT_FALSE(earth->_offAreaArray[3]->activeSelf());
  EXPECT_TRUE(earth->_offAreaArray[2]->activeSelf());
  EXPECT_FALSE(earth->_onAreaArray[2]->activeSelf());
  earth->SetArea(std::string("xx"));
  earth->SetArea(std::string());
  // Neither of the two calls before matched an area, so the earlier choice stands.
  EXPECT_EQ(earth->selectedArea(), 3);
  // The turn is spread over frames, and 120 of them are enough for the globe to arrive.
  frames.Step(120);
  const engine::Quaternion r = earth->TargetTransform()->localRotation();
  const engine::Quaternion want = MirelEarthModel::AreaRotation(3);
  // The dot product of two unit quaternions is 1 or -1 when they describe the same rotation, so
  // its absolute value is compared with 1.
  const float dot = r.x * want.x + r.y * want.y + r.z * want.z + r.w * want.w;
  EXPECT_NEAR(std::abs(dot), 1.0f, 1e-3f);
  earth->Hide();
  EXPECT_FALSE(o->activeSelf());
  earth->Show();
  EXPECT_TRUE(earth->TargetTransform()->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace logintest
