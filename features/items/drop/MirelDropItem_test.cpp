/*
 * Plays drops from request to ending on stepped frames, with recorders in place of the asset,
 * effect and platform services. SetUp builds the rows, the play scene, a receiver and a flat
 * ground; a test then calls Prepare to load templates and trails, sends requests through Create2
 * and steps time. Results are read from the callback counter, the message counter, the events and
 * the recorded calls. The static state of drops and trails outlives a test, so TearDown clears it.
 */
#include "features/items/drop/MirelDropItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/MirelGetItemMessage.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemDropActData.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "features/items/drop/MirelItemTrail.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using engine::Vector3;

constexpr const char* kBox = "FX/drop/box";
constexpr const char* kBroken = "FX/drop/broken";

class CountingMessage final : public MirelGetItemMessage {
 public:
  void Show() override { ++shown; }
  int shown = 0;
};

class DropItems : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes random values repeat from run to run.
    engine::Random::InitState(7);
    // Layer 9 gets the name that GetDropPos looks up, and the ground object below is put on the
    // same layer.
    engine::Layers::SetLayerName(9, MirelDropItem::GROUND_LAYER);
    // The rows cover the cases of Init: two share one template, one holds the text "null", and one
    // names a template that will not load. The second has no effects of its own.
    tables.Add("GameItemDropActData", R"([
        {"key": 1, "itemKey": 100, "dropTemplate": "FX/drop/box", "dropEffect": "FX/drop/box_fx",
         "disappearEffect": "FX/drop/box_out", "durationTime": 500},
        {"key": 2, "itemKey": 101, "dropTemplate": "FX/drop/box", "durationTime": 500},
        {"key": 3, "itemKey": 102, "dropTemplate": "null"},
        {"key": 4, "itemKey": 103, "dropTemplate": "FX/drop/broken"}])")
        .Open();
    // The scene has to exist before Prepare, because the drop pool and the trail pool are placed
    // under it.
    engine::SceneObject* scene = engine::SceneObject::Create("MirelPlayScene");
    receiver = engine::SceneObject::Create("receiver", scene->transform());
    receiver->transform()->SetPosition(Vector3(6, 1, 0));
    auto* ground = engine::SceneObject::Create("ground");
    ground->SetLayer(9);
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->size = {100, 1, 100};
    // The box is 1 high and centred at -0.5, so its top, where drops land, is at height 0.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    // The broken template is left out of this list, which makes its load fail.
    assets.instantiable = {std::string(kBox) + ".template", MirelItemTrail::TRAIL_EFFECT, MirelItemTrail::GLOW_EFFECT};
    // The counter is static, so it is set back to let each test start at direction 0.
    MirelDropItem::DropIndex = 0;
  }
  void TearDown() override {
    MirelDropItem::Clear();
    MirelItemTrail::Cleanup();
    // Listeners added by the tests capture local variables by reference and must not stay
    // registered after the test.
    MirelDropItem::EventDoTrail().Clear();
    MirelDropItem::EventSkipDropItem().Clear();
    EngineTest::TearDown();
  }

  // Kept out of SetUp so that a test can send a drop before the templates have arrived.
  void Prepare() {
    MirelDropItem::Init();
    MirelItemTrail::Init();
  }

  MirelDropItemRequest Request(int actDataKey, int itemKey, const char* itemType = "sword") {
    MirelDropItemRequest request;
    request.dropActorId = 55;
    request.startPos = Vector3(0, 0, 0);
    request.target = engine::Ref<engine::Transform>(receiver->transform());
    auto item = std::make_shared<GameItemData>();
    item->Key = itemKey;
    item->itemtype = NullableString(std::string(itemType));
    request.itemData = item;
    // The lookup goes by the row's itemKey, so callers pass 100 to 103; a number without a row,
    // such as 999, leads to the skip path.
    request.dropActData = GameItemDropActData::FindByItemKey(actDataKey);
    request.getItemMessage = message;
    request.callback = [this] { ++callbacks; };
    return request;
  }

  MirelDropItem* Copy(std::size_t i) {
    return MirelDropItem::GetDropItemTemplate(MirelDropItem::TemplateKey(kBox))->caches.at(i).Get();
  }

  tablebuilder::FixtureTables tables;
  RecordingAssets assets;
  // Declared after its recorder, so it is destroyed first and does not outlast the object it
  // points to.
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  engine::SceneObject* receiver = nullptr;
  std::shared_ptr<CountingMessage> message = std::make_shared<CountingMessage>();
  int callbacks = 0;
};

