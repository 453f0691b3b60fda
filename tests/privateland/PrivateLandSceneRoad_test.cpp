// The assembled client's housing scene against the local servers, on the
// manual clock over loopback. The sample world's land is cap3, reached from
// cap2's second portal: on entering it the capsule loader gives the land its
// capsule view, which shows the server's table and the chair on it as
// object views with their models, each standing on its parent's panel.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"
#include "tests/privateland/LandRoadTest.h"

namespace {

using PrivateLand::CapsuleView;
using PrivateLand::ObjectView;

class PrivateLandSceneRoadTest : public LandRoadTest {
 protected:
  static CapsuleView* LandView() {
    engine::Transform* root = WorldFace::Get().FindLoadedCapsuleTransform("cap3");
    return root ? root->sceneObject()->GetComponent<CapsuleView>() : nullptr;
  }
};

TEST_F(PrivateLandSceneRoadTest, TheLandShowsThePlacedObjectsOnTheirPanels) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(WalkTo({18, 0, 10}, "cap2")) << "cap1's portal";
  EXPECT_EQ(LandView(), nullptr) << "no land is loaded yet";
  // cap2 stands at (100, 0, 0); its second portal leads to the land.
  // Out of the arrival portal first: a portal fires only once the player
  // has left every portal area.
  ActorsFace::Get().SetNaviPosition(ActorsFace::Get().ControlActorId(), {114, 1, 5}, true);
  ActorsFace::Get().ReCalculatePortalOuted();
  ASSERT_TRUE(WalkTo({126, 1, 5}, "cap3")) << "cap2's portal to the land";
  ASSERT_TRUE(Pump([] { return PrivateLandFace::Get().IsPrivateLandEnter(); })) << "the land was not entered";

  CapsuleView* land = nullptr;
  ASSERT_TRUE(Pump([&] {
    land = LandView();
    return land && land->GetObjectViewByObjectId(6) != nullptr;
  })) << "no object views on the land";
  EXPECT_TRUE(land->IsCurrent());
  ObjectView* root = land->RootObjectView();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Panels().size(), 1u) << "the land's settings give its floor";
  ObjectView* table = land->GetObjectViewByObjectId(5);
  ObjectView* chair = land->GetObjectViewByObjectId(6);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->ParentObjectView(), root);
  EXPECT_EQ(chair->ParentObjectView(), table) << "the chair stands on the table's top";
  ASSERT_TRUE(Pump([&] { return table->Model() != nullptr && chair->Model() != nullptr; })) << "no models";
  EXPECT_NE(table->Model()->GetComponent<engine::MeshRenderer>(), nullptr);

  // The table's footprint corner (its turned 2 x 1 box) lies on tile
  // (8, 8) of the floor, which starts at the land's corner (200, 0, 0).
  const engine::Vector3 corner = table->transform()->TransformPoint(table->TilePanelStandardPosition());
  EXPECT_NEAR(corner.x, 204, 0.01);
  EXPECT_NEAR(corner.z, 4, 0.01);
  EXPECT_NEAR(table->transform()->eulerAngles().y, 90, 0.01);
  EXPECT_GT(chair->transform()->position().y, table->transform()->position().y + 0.9f);
}

}  // namespace
