/*
 * Checks that a low graphics level in the field makes an LOD group give up its detailed level, and
 * that a hex tile's sprite follows the scale of its map's grid. Build makes a small hierarchy
 * whose pointers the fixture keeps; the settings are put in place before the frame step that
 * starts the entry. One test skips that start and calls ForceLowSpec on the group directly.
 */
#include "world/portal/GraphicLevelLodControlEntry.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingSettings.h"
#include "util/HexMap.h"
#include "util/HexTile.h"
#include "world/portal/HexTileItemControl.h"

namespace {

class GraphicLevelLodControlEntryTest : public SessionTestFixture {
 protected:
  // A group with levels {A, B} and {B} under one entry.
  void Build() {
    root = engine::SceneObject::Create("content");
    a = engine::SceneObject::Create("A", root->transform())->AddComponent<engine::MeshRenderer>();
    b = engine::SceneObject::Create("B", root->transform())->AddComponent<engine::MeshRenderer>();
    group = root->AddComponent<engine::LODGroup>();
    // B belongs to both levels and A only to the detailed one, which separates a renderer that
    // gets dropped from one that the coarser level still needs.
    group->SetLODs({{0.6f, {a, b}}, {0.2f, {b}}});
    root->AddComponent<GraphicLevelLodControlEntry>();
  }
  engine::SceneObject* root = nullptr;
  engine::MeshRenderer* a = nullptr;
  engine::MeshRenderer* b = nullptr;
  engine::LODGroup* group = nullptr;
};

TEST_F(GraphicLevelLodControlEntryTest, LowLevelsInTheFieldForceTheCoarseLevels) {
  const struct {
    std::optional<int> level;
    bool field;
    // Forcing takes both a level of 0 or 1 and the field. Level 2, level 1 outside the field and
    // an unset level leave the group as built.
    bool forced;
  } cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {1, false, false}, {std::nullopt, true, false}};
  for (const auto& c : cases) {
    services.settings.graphicsLevel = c.level;
    services.core.playScene = c.field;
    Build();
    frames.Step();  // start
    EXPECT_EQ(a->enabled(), !c.forced) << (c.level ? *c.level : -1) << c.field;
    EXPECT_TRUE(b->enabled());
    EXPECT_FLOAT_EQ(group->GetLODs()[0].screenRelativeTransitionHeight, c.forced ? 0.999f : 0.6f);
    EXPECT_FLOAT_EQ(group->GetLODs()[1].screenRelativeTransitionHeight, c.forced ? 0.05f : 0.2f);
    // Each case builds its own hierarchy, so the old one goes before Build overwrites the
    // fixture's pointers.
    engine::Object::DestroyImmediate(root);
  }
}

TEST_F(GraphicLevelLodControlEntryTest, ASingleLevelLosesAllItsRenderers) {
  Build();
  // B is no longer held by a coarser level, so it is switched off together with A.
  group->SetLODs({{0.5f, {a, b}}});
  GraphicLevelLodControlEntry::ForceLowSpec(*group);
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(b->enabled());
  EXPECT_FLOAT_EQ(group->GetLODs()[0].screenRelativeTransitionHeight, 0.999f);
}

TEST_F(GraphicLevelLodControlEntryTest, AHexTileSpriteFollowsItsMapsGridScale) {
  engine::SceneObject* mapObject = engine::SceneObject::Create("map");
  HexMap* map = mapObject->AddComponent<HexMap>();
  engine::SceneObject* tileObject = engine::SceneObject::Create("tile");
  tileObject->AddComponent<HexTile>()->map = map;
  HexTileItemControl* control = tileObject->AddComponent<HexTileItemControl>();
  engine::SpriteRenderer* sprite = engine::SceneObject::Create("sprite", tileObject->transform())
                                       ->AddComponent<engine::SpriteRenderer>();
  control->_spriteTarget = sprite;
  frames.Step();  // the map builds its grid, the control finds the map
  ASSERT_TRUE(map->grid);
  map->grid->scale = 3.0f;
  // The scale changed after the first step, so another Update is needed to carry it to the sprite.
  frames.Step();
  EXPECT_EQ(sprite->transform()->localScale(), engine::Vector3(3, 3, 1));
}

}  // namespace
