// A house's wallpaper over a model that loads after the capsule's update:
// the wallpaper reaches the walls once the model is in, without waiting for
// another update of the land.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/PngBytes.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewHouse.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Bed = PrivateLandTestBed;

// Hangs a tagged renderer under the model. The tag comes from ObjectViewHouse's own constants, so
// a part is told apart as wall or floor by the tag and not by its name.
engine::MeshRenderer* Tagged(engine::SceneObject& model, const char* name, const char* tag) {
  engine::SceneObject* part = engine::SceneObject::Create(name, model.transform());
  part->SetTag(tag);
  return part->AddComponent<engine::MeshRenderer>();
}

// Reads the renderer's property block, not its material, so a null result means nothing has been
// put over the part's own texture.
engine::Object* BaseTexture(engine::MeshRenderer& renderer) {
  engine::MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  return block.GetTexture("Base_Tex");
}

class PrivateLandHouseTextureTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddAsset("Characters/HousingStructure/wall_a.png", engine::AssetKind::Texture, engine::testing::Png(4, 4));
    Pack();
    PrivateLand::View::ResetForTests();
    bed = std::make_unique<Bed>();
  }
  void TearDown() override {
    // View keeps state outside any one object, so it is cleared on both sides of the test: nothing
    // comes in from an earlier test and nothing is left for the next.
    PrivateLand::View::ResetForTests();
    bed.reset();
    WidgetsTestBed::TearDown();
  }

  std::unique_ptr<Bed> bed;
};

TEST_F(PrivateLandHouseTextureTest, AWallpaperReachesAHouseWhoseModelArrivesAfterTheUpdate) {
  Bed::PutFloorSettings(16);
  Bed::PutBoxSettings("table_a", 2);
  engine::SceneObject* root = bed->LoadCapsuleRoot();
  KVNF::Housing_Structure house = Bed::Structure(5, Bed::kTable, 1);
  house.set_parentnode(1);
  // The house is object 5, and the wallpaper, object 6, carries that 5 as its last argument. Both
  // are in the land before the capsule is attached, while the house has no model yet.
  bed->EnterWith({house, Bed::Structure(6, Bed::kWallpaper, 5)});
  PrivateLand::CapsuleView* capsule = PrivateLand::CapsuleView::AttachTo(*root, Bed::kCapsule);
  ASSERT_NE(capsule, nullptr);
  PrivateLand::ObjectView* view = capsule->GetObjectViewByObjectId(5);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(capsule->GetObjectViewByObjectId(6), nullptr) << "a wallpaper dresses its house, it has no view";

  // The model is built only now, and no land update follows, so LoadView() is the one step left
  // that can bring the wallpaper to the wall.
  engine::SceneObject* model = engine::SceneObject::Create("house");
  engine::MeshRenderer* wall = Tagged(*model, "wall", PrivateLand::ObjectViewHouse::TextureWallTag);
  // The floor part is there to show that the wallpaper goes by tag: painting each renderer of the
  // model would fail the last check.
  engine::MeshRenderer* floor = Tagged(*model, "floor", PrivateLand::ObjectViewHouse::TextureFloorTag);
  view->LoadView(model);
  engine::Object* paper = BaseTexture(*wall);
  ASSERT_NE(paper, nullptr) << "the wallpaper waited for another update of the land";
  EXPECT_NE(dynamic_cast<engine::Texture2D*>(paper), nullptr);
  EXPECT_EQ(BaseTexture(*floor), nullptr) << "the floor keeps its own texture";
}

}  // namespace
