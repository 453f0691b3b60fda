/*
 * Drives the appearance panel through real list views and small fixture tables, clicking cells and
 * reading back marks, selected positions and reported choices. SetUp builds five lists, hands them
 * to the panel together with one shared pick window, and records the face and hair colour events
 * in two vectors. The tests then make a list, click one of its shown cells and compare the vectors
 * with what the click should have announced. The pick window has no board here, so a pick is
 * imitated by calling its callback directly.
 */
#include "core/create/UICharacterShapePanel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "services/testing/RecordingPlatform.h"
#include "core/create/UIActorCustomItem.h"
#include "core/create/UIActorCustomItemList.h"
#include "core/create/UIColorPickWindow.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class ShapePanelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Actor 1 belongs to the class humanM, which owns two face rows and one hair row; that is
    // where the expected item counts of 2 and 1 come from. The row keys 10, 11 and 20 differ from
    // the itemkey values, so a reported key shows which column it was read from.
    tables_
        .Add("GameActorData", R"([{"key": 1, "klass": "humanM"}])")
        .Add("GameFaceType", R"([{"key": 10, "Type": "face", "klass": "humanM", "itemkey": 1, "thumbnail": "f0"},
                                 {"key": 11, "Type": "face", "klass": "humanM", "itemkey": 2, "thumbnail": "f1"},
                                 {"key": 20, "Type": "hair", "klass": "humanM", "itemkey": 3, "thumbnail": "h0"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::Create("shape");
    using Kind = UIActorCustomItemList::CellKind;
    auto grid = [root](const char* name) {
      return UIActorCustomItemList::Create(root->transform(), name, {400, 400}, {90, 90}, Kind::Shape, false);
    };
    auto row = [root](const char* name) {
      return UIActorCustomItemList::Create(root->transform(), name, {480, 60}, {50, 50}, Kind::Color, true);
    };
    face_ = grid("face");
    hair_ = grid("hair");
    skin_ = row("skin");
    hairColor_ = row("hairColor");
    eye_ = row("eye");
    panel_ = root->AddComponent<UICharacterShapePanel>();
    panel_->faceShapeScrollView = face_;
    panel_->hairShapeScrollView = hair_;
    panel_->skinColorScrollView = skin_;
    panel_->hairColorScrollView = hairColor_;
    panel_->eyeColorScrollView = eye_;
    window_ = engine::SceneObject::Create("pick")->AddComponent<UIColorPickWindow>();
    // The window starts closed, so that the free colour test can see the click on the entry open
    // it.
    window_->sceneObject()->SetActive(false);
    panel_->SetSkinColorPickWindow(window_);
    panel_->SetHairColorPickWindow(window_);
    panel_->SetEyeColorPickWindow(window_);
    panel_->FaceChanged().Add([this](int p, int key) { shapes_.emplace_back(p, key); });
    panel_->HairColorChanged().Add([this](int p, const engine::Color& c) { colors_.emplace_back(p, c); });
    panel_->SetActorKey(1);
  }
  void TearDown() override {
    EngineTest::TearDown();
  }

  tablebuilder::FixtureTables tables_;
  RecordingPlatform sound_;
  // Declared after the recorder it points to: members are destroyed in reverse order, so the
  // registration ends before the recorder goes away.
  ScopedFace<PlatformFace> sound_Face{&sound_};
  UICharacterShapePanel* panel_ = nullptr;
  UIActorCustomItemList *face_ = nullptr, *hair_ = nullptr, *skin_ = nullptr, *hairColor_ = nullptr, *eye_ = nullptr;
  UIColorPickWindow* window_ = nullptr;
  std::vector<std::pair<int, int>> shapes_;
  std::vector<std::pair<int, engine::Color>> colors_;
};

// A list longer than its view has cells only for what is in view; moving
// to the selection brings its cell in, marked, and the cell that left is
// reused.
TEST_F(ShapePanelTest, AShapeGridLongerThanItsViewShowsOnlyWhatIsInView) {
  // One cell of 90 by 90 already fills the 95 by 60 view: a second does not fit beside it, and the
  // height does not even hold the first in full. Position 0 therefore has a cell and position 1
  // has none until the list moves.
  UIActorCustomItemList* small = UIActorCustomItemList::Create(nullptr, "small", {95, 60}, {90, 90},
                                                               UIActorCustomItemList::CellKind::Shape, false);
  // Replaces the view after the panel was set up; the panel has to read its reference at the time
  // the list is made for this to take effect.
  panel_->faceShapeScrollView = small;
  panel_->MakeFaceList(-1, false);
  ASSERT_EQ(small->ItemCount(), 2);
  ASSERT_NE(small->ShownCell(0), nullptr);
  EXPECT_EQ(small->ShownCell(1), nullptr);

  panel_->MakeFaceList(1, false);
  UIActorCustomItem* shown = small->ShownCell(1);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Path(), "UI/Mirel/Cha_portrait/f1.png");
  EXPECT_TRUE(shown->IsMarked());
  EXPECT_EQ(small->ShownCell(0), nullptr);
}

