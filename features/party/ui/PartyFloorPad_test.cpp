// The contents choice's floor pad: the tower's floors up to the one the
// player cleared, the first floor for a tower never cleared.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/rows/GamePartyBoardData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "features/party/ui/PartyContentsSelector.h"
#include "features/party/ui/UIPartyNumberPad.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorldMap.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class PartyFloorPadTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIPartyNumberPad::kTemplatePath) + ".template", "UIPartyNumberPad",
                [](engine::SceneObject& r) { UIPartyNumberPad::BuildTemplate(r); });
    Pack();
    tables.Add("GamePartyBoardData", R"([{"key": 1, "type_1_text": "party_tower", "type_1_value": "101"}])").Open();
    GamePartyBoardData::ReadAll();
    selector = PartyContentsSelector::Make(PartyContentsSelector::Build(canvas->transform(), 0), &mainIndex, &subIndex,
                                           &targetIndex, nullptr, nullptr);
  }
  void TearDown() override {
    selector.reset();
    GamePartyBoardData::Clear();
    WidgetsTestBed::TearDown();
  }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  std::int32_t mainIndex = 0, subIndex = 0, targetIndex = 0;
  std::unique_ptr<PartyContentsSelector> selector;
};

TEST_F(PartyFloorPadTest, ThePadOffersTheTowerUpToItsClearedFloor) {
  for (const auto& [cleared, offered] : {std::pair{7, 7}, std::pair{0, 1}}) {
    SCOPED_TRACE(cleared);
    worldMap.clearFloors[101] = cleared;
    worldMap.calls.clear();
    selector->ShowFloorNumberPad();
    EXPECT_TRUE(worldMap.Has("GetClearFloor(101)"));
    UIPartyNumberPad* pad = UIPartyNumberPad::GetDefault();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->CurrentValue(), offered);
  }
  // A floor chosen becomes the floor.
  worldMap.clearFloors[101] = 7;
  selector->ShowFloorNumberPad();
  UIPartyNumberPad::GetDefault()->OnClickMaxButton();
  UIPartyNumberPad::GetDefault()->OnClickApplyBtn();
  EXPECT_EQ(subIndex, 7);
}

}  // namespace