TEST_F(DropItems, OneTemplatePerAddressIsLoadedAndAFailedOneIsLogged) {
  engine::testing::LogCapture log;
  Prepare();
  EXPECT_EQ(assets.Count("InstantiateAsync(0,FX/drop/box.template)"), 1);
  // The two requests are for the box and the broken template.
  EXPECT_EQ(assets.Count("InstantiateAsync"), 2) << "the empty and \"null\" templates are not asked for";
  EXPECT_TRUE(log.Contains(std::string("FAILED DROP EFFECT TEMPLATE : ") + kBroken));
  auto* entry = MirelDropItem::GetDropItemTemplate(MirelDropItem::TemplateKey(kBox));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->templateObject.Get());
  EXPECT_FALSE(entry->templateObject.Get()->activeSelf());
  EXPECT_EQ(MirelDropItem::GetDropItemTemplate(MirelDropItem::TemplateKey(kBroken)), nullptr);
  EXPECT_TRUE(engine::SceneObject::Find("MirelPlayScene/DropItemTrailPool"));
  EXPECT_EQ(MirelItemTrail::Pool().size(), 30u);
}

TEST_F(DropItems, DropsThatCannotPlayRaiseTheSkipEventAndUseNeitherMessageNorCallback) {
  std::vector<std::pair<DropType, std::int64_t>> skips;
  MirelDropItem::EventSkipDropItem().Add([&](DropType type, std::int64_t id) { skips.emplace_back(type, id); });
  EXPECT_FALSE(MirelDropItem::Create2(Request(100, 1))) << "before the template has arrived";
  Prepare();
  EXPECT_FALSE(MirelDropItem::Create2(Request(999, 1))) << "no drop action row";
  EXPECT_FALSE(MirelDropItem::Create2(Request(103, 1))) << "a template that failed to load";
  // No frame is stepped inside the loop, so all five copies are still playing when the sixth
  // request comes.
  for (int i = 0; i < MirelDropItem::DropItemTemplate::MAX_CACHE; ++i) EXPECT_TRUE(MirelDropItem::Create2(Request(100, 1)));
  EXPECT_FALSE(MirelDropItem::Create2(Request(100, 1))) << "a sixth at once";
  // One skip each for the early request, the unknown row, the failed template and the sixth drop.
  EXPECT_EQ(skips.size(), 4u);
  for (const auto& [type, id] : skips) {
    EXPECT_EQ(type, DropType::SWORD);
    EXPECT_EQ(id, 55);
  }
  frames.StepSeconds(10);
  EXPECT_EQ(callbacks, 5);
  EXPECT_TRUE(MirelDropItem::Create2(Request(100, 1))) << "the copies are free again";
  // Still five: the last drop reused a copy.
  EXPECT_EQ(MirelDropItem::GetDropItemTemplate(MirelDropItem::TemplateKey(kBox))->caches.size(), 5u);
}

TEST_F(DropItems, ABurstOfEightLandsOnEightDirectionsAndSpreadsItsTrailsInTime) {
  Prepare();
  for (int k = 0; k < 8; ++k) {
    MirelDropItemRequest request = Request(100, 1);
    request.delayIndex = k;
    // Five copies only: the first five fly, the rest are skipped.
    EXPECT_EQ(MirelDropItem::Create2(request), k < MirelDropItem::DropItemTemplate::MAX_CACHE) << k;
  }
  // Even indices land near and odd ones far, as in GetDropPos.
  const float radius[] = {0.7f, 1.4f};
  for (int k = 0; k < 5; ++k) {
    const Vector3 dest = Copy(static_cast<std::size_t>(k))->destPos();
    const float angle = static_cast<float>(k) * 45.0f * 3.14159265f / 180.0f;
    EXPECT_NEAR(dest.x, std::cos(angle) * radius[k % 2], 1e-3) << k;
    // Turning the x axis about the vertical gives a negative z: at k = 1 the angle is 45 degrees
    // and the radius 1.4, so x is about 0.99 and z about -0.99.
    EXPECT_NEAR(dest.z, -std::sin(angle) * radius[k % 2], 1e-3) << k;
    EXPECT_NEAR(dest.y, 0.0f, 1e-3) << k;
  }
  // The row's drop effect rides on each copy for its wait plus 0.6 s.
  ASSERT_GE(presentation.effects.size(), 1u);
  EXPECT_EQ(presentation.effects[0].effectPath, "FX/drop/box_fx");
  EXPECT_TRUE(presentation.effects[0].isCheckIgnoreMaxCnt);
  // Index 0 adds no wait of its own, so the time is the row's 500 ms plus 0.6 seconds.
  EXPECT_NEAR(presentation.effects[0].destroyTime, 0.5f + 0.6f, 1e-4);
  // The first copy: settles (about 0.5 s), waits 0.5 s, sends its trail.
  frames.StepSeconds(0.9);
  // The first drop ends at about 1.0 seconds, so at 0.9 no trail has set off yet.
  EXPECT_EQ(MirelItemTrail::GetEmptyPool(), 0);
  frames.StepSeconds(0.3);
  EXPECT_EQ(MirelItemTrail::GetEmptyPool(), 1) << "one trail flies";
  EXPECT_EQ(callbacks, 1);
  // The second (k = 1) started 0.07 s later and waits 0.2 s more.
  frames.StepSeconds(0.27);
  // The second ends at about 0.07 + 0.5 + 0.7 = 1.27 seconds and the third at about 0.14 + 0.5 +
  // 0.9 = 1.54. The clock stands at 1.47, between the two.
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(platform.played.front(), MirelItemTrail::ARRIVE_SOUND);
  frames.StepSeconds(6);
  EXPECT_EQ(callbacks, 5);
  EXPECT_EQ(message->shown, 5) << "each trail shows the gain message as it arrives";
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(Copy(static_cast<std::size_t>(k))->isPlaying());
  EXPECT_EQ(MirelItemTrail::GetEmptyPool(), 0);
}