TEST_F(ShapePanelTest, FaceListShowsTheClassRowsAndReportsTheChosenKey) {
  panel_->MakeFaceList(1, false);
  ASSERT_EQ(face_->ItemCount(), 2);
  EXPECT_EQ(face_->ShownCell(0)->Path(), "UI/Mirel/Cha_portrait/f0.png");
  EXPECT_FALSE(face_->ShownCell(0)->IsMarked());
  EXPECT_TRUE(face_->ShownCell(1)->IsMarked());
  face_->ShownCell(0)->Click();
  // One entry after one click also proves that making the list with position 1 marked reported
  // nothing by itself.
  ASSERT_EQ(shapes_.size(), 1u);
  // The pair is the position 0 and the row's key 10.
  EXPECT_EQ(shapes_[0], std::make_pair(0, 10));
  EXPECT_TRUE(face_->ShownCell(0)->IsMarked());
  EXPECT_FALSE(face_->ShownCell(1)->IsMarked());
  EXPECT_EQ(panel_->SelectedFaceIndex(), 0);
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/rorate_menu"));
  panel_->MakeHairList(-1, false);
  EXPECT_EQ(hair_->ItemCount(), 1);
}

TEST_F(ShapePanelTest, FreeColourEntryOpensTheWindowAndTheFirstPickReports) {
  panel_->MakeHairColorList(0, false);
  // The hair colours have six entries, so position 5 is the last one, which opens the window
  // instead of reporting a colour at once.
  hairColor_->ShownCell(5)->Click();
  EXPECT_TRUE(window_->sceneObject()->activeSelf());
  EXPECT_TRUE(colors_.empty());
  // Stands in for a press on the board. The report carries position 5, the entry the window was
  // opened from.
  window_->_onPickedColor(engine::Color(0.5f, 0.25f, 0, 1));
  ASSERT_EQ(colors_.size(), 1u);
  EXPECT_EQ(colors_[0].first, 5);
  EXPECT_FLOAT_EQ(colors_[0].second.r, 0.5f);
  // Choosing it again while the window is open only moves the selection.
  hairColor_->ShownCell(1)->Click();
  ASSERT_EQ(colors_.size(), 2u);
  hairColor_->ShownCell(5)->Click();
  EXPECT_EQ(colors_.size(), 2u);
  EXPECT_EQ(panel_->SelectedHairColorIndex(), 5);
}

TEST_F(ShapePanelTest, NegativeSelectionsAndColoursByPosition) {
  panel_->MakeSkinColorList(-1, false);
  EXPECT_EQ(panel_->SelectedSkinColorIndex(), -1);
  // Seven cells of 50 take 350 of the row's 480 width, so each position has a shown cell and the
  // pointer can be used without a null check.
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(skin_->ShownCell(i)->IsMarked());
  panel_->MakeHairColorList(-1, false);
  // The three colour lists treat a negative position differently: skin keeps -1 and marks nothing,
  // while hair and eyes fall back to position 0.
  panel_->MakeEyeColorList(-3, false);
  EXPECT_EQ(panel_->SelectedHairColorIndex(), 0);
  EXPECT_EQ(panel_->SelectedEyeColorIndex(), 0);
  EXPECT_EQ(panel_->GetMaxSkinColorIndex(), 6);
  EXPECT_EQ(panel_->GetMaxHairColorIndex(), 5);
  // Position 7 is one past the last skin entry, 6, and must still give a usable colour.
  EXPECT_FLOAT_EQ(panel_->GetSkinColorByIndex(7).g, 1.0f);
  EXPECT_FLOAT_EQ(panel_->GetSkinColorByIndex(6).r, 1.0f);  // the window's colour: white at first
  const engine::Color first = panel_->GetHairColorByIndex(0);
  EXPECT_NEAR(first.r, 0x3F / 255.0f, 1e-4);
  EXPECT_FLOAT_EQ(first.a, 1.0f);
}

TEST_F(ShapePanelTest, PagesSwapShapeAndColourRowsButKeepTheEyeRow) {
  panel_->SetShowType(UICharacterShapePanel::ShowType::Hair);
  EXPECT_FALSE(face_->sceneObject()->activeSelf());
  EXPECT_FALSE(skin_->sceneObject()->activeSelf());
  EXPECT_TRUE(hair_->sceneObject()->activeSelf());
  EXPECT_TRUE(eye_->sceneObject()->activeSelf());
  panel_->SetShowType(UICharacterShapePanel::ShowType::Face);
  EXPECT_TRUE(face_->sceneObject()->activeSelf());
  EXPECT_FALSE(hairColor_->sceneObject()->activeSelf());
  EXPECT_TRUE(eye_->sceneObject()->activeSelf());
}

TEST_F(ShapePanelTest, DisablingForgetsTheActorKey) {
  // With the key back at -1, the creation panel's next fill sees a different actor and makes the
  // shape grids again.
  panel_->SetEnabled(false);
  EXPECT_EQ(panel_->ActorKey(), -1);
}

}  // namespace
