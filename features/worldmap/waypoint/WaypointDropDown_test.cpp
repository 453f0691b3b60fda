/*
 * Drives the drop-down through its caption button and row views and checks the selection, the
 * caption, the HUD message and the rows. The fixture builds a small widget by hand with two open
 * entries and a locked one, and records each reported change. Each test starts from that state,
 * with Tower A selected and the list closed.
 */
#include "features/worldmap/waypoint/WaypointDropDown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/waypoint/UIWayPointDropDownItem.h"
#include "services/testing/RecordingHud.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class WaypointDropDownTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    UIWayPointDropDownItem::RegisterTemplate();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("WaypointDropDown");
    // The root stays inactive until the fields are set, because Awake hooks the caption button
    // only if captionButton is already there.
    root->SetActive(false);
    drop = root->AddComponent<WaypointDropDown>();
    drop->captionButton = UiParts::ShadedButton(root->transform(), "captionButton", {300, 56});
    drop->captionText = UiParts::MarkupLabel(root->transform(), "captionText", {300, 56});
    drop->dropDownScrollRect = UiParts::Rect(root->transform(), "list", {300, 400});
    // The list object doubles as the rows' parent, so it is also the object that the forced layout
    // works on.
    drop->dropdownLayoutGroupContent = drop->dropDownScrollRect->transform();
    // There is one template, so item type 0 is the only one that gets a row.
    drop->dropdownItems = {&itemTemplate};
    root->SetActive(true);
    std::vector<WaypointDropDownData> list(3);
    // The index field equals the position here, while the context values 101 to 103 differ from
    // both, so a test can tell which field a lookup uses.
    list[0].SetData(0, 0, 101, "Tower A", "", true);
    list[1].SetData(1, 0, 102, "Tower B", "", true);
    list[2].SetData(2, 0, 103, "Tower C", "Clear tower B first", false);
    drop->SetDropDownList(list);
    drop->OnChangeValue = [this](int index) { changes.push_back(index); };
    frames.Step();
  }

  // The drop-down keeps a bare pointer to this template, so it lives in the fixture and not in
  // SetUp.
  engine::Template itemTemplate{"item", UIWayPointDropDownItem::kBuilder, "item", true, {}};
  WaypointDropDown* drop = nullptr;
  std::vector<int> changes;
};

TEST_F(WaypointDropDownTest, AnOpenEntryIsChosenAndALockedOneTellsWhy) {
  ASSERT_EQ(drop->Items().size(), 3u);
  EXPECT_EQ(drop->captionText->text(), "Tower A");
  EXPECT_FALSE(drop->Items()[2]->IsOpen());
  drop->captionButton->onClick.Invoke();
  ASSERT_TRUE(drop->IsShowDropDownList());
  // The selected entry again: the list stays open and nothing changes.
  drop->Items()[0]->OnClick();
  EXPECT_TRUE(drop->IsShowDropDownList());
  EXPECT_TRUE(changes.empty());
  // The locked entry leaves selection and list as they were and only sends its reason to the HUD.
  drop->Items()[2]->OnClick();
  EXPECT_EQ(drop->SelectedIndex(), 0);
  EXPECT_TRUE(drop->IsShowDropDownList());
  ASSERT_FALSE(hud.topTexts.empty());
  EXPECT_EQ(hud.topTexts.back(), "Clear tower B first");
  drop->Items()[1]->OnClick();
  EXPECT_EQ(drop->SelectedIndex(), 1);
  EXPECT_EQ(drop->captionText->text(), "Tower B");
  EXPECT_FALSE(drop->IsShowDropDownList());
  // One entry in the record proves that neither the repeated nor the locked click reported a
  // change.
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(WaypointDropDownTest, TheFirstEntryIsNeverRemovedAndUnknownItemTypesGetNoView) {
  // Index 0 names the first entry, which is refused; 2 removes Tower C; 7 matches nothing.
  EXPECT_FALSE(drop->RemoveDropDownData(0));
  EXPECT_TRUE(drop->RemoveDropDownData(2));
  EXPECT_FALSE(drop->RemoveDropDownData(7));
  EXPECT_EQ(drop->Options().size(), 2u);
  WaypointDropDownData odd;
  // Item type 4 lies outside the single template, so the options grow to three while the rows stay
  // at two.
  odd.SetData(5, 4, 0, "elsewhere", "", true);
  drop->AddDropDownData(odd);
  drop->Refresh();
  frames.Step();
  EXPECT_EQ(drop->Items().size(), 2u);
}

// The rebuilt list is laid out at once: its rows stand apart before the
// frame's canvas update.
TEST_F(WaypointDropDownTest, TheRebuiltListIsLaidOutAtOnce) {
  UiParts::Column(drop->dropDownScrollRect.Get(), 0);
  drop->captionButton->onClick.Invoke();
  ASSERT_TRUE(drop->IsShowDropDownList());
  // No frame step follows before the positions are read, since a step could place the rows by the
  // ordinary update and hide a missing immediate layout.
  drop->Refresh();
  ASSERT_EQ(drop->Items().size(), 3u);
  const auto y = [&](std::size_t i) { return drop->Items()[i]->sceneObject()->transform()->localPosition().y; };
  // A larger y is higher up, so the rows must run downwards in option order.
  EXPECT_GT(y(0), y(1));
  EXPECT_GT(y(1), y(2));
}

}  // namespace