TEST_F(DropItems, WithoutGroundTheDropLandsWhereTheActorStood) {
  // Renaming the layer leaves the ground object in place but gives GetDropPos no layer to search.
  engine::Layers::SetLayerName(9, "Other");
  // This point lies above the ground box, which reaches 50 to each side, so the fallback comes
  // from the layer name and not from a lack of ground.
  const Vector3 at(40, 3, 2);
  EXPECT_EQ(MirelDropItem::GetDropPos(at), at);
  // Each failed attempt uses up one index.
  EXPECT_EQ(MirelDropItem::DropIndex, MirelDropItem::MAX_LANDING_TRIES);
}

TEST_F(DropItems, AnExperienceRewardHandsItsFlightToTheListenersWithoutATrail) {
  Prepare();
  std::vector<DropType> trails;
  engine::Transform* seen = nullptr;
  MirelDropItem::EventDoTrail().Add([&](DropType type, const Vector3&, engine::Transform* target) {
    trails.push_back(type);
    seen = target;
  });
  ASSERT_TRUE(MirelDropItem::Create2(Request(101, 2, "rewardExp")));
  EXPECT_EQ(Copy(0)->dropType(), DropType::REWARD_EXP);
  frames.StepSeconds(3);
  EXPECT_EQ(trails, std::vector<DropType>{DropType::REWARD_EXP});
  EXPECT_EQ(seen, receiver->transform());
  EXPECT_EQ(MirelItemTrail::GetEmptyPool(), 0) << "no item trail";
  EXPECT_EQ(callbacks, 1);
  // The message is shown by an arriving item trail, and this reward has none.
  EXPECT_EQ(message->shown, 0);
}

TEST_F(DropItems, ADisappearingDropPlaysItsEffectAndRunsTheCallbackWithoutATrail) {
  Prepare();
  MirelDropItemRequest request = Request(100, 1);
  request.useDisappear = true;
  ASSERT_TRUE(MirelDropItem::Create2(request));
  frames.StepSeconds(3);
  // The drop effect comes first, then the disappear effect.
  ASSERT_EQ(presentation.effects.size(), 2u);
  EXPECT_EQ(presentation.effects[1].effectPath, "FX/drop/box_out");
  EXPECT_EQ(presentation.effects[1].destroyTime, 2.0f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(message->shown, 0);
  EXPECT_FALSE(Copy(0)->isPlaying());
}

TEST_F(DropItems, ATargetGoneBeforeTheEndingGetsNoTrailAndNoCallback) {
  Prepare();
  ASSERT_TRUE(MirelDropItem::Create2(Request(100, 1)));
  // Destroyed while the drop is still running, so the reference is empty when FinishDrop reads it.
  engine::Object::Destroy(receiver);
  frames.StepSeconds(3);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(MirelItemTrail::GetEmptyPool(), 0);
  // The copy is freed even though the ending was cut short; otherwise it would hold its place in
  // the pool.
  EXPECT_FALSE(Copy(0)->isPlaying());
}

}  // namespace
