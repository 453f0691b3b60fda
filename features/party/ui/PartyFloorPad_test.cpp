// The party popups' number pads: the contents choice's floor pad (the
// tower's floors up to the one the player cleared, the first floor for a
// tower never cleared) and the creation popup's level pad.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <filesystem>

#include <unistd.h>

#include "data/rows/GamePartyBoardData.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/ui/UIPartyCreatePopup.h"
#include "features/party/ui/PartyContentsSelector.h"
#include "features/party/ui/UIPartyNumberPad.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorldMap.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Builds a contents selector over a table of one row, the tower 101, and lets it write its choices
// straight into the fixture's three indexes.
class PartyFloorPadTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The pad's template is registered before Pack(), as the tests get their pad from
    // UIPartyNumberPad and do not build one themselves.
    AddTemplate(std::string(UIPartyNumberPad::kTemplatePath) + ".template", "UIPartyNumberPad",
                [](engine::SceneObject& r) { UIPartyNumberPad::BuildTemplate(r); });
    Pack();
    tables.Add("GamePartyBoardData", R"([{"key": 1, "type_1_text": "party_tower", "type_1_value": "101"}])").Open();
    GamePartyBoardData::ReadAll();
    // The two null arguments stand where the creation popup passes its load and save callbacks, so
    // nothing is stored in these tests.
    selector = PartyContentsSelector::Make(PartyContentsSelector::Build(canvas->transform(), 0), &mainIndex, &subIndex,
                                           &targetIndex, nullptr, nullptr);
  }
  void TearDown() override {
    // The selector goes before the rows are cleared and the bed is taken down, as it was built on
    // both.
    selector.reset();
    GamePartyBoardData::Clear();
    WidgetsTestBed::TearDown();
  }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Declared after the recorder it points to, so it is destroyed first.
  ScopedFace<StringsFace> stringsFace{&strings};
  std::int32_t mainIndex = 0, subIndex = 0, targetIndex = 0;
  std::unique_ptr<PartyContentsSelector> selector;
};

TEST_F(PartyFloorPadTest, ThePadOffersTheTowerUpToItsClearedFloor) {
  for (const auto& [cleared, offered] : {std::pair{7, 7}, std::pair{0, 1}}) {
    SCOPED_TRACE(cleared);
    worldMap.clearFloors[101] = cleared;
    // Calls of the round before are dropped, so the check below proves that this opening asked for
    // the cleared floor again.
    worldMap.calls.clear();
    selector->ShowFloorNumberPad();
    EXPECT_TRUE(worldMap.Has("GetClearFloor(101)"));
    UIPartyNumberPad* pad = UIPartyNumberPad::GetDefault();
    ASSERT_NE(pad, nullptr);
    // The pad opens with the highest floor on offer already entered.
    EXPECT_EQ(pad->CurrentValue(), offered);
  }
  // A floor chosen becomes the floor.
  worldMap.clearFloors[101] = 7;
  selector->ShowFloorNumberPad();
  // The max button enters 7, and apply hands it to the selector, which writes it through its
  // pointer into subIndex.
  UIPartyNumberPad::GetDefault()->OnClickMaxButton();
  UIPartyNumberPad::GetDefault()->OnClickApplyBtn();
  EXPECT_EQ(subIndex, 7);
}

// The level button asks the server for the highest level; its pad offers
// no limit (0) up to that level, and the level chosen becomes the limit.
TEST_F(PartyFloorPadTest, TheLevelPadOffersUpToTheServersHighestLevel) {
  // The process id in the name keeps test processes that run side by side from sharing one file.
  const std::filesystem::path prefsFile =
      std::filesystem::temp_directory_path() / ("party_level_prefs_" + std::to_string(::getpid()) + ".json");
  // A file left behind under the same name would bring its stored choices into the popup.
  std::filesystem::remove(prefsFile);
  ASSERT_TRUE(engine::Prefs::Instance().Load(prefsFile));
  // The recorders are in place before the template is built, because waking the popup already asks
  // for the actor's name to form its storage key.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  engine::SceneObject* object =
      engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyCreatePopup", canvas->transform());
  UIPartyCreatePopup::BuildTemplate(*object);
  // A Ref instead of a plain pointer, so the end of the test can tell that the popup is gone.
  engine::Ref<UIPartyCreatePopup> popup(object->GetComponent<UIPartyCreatePopup>());
  ASSERT_TRUE(popup);
  // Sounds from the set-up are dropped, which leaves the click as the one sound expected next.
  platform.played.clear();
  popup->_levelButton->onClick.Invoke();
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
  const auto asked = connector.SentOf<KVNF::cs_character_max_level_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->actor_key(), 0);
  EXPECT_EQ(UIPartyNumberPad::GetDefault(), nullptr) << "no pad before the answer";
  KVNF::sc_character_max_level_res highest;
  highest.set_max_level(30);
  // The answer is passed straight to the handler, with no network in between.
  popup->On_sc_character_max_level_res(AGENTTYPE::FIELD, 0, highest);
  UIPartyNumberPad* pad = UIPartyNumberPad::GetDefault();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->CurrentValue(), 0);
  // From 0, max raises the value to 30, and apply runs the finish event that sets and shows the
  // limit.
  pad->OnClickMaxButton();
  pad->OnClickApplyBtn();
  EXPECT_EQ(popup->Data().LimitLevel, 30);
  EXPECT_EQ(popup->_levelText->text(), "30");
  // Setting the level also saves the choices under the last-setting key.
  EXPECT_FALSE(engine::Prefs::Instance().GetString(popup->GetCacheDataKey("last_setting")).empty());
  // A pad left open closes with the popup.
  popup->On_sc_character_max_level_res(AGENTTYPE::FIELD, 0, highest);
  ASSERT_NE(UIPartyNumberPad::GetDefault(), nullptr);
  popup->OnClickCancelButton();
  // A frame is stepped first, so that the destruction asked for by the cancel button has taken
  // place.
  frames.Step();
  EXPECT_FALSE(popup);
  EXPECT_EQ(UIPartyNumberPad::GetDefault(), nullptr);
  std::filesystem::remove(prefsFile);
}

}  // namespace
