/*
 * Checks how MirelAnimatorCtrlCache shares, fails and forgets loads, and how a model takes the
 * controller it hands back. RecordingAssets keeps asynchronous requests in `pending` until
 * CompleteAll answers them, so a test can look at the state between asking and loading. The cache
 * tests call the static cache directly and note the answers in `heard`; the model tests spawn the
 * player, run some frames and go through ChangeAnimationCtrl or LoadAsyncModelParts. The cache is
 * static, so what one test leaves in it would reach the next unless it is cleared.
 */
#include "actor/state/MirelAnimatorCtrlCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/state/MirelActorStates.h"
#include "actor/state/MirelModel.h"
#include "actor/testing/ActorTestFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "actor/MirelControlActor.h"

namespace {

constexpr const char* kSword = "Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_sword.overrideController";

// A null controller fails the cast as well, so a failed load and an object that is no Asset both
// read "none".
std::string NameOf(const engine::Object* controller) {
  const auto* asset = dynamic_cast<const engine::Asset*>(controller);
  return asset ? asset->name() : std::string("none");
}

class AnimatorCtrlCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override {
    // Clearing comes first, while `assets` and its face still stand, because held controllers are
    // released through them.
    MirelAnimatorCtrlCache::ClearCache();
    engine::Engine::Reset();
  }
  // The tag in front of the name shows who was answered and in which order: "a:none" is a failed
  // load told to a. The callback writes into the fixture and must not outlive it.
  MirelAnimatorCtrlCache::OnLoaded Keep(const char* who) {
    return [this, who](engine::Object* controller) { heard.push_back(std::string(who) + ":" + NameOf(controller)); };
  }

  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  std::vector<std::string> heard;
};

TEST_F(AnimatorCtrlCacheTest, TwoModelsAskingForOnePathShareOneLoad) {
  MirelAnimatorCtrlCache::Get(kSword, 11, true, Keep("a"));
  MirelAnimatorCtrlCache::Get(kSword, 12, true, Keep("b"));
  // Both asks came before any answer, so the second has to join the first request rather than
  // start another.
  ASSERT_EQ(assets.pending.size(), 1u);
  EXPECT_EQ(assets.pending[0].requester, 0);  // the cache's own load, not the first model's
  EXPECT_TRUE(MirelAnimatorCtrlCache::IsLoading(kSword));
  assets.CompleteAll();
  EXPECT_EQ(heard, (std::vector<std::string>{std::string("a:") + kSword, std::string("b:") + kSword}));
  // A later ask gets it at once.
  MirelAnimatorCtrlCache::Get(kSword, 13, true, Keep("c"));
  EXPECT_TRUE(assets.pending.empty());
  EXPECT_EQ(heard.back(), std::string("c:") + kSword);
  // Three asks were served by one held controller, so clearing releases the path once, not three
  // times.
  MirelAnimatorCtrlCache::ClearCache();
  EXPECT_EQ(assets.released, std::vector<std::string>{kSword});
  EXPECT_FALSE(MirelAnimatorCtrlCache::IsCached(kSword));
}

TEST_F(AnimatorCtrlCacheTest, AFailedLoadIsToldAndTriedAgainLater) {
  assets.missing.insert(kSword);
  MirelAnimatorCtrlCache::Get(kSword, 11, true, Keep("a"));
  assets.CompleteAll();
  EXPECT_EQ(heard, std::vector<std::string>{"a:none"});
  EXPECT_FALSE(MirelAnimatorCtrlCache::IsCached(kSword));
  EXPECT_FALSE(MirelAnimatorCtrlCache::IsLoading(kSword));
  // Were the failure kept, this ask would be answered at once and nothing would be pending.
  MirelAnimatorCtrlCache::Get(kSword, 11, true, Keep("b"));
  EXPECT_EQ(assets.pending.size(), 1u);
}

TEST_F(AnimatorCtrlCacheTest, EmptyPathsAndUncachedAsksAndTheStartControllers) {
  MirelAnimatorCtrlCache::Get("", 11, true, Keep("empty"));
  EXPECT_EQ(heard, std::vector<std::string>{"empty:none"});
  // Without the cache flag every ask is a load of its own, for its owner.
  MirelAnimatorCtrlCache::Get(kSword, 21, false, Keep("a"));
  MirelAnimatorCtrlCache::Get(kSword, 22, false, Keep("b"));
  ASSERT_EQ(assets.pending.size(), 2u);
  EXPECT_EQ(assets.pending[1].requester, 22);
  assets.CompleteAll();
  EXPECT_FALSE(MirelAnimatorCtrlCache::IsCached(kSword));
  // The start controllers that load are held; the others are not.
  engine::Object* sword = assets.SpriteOf(kSword);
  // Only this path gets an asset for the direct load, so the other seven start paths come back
  // empty.
  assets.assets[kSword] = sword;
  MirelAnimatorCtrlCache::Initialize();
  EXPECT_EQ(assets.Count("LoadAsset("), 8);
  EXPECT_TRUE(MirelAnimatorCtrlCache::IsCached(kSword));
  EXPECT_FALSE(MirelAnimatorCtrlCache::IsCached(std::string(MirelAnimatorCtrlCache::kStartPaths[0])));
  MirelAnimatorCtrlCache::Initialize();  // held ones are not loaded again
  // Eight calls in the first round and seven in the second, the held sword being skipped: 8 + 7 =
  // 15.
  EXPECT_EQ(assets.Count("LoadAsset("), 15);
}

// The local player's model switches to its weapon kind's controller.
class ModelControllerTest : public actortest::ActorTest {
 protected:
  MirelActorStates states;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
};

TEST_F(ModelControllerTest, AWeaponKindsControllerReplacesTheModelsOnce) {
  MirelControlActor* self = SpawnSelf();
  // The model needs its animator first: a controller that arrives without one is dropped by
  // OnAnimatorCtrlLoaded.
  Frame(3);
  MirelModel* model = self->sceneObject()->GetComponent<MirelModel>();
  ASSERT_NE(model->Animator(), nullptr);
  self->ChangeAnimationCtrl("sword");
  ASSERT_EQ(assets.PendingPaths(), std::vector<std::string>{"Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_sword.overrideController"});
  assets.CompleteAll();
  EXPECT_EQ(NameOf(model->Animator()->runtimeAnimatorController()),
            "Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_sword.overrideController");
  // The same kind again changes nothing and loads nothing.
  self->ChangeAnimationCtrl("sword");
  EXPECT_TRUE(assets.pending.empty());
  // A monster's kind loads no controller.
  MirelActor* monster = LoadedMonster();
  monster->ChangeAnimationCtrl("");
  EXPECT_TRUE(assets.pending.empty());
}

// A test body without its weapon's part still plays the weapon kind's
// moves: only the weapon's model is left out.
class TestBodyControllerTest : public ModelControllerTest {
 protected:
  // Row 701 gives the kind "sword", which leads to the controller path, and a weapon model path
  // that must not show up among the pending loads.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameItemData", R"([{"Key": 701, "equipItemType": 11, "equipItemSortType": 1, "itemtype": "sword",
                               "model_pc": "Parts/Weapon/sword01"}])");
  }
};

TEST_F(TestBodyControllerTest, ATestBodyTakesItsWeaponKindsControllerWithoutTheWeapon) {
  MirelControlActor* self = SpawnSelf();
  Frame(3);
  self->PlayerData().PlayerEquipItem().Updatetem(701, 701, nullptr);
  self->LoadAsyncModelParts(false, true);
  EXPECT_EQ(assets.PendingPaths(),
            std::vector<std::string>{"Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_sword.overrideController"});
}

}  // namespace
