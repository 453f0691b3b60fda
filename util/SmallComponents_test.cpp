/*
 * Exercises small scene helpers: rotation, hex map and tile, transform and rect functions, icon
 * paths and the asset cache. Most tests use the engine fixture, whose frames member sets the frame
 * time and steps the engine, so component updates run when a test asks for them. Expected numbers
 * follow from the chosen frame time, scales and sizes. The cache test swaps in a recording loader
 * and reads its call list to tell cached answers from real loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "util/DictionaryOfStringAndEngineObject.h"
#include "util/HexMap.h"
#include "util/HexTile.h"
#include "util/ObjectCache.h"
#include "util/ParticleFixRotation.h"
#include "util/RectFrameExtensions.h"
#include "util/ResourcePathExtensions.h"
#include "util/Rotate.h"
#include "util/SceneObjectExtensions.h"
#include "util/TransformExtensions.h"
#include "util/Vector3ExtesionMethods.h"
#include "services/testing/RecordingAssets.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class Components : public engine::testing::EngineTest {};

TEST_F(Components, RotateTurnsByGameTimeFromZero) {
  frames.SetFrameDelta(0.25);
  auto* o = SceneObject::Create("spinner");
  auto* r = o->AddComponent<Rotate>();
  r->y_ = 90;
  // 90 degrees per second for four frames of 0.25 s adds up to 90 degrees. Toggling the object off
  // and on then runs OnEnable, which zeroes the angle.
  frames.Step(4);
  EXPECT_NEAR(r->angle.y, 90, 1e-3);
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(r->angle, Vector3());
}

TEST_F(Components, ParticleFixRotationCancelsTheParentTurn) {
  auto* parent = SceneObject::Create("parent");
  auto* fx = SceneObject::Create("fx", parent->transform());
  fx->AddComponent<ParticleFixRotation>();
  parent->transform()->SetEulerAngles({0, 30, 0});
  frames.Step();
  // This is the world angle, so the child's local rotation must have offset the parent's 30
  // degrees during the step.
  EXPECT_NEAR(fx->transform()->eulerAngles().y, 0, 1e-3);
}

TEST_F(Components, HexMapAndTile) {
  auto* mapObj = SceneObject::Create("map");
  mapObj->transform()->SetPosition({0, 2, 0});
  auto* map = mapObj->AddComponent<HexMap>();
  map->size = 1;
  auto* tile = SceneObject::Create("tile")->AddComponent<HexTile>();
  tile->map = map;
  tile->position = Vector2(1, -1);
  frames.Step();
  ASSERT_NE(map->grid, nullptr);
  // Size 1 is the centre hex and its six neighbours.
  EXPECT_EQ(map->grid->Hexes().size(), 7u);
  map->grid->scale = 2;
  map->Init();  // a rebuild keeps the scale
  EXPECT_EQ(map->grid->scale, 2);
  frames.Step();
  Vector3 p = tile->transform()->position();
  // The height comes from the map object, placed at y 2, not from the tile's own hex position.
  EXPECT_EQ(p.y, 2);
  EXPECT_NEAR(p.x, 0.8660254f, 1e-5);  // (1, -1) axial: q + r/2 = 0.5, times sqrt(3)/2 x 2
}

TEST_F(Components, TransformMoves) {
  frames.SetFrameDelta(1.0 / 60.0);
  frames.Step();
  auto* o = SceneObject::Create("mover");
  EXPECT_FALSE(TransformExtensions::UpdateMove(o->transform(), {6, 0, 0}, 10, 1, false));
  // A frame of 1/60 s times 10 is 1/6, and 1/6 of 6 units is 1.
  EXPECT_NEAR(o->transform()->position().x, 1, 1e-4);  // 1/6 of the way
  // Only 0.005 is left. Another sixth of that would stop near 5.9958, so the exact match below
  // shows that a move this close snaps to its target and reports completion.
  o->transform()->SetPosition({5.995f, 0, 0});
  EXPECT_TRUE(TransformExtensions::UpdateMove(o->transform(), {6, 0, 0}, 10, 1, false));
  EXPECT_EQ(o->transform()->position(), Vector3(6, 0, 0));
  EXPECT_TRUE(TransformExtensions::UpdateMove(o->transform(), Vector3(), {1, 0, 0}, 0, 0));
  EXPECT_EQ(o->transform()->position(), Vector3(6, 0, 0));  // 0/0: true without moving
  // With 1 and 2 the object is put at the start point and the move is not over; with 1 and 0, as
  // in the curve move below, it is at the end and the move is done.
  EXPECT_FALSE(TransformExtensions::UpdateMove(o->transform(), Vector3(), {1, 0, 0}, 1, 2));
  EXPECT_EQ(o->transform()->position(), Vector3());
  EXPECT_TRUE(TransformExtensions::UpdateCurveMove(o->transform(), Vector3(), {10, 0, 0}, 1, 0, CurveDir::Up, 3));
  EXPECT_NEAR(o->transform()->position().x, 10, 1e-4);
  auto* parent = SceneObject::Create("p");
  parent->transform()->SetLocalScale({2, 2, 2});
  TransformExtensions::SetParentAndPosRot(o->transform(), parent->transform(), Vector3(1, 0, 0), true,
                                          engine::Quaternion::Identity(), true, false);
  // Under a parent scaled by 2, a world scale of 1 means a local scale of 0.5.
  EXPECT_NEAR(o->transform()->lossyScale().x, 1, 1e-5);  // keeps its world size
  // No frame is stepped before the check, so the children must leave the parent at once.
  TransformExtensions::DestroyChildren(parent->transform());
  EXPECT_EQ(parent->transform()->childCount(), 0);
  SceneObjectExtensions::ToggleActive(parent);
  EXPECT_FALSE(parent->activeSelf());
  // 1.25 is exact in binary, hence a true tie, and goes to the even digit: 1.2.
  EXPECT_EQ(Vector3ExtesionMethods::Round({1.25f, 2.35f, -0.5f}, 1),  // 2.35f is just below 2.35
            Vector3(1.2f, 2.3f, -0.5f));
}

TEST_F(Components, RectSizesAndLineIntersection) {
  auto* o = SceneObject::CreateWith<engine::RectTransform>("r");
  auto* r = static_cast<engine::RectTransform*>(o->transform());
  RectFrameExtensions::SetSize(r, {200, 100});
  // The rect extends half the size to each side: 200 by 100 gives -100 to 100 and -50 to 50.
  EXPECT_EQ(r->offsetMin(), Vector2(-100, -50));
  EXPECT_EQ(r->offsetMax(), Vector2(100, 50));
  Vector2 hit;
  EXPECT_TRUE(RectFrameExtensions::LineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, hit));
  EXPECT_EQ(hit, Vector2(1, 1));
  // Parallel segments have no single crossing point and report false.
  EXPECT_FALSE(RectFrameExtensions::LineIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}, hit));
  EXPECT_TRUE(RectFrameExtensions::LineIntersection({0, 0}, {2, 0}, {2, 0}, {2, 5}, hit));  // ends count
  EXPECT_TRUE(RectFrameExtensions::ExpandedRectangleContainsScreenPointOverlay(r, {0, 0}, {10, 10, 10, 10}, nullptr));
  // Positive padding shrinks the rect: the right edge moves from 100 to 90, leaving 95 outside.
  // The negative padding below grows it to 110, which takes in 105.
  EXPECT_FALSE(RectFrameExtensions::ExpandedRectangleContainsScreenPointOverlay(r, {95, 0}, {10, 10, 10, 10}, nullptr));
  EXPECT_TRUE(RectFrameExtensions::ExpandedRectangleContainsScreenPointOverlay(r, {105, 0}, {-10, 0, -10, 0}, nullptr));
  RectFrameExtensions::SetRight(r, 20);
  // The right value is an inset from the right anchor, so its sign flips in offsetMax.
  EXPECT_EQ(r->offsetMax().x, -20);
}

struct ItemRow {
  std::string icon;
  std::string itemTypeIcon;
};

// Besides the empty string, an icon of "0" and a type icon of "null" count as empty. An item icon
// gets just the extension, a type icon also its folder.
TEST(ResourcePaths, EmptyFieldsGiveNoPath) {
  EXPECT_EQ(ResourcePathExtensions::GetItemIconPath(ItemRow{"0", ""}), "");
  EXPECT_EQ(ResourcePathExtensions::GetItemIconPath(ItemRow{"sword_01", ""}), "sword_01.png");
  EXPECT_EQ(ResourcePathExtensions::GetItemTypeIconPath(ItemRow{"", "bow"}), "UI/Mirel2/RuntimeLoad/bow.png");
  EXPECT_EQ(ResourcePathExtensions::GetItemTypeIconPath(ItemRow{"", "null"}), "");
}


}  // namespace

namespace {

TEST_F(Components, ObjectCacheLoadsOnceAndRetriesMisses) {
  RecordingAssets loader;
  SceneObject* asset = SceneObject::Create("asset");
  loader.assets["ok"] = asset;
  ScopedFace<AssetsFace> provided(&loader);
  ObjectCache uninit;
  // This cache was constructed directly, not added to a scene object, and answers null without
  // reaching the loader.
  EXPECT_EQ(uninit.LoadEngineObject<SceneObject>("ok"), nullptr);
  EXPECT_TRUE(loader.calls.empty());
  auto* cache = SceneObject::Create("cache")->AddComponent<ObjectCache>();
  EXPECT_EQ(cache->LoadEngineObject<SceneObject>("ok"), asset);
  EXPECT_EQ(cache->LoadEngineObject<SceneObject>("ok"), asset);
  EXPECT_EQ(cache->LoadEngineObject<SceneObject>("missing"), nullptr);
  EXPECT_EQ(cache->LoadEngineObject<SceneObject>("missing"), nullptr);
  // The hit was loaded once for two requests; the miss was not remembered, so each request asked
  // the loader again.
  EXPECT_EQ(loader.calls, (std::vector<std::string>{"LoadAsset(ok)", "LoadAsset(missing)", "LoadAsset(missing)"}));
  EXPECT_EQ(cache->GetObjectCache<engine::Transform>("ok"), nullptr);  // another type
  // The key is already held as a SceneObject, so the mismatch gives null and the load count stays
  // at 3.
  EXPECT_EQ(cache->LoadEngineObject<engine::Transform>("ok"), nullptr);  // and not reloaded
  EXPECT_EQ(loader.Count("LoadAsset"), 3);
  cache->ReleaseEngineObject("ok");
  EXPECT_EQ(loader.Count("ReleaseAsset"), 1);
  EXPECT_EQ(cache->GetObjectCache<SceneObject>("ok"), nullptr);
  // An asset loaded as another type is still kept, and released with the
  // rest, never left loaded.
  loader.assets["other"] = SceneObject::Create("other");
  // This is the fourth load. The caller gets null because the asset is no Transform, yet the entry
  // stays under its key and can be fetched as a SceneObject.
  EXPECT_EQ(cache->LoadEngineObject<engine::Transform>("other"), nullptr);
  EXPECT_NE(cache->GetObjectCache<SceneObject>("other"), nullptr);
  cache->Clear();
  // Clear releases just "other": "ok" was released before and "missing" never had an entry, so the
  // total is 2.
  EXPECT_EQ(loader.Count("ReleaseAsset"), 2);
  EXPECT_EQ(loader.Count("LoadAsset"), 4);
}

}  // namespace
