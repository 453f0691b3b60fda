/*
 * Builds the real template and checks the result in two states. The first test reads the panel
 * while it is still hidden, so it covers only what Build itself wires up. The second moves the
 * shape panel under an active object, lets a frame pass and fills the skin row, so it covers the
 * cells a player would see.
 */
#include "core/lobby/UICreateActorPanelTemplate.h"

#include <gtest/gtest.h>

#include "core/create/UIActorCustomItem.h"
#include "core/create/UIActorCustomItemList.h"
#include "core/create/UICharacterShapePanel.h"
#include "core/create/UIColorPickWindow.h"
#include "core/create/UICreateActorPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingStrings.h"

namespace {

class CreateActorPanelTemplateTest : public engine::testing::EngineTest {
 protected:
  // Declared before the scoped face that points to it. Members are destroyed in reverse order, so
  // the face is taken down while the strings still exist.
  RecordingStrings strings_;
  ScopedFace<StringsFace> stringsFace_{&strings_};
};

// The creation panel carries its appearance part: the face and hair tabs,
// the shape grids and colour rows, the outfit and weapon presets on the two
// side panels with their slide anchors, and the free-colour window.
TEST_F(CreateActorPanelTemplateTest, ThePanelCarriesItsAppearanceTabsListsAndColourWindow) {
  UICreateActorPanel* panel = UICreateActorPanelTemplate::Build(nullptr);
  ASSERT_NE(panel->_selectCustum.Get(), nullptr);
  engine::Transform* tabs = panel->_selectCustum->transform();
  // An assert and not an expect, because the loop below reaches for both children.
  ASSERT_EQ(tabs->childCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(tabs->GetChild(i)->sceneObject()->GetComponent<engine::Toggle>(), nullptr);
    EXPECT_NE(tabs->GetChild(i)->Find("acSelectFrame"), nullptr);
  }
  EXPECT_NE(panel->_toggleFaceText.Get(), nullptr);
  EXPECT_NE(panel->_toggleHairText.Get(), nullptr);
  ASSERT_NE(panel->_selectPreset.Get(), nullptr);
  // These counts follow the two ToggleColumn calls of the template, so a preset added there needs
  // its number changed here too.
  EXPECT_EQ(panel->_selectPreset->transform()->childCount(), 2);
  ASSERT_NE(panel->_selectWeaponPreset.Get(), nullptr);
  EXPECT_EQ(panel->_selectWeaponPreset->transform()->childCount(), 4);
  // Walks the addresses of the references, so both panels and their four slide anchors go through
  // the same check.
  for (const auto* anchor : {&panel->_customPanelLeft, &panel->_customPanelRight, &panel->_customPanelLeftStartPos,
                             &panel->_customPanelLeftEndPos, &panel->customPanelRightStartPos,
                             &panel->customPanelRightEndPos}) {
    EXPECT_NE(anchor->Get(), nullptr);
  }

  UICharacterShapePanel* shape = panel->_uiCharacterShapePanel.Get();
  ASSERT_NE(shape, nullptr);
  for (UIActorCustomItemList* list : {shape->faceShapeScrollView.Get(), shape->hairShapeScrollView.Get(),
                                      shape->skinColorScrollView.Get(), shape->hairColorScrollView.Get(),
                                      shape->eyeColorScrollView.Get()}) {
    EXPECT_NE(list, nullptr);
  }
  UIColorPickWindow* window = panel->_uiColorPickWindow.Get();
  ASSERT_NE(window, nullptr);
  // The window has to start closed, or it would open together with the panel.
  EXPECT_FALSE(window->sceneObject()->activeSelf());
  // The board needs one pixel for each place, width times height. Two empty sides would pass that
  // as 0 equals 0, which the check of the width below rules out.
  EXPECT_EQ(window->boardTexture.pixels.size(),
            static_cast<std::size_t>(window->boardTexture.width * window->boardTexture.height));
  EXPECT_GT(window->boardTexture.width, 0);
}

// The template's skin row lists every colour of the table, the last one
// the free-colour symbol.
TEST_F(CreateActorPanelTemplateTest, TheSkinRowShowsTheTableWithTheFreeColourLast) {
  UICreateActorPanel* panel = UICreateActorPanelTemplate::Build(nullptr);
  UICharacterShapePanel* shape = panel->_uiCharacterShapePanel.Get();
  // Build leaves its root inactive, and nothing beneath it would wake. Under the new active object
  // the shape panel can run without the rest of the panel being shown.
  shape->transform()->SetParent(engine::SceneObject::Create("Shown")->transform(), false);
  frames.Step();
  shape->MakeSkinColorList(0, false);
  UIActorCustomItemList* row = shape->skinColorScrollView.Get();
  // Taken from the table and not written as a number, so the test still holds when colours are
  // added or removed.
  const int count = static_cast<int>(UICharacterShapePanel::SkinColorTable().size());
  ASSERT_EQ(row->ItemCount(), count);
  ASSERT_NE(row->ShownCell(0), nullptr);
  // The list was made with 0 as its first argument, and the cell at index 0 is expected to carry
  // the mark.
  EXPECT_TRUE(row->ShownCell(0)->IsMarked());
  UIActorCustomItem* last = row->ShownCell(count - 1);
  ASSERT_NE(last, nullptr);
  // The last cell shows its symbol in place of the plain colour image, so exactly one of the two
  // objects may be active.
  EXPECT_TRUE(last->_colorCutumImage->activeSelf());
  EXPECT_FALSE(last->_colorImage->sceneObject()->activeSelf());
}

}  // namespace
