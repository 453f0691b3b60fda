// The servants' face draws the servant card other screens list servants
// with: an actor row at a rank, its red dot and check mark, and its tap; an
// object without the card takes nothing.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/MirelServants.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// Members are destroyed in reverse order, so `servants`, declared last, goes while the recording
// faces are still in scope, and each recording outlives the ScopedFace that points to it.
class MirelServantsServantIconTest : public engine::testing::EngineTest {
 protected:
  // `servants` is already built when this runs; that works because its constructor reads no table.
  void SetUp() override {
    EngineTest::SetUp();
    // One actor row is enough: key 7 and rarity "hero" are what the test asks for below.
    tables.Add("GameActorData", R"([{"key": 7, "stringKey": "wolf", "rarity": "hero", "Attribute": "fire",
                                     "portraitIcon": "UI/Mirel/Portrait/wolf"}])")
        .Open();
  }

  tablebuilder::FixtureTables tables;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  MirelServants servants;
};

TEST_F(MirelServantsServantIconTest, TheCardShowsTheServantAtItsRankWithItsMarksAndTap) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Card");
  servants.BuildServantIcon(*root);
  UIViewServantIcon* card = root->GetComponent<UIViewServantIcon>();
  ASSERT_NE(card, nullptr);

  // Rank 4 is passed in by the caller, as the actor row has none.
  servants.ShowServantIconOfActor(*root, 7, 4);
  EXPECT_EQ(card->ActorKey(), 7);
  EXPECT_EQ(card->Rank(), 4);
  ASSERT_NE(card->_imageRarity[0]->sprite(), nullptr);
  // The ground picture must follow the row's rarity, which shows that the row was found by key 7.
  EXPECT_EQ(card->_imageRarity[0]->sprite()->name(), UIViewServantIcon::RarityGroundPath("hero"));
  // The two calls swap the flags, so a mark that ignores its argument or takes the other's fails
  // one of them.
  servants.SetServantIconMarks(*root, true, false);
  EXPECT_TRUE(card->IsRedDot());
  EXPECT_FALSE(card->_checkMark->activeSelf());
  servants.SetServantIconMarks(*root, false, true);
  EXPECT_FALSE(card->IsRedDot());
  EXPECT_TRUE(card->_checkMark->activeSelf());

  int taps = 0;
  servants.SetServantIconClick(*root, [&taps] { ++taps; });
  card->_button->onClick.Invoke();
  EXPECT_EQ(taps, 1);
  // nullptr makes an empty std::function, which clears the handler; the count stays at 1 after the
  // second tap.
  servants.SetServantIconClick(*root, nullptr);
  card->_button->onClick.Invoke();
  EXPECT_EQ(taps, 1) << "a card without a handler does nothing on a tap";

  engine::SceneObject* bare = engine::SceneObject::CreateWith<engine::RectTransform>("Bare");
  // `bare` has no card component, so each call must return early, and none may add the component.
  servants.ShowServantIconOfActor(*bare, 7, 1);
  servants.SetServantIconMarks(*bare, true, true);
  servants.SetServantIconClick(*bare, [&taps] { ++taps; });
  EXPECT_EQ(bare->GetComponent<UIViewServantIcon>(), nullptr);
  engine::SceneObject::Destroy(bare);
  engine::SceneObject::Destroy(root);
}

}  // namespace
