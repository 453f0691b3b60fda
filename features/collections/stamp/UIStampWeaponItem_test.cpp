// The stamp window's weapon icon: the local player's class icon for a
// weapon type, sized to the picture once it loads, and nothing without the
// player's actor or a row of its class for the type.
#include "features/collections/stamp/UIStampWeaponItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingActors.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

constexpr int kStampWeaponPlayer = 1;

class UIStampWeaponItemTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The three pictures differ in both width and height, so a wrong picture also shows up as a
    // wrong size.
    AddAsset("UI/Mirel2/RuntimeLoad/weapon_blade.png", engine::AssetKind::Sprite, engine::testing::Png(40, 24));
    AddAsset("UI/Mirel2/RuntimeLoad/weapon_bow.png", engine::AssetKind::Sprite, engine::testing::Png(36, 30));
    AddAsset("UI/Mirel2/RuntimeLoad/weapon_elf_blade.png", engine::AssetKind::Sprite, engine::testing::Png(20, 44));
    Pack();
    // The table has no "range" row for elfF. That gap serves the case in which the class is known
    // but nothing matches the type.
    tables
        .Add("GameSkillWeaponType", R"([
          {"index": 1, "klass": "humanM", "itemType": "blade", "iconRes": "weapon_blade"},
          {"index": 2, "klass": "humanM", "itemType": "range", "iconRes": "weapon_bow"},
          {"index": 3, "klass": "elfF", "itemType": "blade", "iconRes": "weapon_elf_blade"}])");
    tables.Open();
  }
  void TearDown() override {
    // The item is destroyed before the base class takes the test bed down. It is still null if the
    // test stopped before its first Build.
    if (item) engine::Object::DestroyImmediate(item->sceneObject());
    WidgetsTestBed::TearDown();
  }

  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  // Declared after the recorder it points to, and so destroyed before it: members go in reverse
  // order.
  ScopedFace<ActorsFace> actorsFace{&actors};
  UIStampWeaponItem* item = nullptr;
};

TEST_F(UIStampWeaponItemTest, TheClassIconOfTheWeaponTypeLoadsAndSizesTheImageToThePicture) {
  // A case with an empty path expects no sprite and the 48 by 48 size that Build gives the icon.
  struct Case {
    bool player;
    const char* klass;
    const char* weaponType;
    std::string path;  // none when nothing loads
    engine::Vector2 size;
  } cases[] = {
      {true, "humanM", "blade", "UI/Mirel2/RuntimeLoad/weapon_blade.png", {40, 24}},
      {true, "humanM", "range", "UI/Mirel2/RuntimeLoad/weapon_bow.png", {36, 30}},
      {true, "elfF", "blade", "UI/Mirel2/RuntimeLoad/weapon_elf_blade.png", {20, 44}},
      {true, "elfF", "range", "", {48, 48}},     // no row of the class for the type
      {false, "humanM", "blade", "", {48, 48}},  // no local player
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.klass) + " " + c.weaponType);
    // The player's state is set up anew for each case, so the last case really runs without the
    // actor that the earlier ones spawned.
    actors.spawned.clear();
    actors.controlActorId = c.player ? kStampWeaponPlayer : -1;
    if (c.player) actors.spawned[kStampWeaponPlayer] = {};
    actors.controlActorKlass = c.klass;
    // Each case gets a new item. Set leaves the old icon in place when it finds nothing, so a
    // reused item would still show the picture of the case before.
    if (item) engine::Object::DestroyImmediate(item->sceneObject());
    item = UIStampWeaponItem::Build(canvas->transform());
    item->Set(c.weaponType);
    // The load is asynchronous, so frames have to pass before the path, the sprite and the size
    // can be checked.
    frames.StepSeconds(0.1);
    EXPECT_EQ(item->ImageIcon.ImagePath(), c.path);
    engine::Image* icon = item->ImageIcon._image.Get();
    EXPECT_EQ(icon->sprite() != nullptr, !c.path.empty());
    const auto* frame = dynamic_cast<const engine::RectTransform*>(icon->sceneObject()->transform());
    ASSERT_NE(frame, nullptr);
    // The native size is the picture's pixels divided by its pixels per unit: 40 by 24 pixels at 2
    // per unit would give 20 by 12. Where nothing loads there is no sprite to ask, and dividing by
    // 1 compares with the built 48 by 48.
    const float ppu = c.path.empty() ? 1.0f : icon->pixelsPerUnit();
    EXPECT_EQ(frame->sizeDelta().x, c.size.x / ppu) << "sized to the picture";
    EXPECT_EQ(frame->sizeDelta().y, c.size.y / ppu);
  }
}

}  // namespace
