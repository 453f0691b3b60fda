/*
 * Checks how a cell loads its thumbnail, using real asset bundles packed in memory by the fixture.
 * Each test asks for an address, steps frames so that the asynchronous answer can arrive, and then
 * looks at the icon's sprite. The two packed images differ in width, 8 and 16, so the width tells
 * which request filled the icon.
 */
#include "core/create/UIActorCustomItem.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/MirelAddressables.h"
#include "assets/testing/AssetTestBed.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace {

using assets_test::Png;
using engine::AssetKind;

constexpr const char* kFace0 = "UI/Mirel/Cha_portrait/f0.png";
constexpr const char* kFace1 = "UI/Mirel/Cha_portrait/f1.png";

class CustomItemIconTest : public assets_test::AssetTestBed {
 protected:
  void SetUp() override {
    AssetTestBed::SetUp();
    BundlePacker packer;
    auto& ui = packer.AddBundle("ui");
    ui.Asset(kFace0, AssetKind::Sprite, Png(8, 8));
    ui.Asset(kFace1, AssetKind::Sprite, Png(16, 8));
    Install(packer);
    core_.launcherMode = true;
    MirelAddressables::Instance();
    frames.Step();
    engine::SceneObject* o = engine::SceneObject::Create("UIActorCustomItem");
    cell_ = o->AddComponent<UIActorCustomItem>();
    icon_ = engine::SceneObject::Create("icon", o->transform())->AddComponent<engine::Image>();
    cell_->_iconImage = icon_;
  }
  // Gives the load up to 60 frames and returns false if no sprite of that width has appeared by
  // then.
  bool StepUntilSprite(int width) {
    return frames.StepUntil([&] { return icon_->sprite() && icon_->sprite()->width() == width; }, 60);
  }

  UIActorCustomItem* cell_ = nullptr;
  engine::Image* icon_ = nullptr;
};

TEST_F(CustomItemIconTest, ThumbnailRequestFillsTheIconAndALaterRequestWins) {
  cell_->SetIconImage(kFace0);
  EXPECT_EQ(cell_->Path(), kFace0);
  ASSERT_TRUE(StepUntilSprite(8));
  engine::Sprite* first = icon_->sprite();
  cell_->SetIconImage(kFace0);  // the same address: no new request
  frames.Step(5);
  EXPECT_EQ(icon_->sprite(), first);
  // Two requests in a row: only the last one's sprite is shown.
  cell_->SetIconImage(kFace1);
  // The kFace1 call changed the stored address, so this is a new request although kFace0 was shown
  // before. A width of 16 at the end would mean that the replaced request had won.
  cell_->SetIconImage(kFace0);
  frames.Step(30);
  EXPECT_EQ(cell_->Path(), kFace0);
  ASSERT_NE(icon_->sprite(), nullptr);
  EXPECT_EQ(icon_->sprite()->width(), 8);
}

TEST_F(CustomItemIconTest, UnknownAddressOrAGoneCellLeavesNoSprite) {
  cell_->SetIconImage("UI/Mirel/Cha_portrait/none.png");
  frames.Step(30);
  EXPECT_EQ(icon_->sprite(), nullptr);
  cell_->SetIconImage(kFace1);
  // Destroyed before any frame is stepped, while the request is still pending.
  engine::Object::Destroy(cell_->sceneObject());
  frames.Step(30);  // the pending answer finds no cell and is dropped
  SUCCEED();
}

}  // namespace
