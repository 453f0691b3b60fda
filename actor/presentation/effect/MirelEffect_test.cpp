/*
 * Checks the effect player on the presentation test bed, and the effect, sound and easing caps on
 * their own against a clock set by hand. The player tests request plays, run frames until the load
 * answers, then look at instances, cache entries, running loads and cap counts. Instances are held
 * in Refs, which turn null on destruction, so a test can see a lifetime end. Both fixtures drop
 * the singletons they use in TearDown, because cached templates and counts would otherwise reach
 * the next test.
 */
#include "actor/presentation/effect/MirelEffect.h"

#include <vector>

#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/effect/EffectTemplateBuilder.h"
#include "actor/presentation/effect/MirelLimitCount.h"
#include "core/MirelMainScene.h"
#include "engine/assets/Template.h"
#include "actor/presentation/testing/PresentationTestBed.h"
#include "core/MirelClock.h"
#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"

namespace presentation_test {
namespace {

// The same effect with and without its extension. The tests use the pair to show which text a play
// is cached under.
constexpr const char* kSpawn = "FX/common00_mirel/eff_fxspawn_common";
constexpr const char* kSpawnTemplate = "FX/common00_mirel/eff_fxspawn_common.template";
constexpr const char* kLevelUp = "FX/common00_mirel/eff_levelup.template";

class MirelEffectTest : public PresentationTestBed {
 protected:
  // The player and the caps go while the bed still stands, and the next test starts with an empty
  // cache and zero counts.
  void TearDown() override {
    MirelEffect::ClearVariablesSingleton();
    MirelLimitCount::ReleaseDefault();
    PresentationTestBed::TearDown();
  }

  static MirelEffect& Effect() { return *MirelEffect::Instance(); }
  static MirelLimitCount& Caps() { return *MirelLimitCount::getDefault(); }

  // A capped play at the origin that records its instance.
  void PlayCapped(const std::string& path, float destroyTime, std::vector<engine::Ref<engine::SceneObject>>& shown,
                  bool ignoreCap = false) {
    MirelEffect::PlayRequest request;
    request.isCheckIgnoreMaxCnt = ignoreCap;
    request.effectPath = path;
    request.destroyTime = destroyTime;
    // The list is captured by reference and filled when the template arrives, so it must outlive
    // the frames in which that can happen.
    request.loaded = [&shown](engine::SceneObject* instance) { shown.emplace_back(instance); };
    Effect().PlayAsync(std::move(request));
  }

  // The size of the list tells how many instances were ever shown; this tells how many still
  // exist.
  static int Live(const std::vector<engine::Ref<engine::SceneObject>>& shown) {
    int live = 0;
    for (const auto& ref : shown) live += ref.Get() ? 1 : 0;
    return live;
  }
};

// Follows one counted play through its whole life: request, load, placing, cache entry, count and
// destruction.
TEST_F(MirelEffectTest, AWorldPlayLoadsTheTemplateShowsItWhereAskedAndDestroysItAfterItsTime) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  MirelEffect::PlayRequest request;
  request.effectPath = kSpawn;  // the extension is made ".template"
  request.pos = engine::Vector3(3, 0, 4);
  request.destroyTime = 1.0f;
  request.loaded = [&](engine::SceneObject* instance) { shown.emplace_back(instance); };
  Effect().PlayAsync(std::move(request));
  // The load is still running when the call returns, so the instance has to be waited for.
  EXPECT_TRUE(Effect().IsLoading(kSpawnTemplate));
  ASSERT_TRUE(FramesUntil([&] { return !shown.empty(); }));
  engine::SceneObject* instance = shown.front().Get();
  ASSERT_TRUE(instance);
  EXPECT_TRUE(instance->activeSelf());
  EXPECT_EQ(instance->transform()->position(), engine::Vector3(3, 0, 4));
  EXPECT_TRUE(instance->GetComponent<engine::ParticleSystem>());
  EXPECT_EQ(Effect().FindTemplateIndex(kSpawnTemplate), 0);
  EXPECT_EQ(Caps().Count(MirelLimitCount::TYPE_EFFECT), 1);
  // Destroyed 1 + 0.1 s later, not before.
  driver.StepSeconds(1.0);
  EXPECT_TRUE(shown.front().Get());
  // Now 1.2 s have passed since the instance appeared, beyond its 1.1 s.
  driver.StepSeconds(0.2);
  EXPECT_FALSE(shown.front().Get());
}

// The text "null" is treated like an empty path. All three plays are refused before the cap is
// raised and before a load starts.
TEST_F(MirelEffectTest, AnEmptyOrNullPathOrHiddenEffectsShowNothingAndCountNothing) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  PlayCapped("", 1.0f, shown);
  PlayCapped("null", 1.0f, shown);
  Effect().isShowEffect = false;
  PlayCapped(kSpawn, 1.0f, shown);
  // A load started by mistake would have these frames to show its instance.
  Frame(5);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Caps().Count(MirelLimitCount::TYPE_EFFECT), 0);
  EXPECT_FALSE(Effect().IsLoading(kSpawnTemplate));
}

// 25 plays fill the cap and the next is dropped. An uncapped one then makes 26 instances, and a
// capped one after the counts have run out makes 27.
TEST_F(MirelEffectTest, TheEffectCapDropsThe26thCappedPlayButNotAnUncappedOneAndFreesAfterTheHideTime) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  for (int i = 0; i < MirelLimitCount::MAX_SHOW_EFFECT_COUNT; ++i) PlayCapped(kLevelUp, 0.0f, shown);
  ASSERT_TRUE(FramesUntil([&] { return shown.size() == 25; }));
  EXPECT_FALSE(Caps().IsCanLimit(MirelLimitCount::TYPE_EFFECT));
  // The template is cached by now, so a play that was let through would show within the call. The
  // unchanged size therefore means the cap refused it.
  PlayCapped(kLevelUp, 0.0f, shown);
  Frame();
  EXPECT_EQ(shown.size(), 25u);
  PlayCapped(kLevelUp, 0.0f, shown, /*ignoreCap=*/true);
  Frame();
  EXPECT_EQ(shown.size(), 26u);
  // Kept counted for 3 s (destroy time 0), and never destroyed by the player.
  Frame(static_cast<int>(3.2 / driver.frameDelta()));
  // Expired counts leave in ManualUpdate, so it has to run before the count is read.
  Caps().ManualUpdate();
  EXPECT_EQ(Caps().Count(MirelLimitCount::TYPE_EFFECT), 0);
  // All 26 instances outlive their counts: the count ends after its hide time, while a destroy
  // time of 0 sets no end for the instance.
  EXPECT_EQ(Live(shown), 26);
  PlayCapped(kLevelUp, 0.0f, shown);
  Frame();
  EXPECT_EQ(shown.size(), 27u);
}

// The two spellings become the same path, so the second request joins the load of the first.
TEST_F(MirelEffectTest, RequestsForAPathBeingLoadedShareOneLoadAndOneCacheEntry) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  PlayCapped(kSpawn, 1.0f, shown);
  PlayCapped(kSpawnTemplate, 1.0f, shown);
  // One load still gives each request an instance of its own.
  ASSERT_TRUE(FramesUntil([&] { return shown.size() == 2; }));
  ASSERT_EQ(Effect().Templates().size(), 1u);
  EXPECT_EQ(Effect().Templates()[0].key, kSpawnTemplate);
  // A later play is served from the cache, in the same frame.
  PlayCapped(kSpawn, 1.0f, shown);
  // No frame has run since the request, so the instance was made inside the call.
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_FALSE(Effect().IsLoading(kSpawnTemplate));
}

// Covers both ways to fail: a load that finds nothing, which reports later, and a refused path,
// which reports inside the call.
TEST_F(MirelEffectTest, AFailedLoadShowsNothingReportsTheFailureAndStaysCountedForItsHideTime) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  int failures = 0;
  MirelEffect::PlayRequest request;
  request.effectPath = "FX/none/missing";
  request.destroyTime = 5.0f;
  request.loaded = [&](engine::SceneObject* instance) { shown.emplace_back(instance); };
  request.failed = [&] { ++failures; };
  // The request is copied here, not moved, because it is used again below with another path.
  Effect().PlayAsync(request);
  EXPECT_TRUE(Effect().IsLoading("FX/none/missing.template"));
  // No instance will come, so the end of the load is what can be waited for.
  ASSERT_TRUE(FramesUntil([&] { return !Effect().IsLoading("FX/none/missing.template"); }));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(failures, 1);
  // A drop before any load reports too.
  request.effectPath = "null";
  Effect().PlayAsync(request);
  EXPECT_EQ(failures, 2);
  // The failed load was counted at its request (5 s); the null path never.
  EXPECT_EQ(Caps().Count(MirelLimitCount::TYPE_EFFECT), 1);
  // A failed load leaves no cache entry, so a later play would try the load again.
  EXPECT_EQ(Effect().FindTemplateIndex("FX/none/missing.template"), -1);
  // 5.2 s is just past the 5 s the failed request is counted for.
  Frame(static_cast<int>(5.2 / driver.frameDelta()));
  Caps().ManualUpdate();
  EXPECT_EQ(Caps().Count(MirelLimitCount::TYPE_EFFECT), 0);
}

// The count is raised at the request and not at the showing. Otherwise a burst of uncached plays
// would all pass the cap before the first one appeared.
TEST_F(MirelEffectTest, LoadsUnderWayHoldTheirCountSoTheCapRefusesFurtherRequestsAtOnce) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  for (int i = 0; i < MirelLimitCount::MAX_SHOW_EFFECT_COUNT; ++i) PlayCapped(kLevelUp, 1.0f, shown);
  // None has shown yet, and the cap is already full.
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(Caps().IsCanLimit(MirelLimitCount::TYPE_EFFECT));
  PlayCapped(kSpawn, 1.0f, shown);
  // The refusal comes before the template is asked for, so no load starts either.
  EXPECT_FALSE(Effect().IsLoading(kSpawnTemplate));
  // Every counted request shows when its template arrives.
  ASSERT_TRUE(FramesUntil([&] { return shown.size() == 25u; }));
  // A few more frames would let a 26th instance turn up if the refused play had been kept.
  Frame(3);
  EXPECT_EQ(shown.size(), 25u);
}

// Both halves matter: the dropped request must stay silent, and its path must not stay marked as
// loading, or the next request would wait for an answer that is no longer coming.
TEST_F(MirelEffectTest, ClearLoadEffectDropsTheLoadsUnderWayAndTheNextRequestLoadsAgain) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  PlayCapped(kSpawn, 1.0f, shown);
  Effect().ClearLoadEffect();
  EXPECT_FALSE(Effect().IsLoading(kSpawnTemplate));
  // Ten frames give the old load time to answer, which it must do without showing anything.
  Frame(10);
  EXPECT_TRUE(shown.empty());
  PlayCapped(kSpawn, 1.0f, shown);
  ASSERT_TRUE(FramesUntil([&] { return shown.size() == 1; }));
}

// With the entry made at 0 s, the hit at 40 s moves its end to 100 s. At 80 s it is still there
// with 20 s left, and at 101 s it is gone.
TEST_F(MirelEffectTest, ACachedTemplateIsForgottenAfterSixtySecondsWithoutUseAndEveryHitRenewsIt) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  PlayCapped(kSpawn, 0.5f, shown, true);
  ASSERT_TRUE(FramesUntil([&] { return shown.size() == 1; }));
  driver.StepSeconds(40.0);
  PlayCapped(kSpawn, 0.5f, shown, true);  // a hit: 60 s again
  // The second instance appears within the call, which shows that the play was a cache hit and
  // renewed the entry.
  EXPECT_EQ(shown.size(), 2u);
  driver.StepSeconds(40.0);
  EXPECT_EQ(Effect().FindTemplateIndex(kSpawnTemplate), 0);
  driver.StepSeconds(21.0);
  EXPECT_EQ(Effect().FindTemplateIndex(kSpawnTemplate), -1);
}

// The caller gets its number back either way: 7 with no instance while effects are hidden, then 8
// with the instance once the template is in.
TEST_F(MirelEffectTest, RotateWorldReportsNoneAtOnceWhileHiddenAndTheInstanceOtherwise) {
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  parent->transform()->SetPosition(engine::Vector3(1, 2, 3));
  std::vector<std::pair<int, bool>> reports;
  const auto onFinish = [&](int param, engine::SceneObject* instance) { reports.emplace_back(param, instance != nullptr); };
  Effect().isShowEffect = false;
  Effect().PlayAsyncRotateWorld(kSpawn, parent->transform(), engine::Quaternion::Identity(), 1.0f, 7, onFinish, false);
  // The report came inside the call, as no frame has run yet.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(7, false));
  Effect().isShowEffect = true;
  engine::Ref<engine::SceneObject> shown;
  Effect().PlayAsyncRotateWorld(kSpawn, parent->transform(), engine::Quaternion::Identity(), 1.0f, 8,
                                [&](int param, engine::SceneObject* instance) {
                                  reports.emplace_back(param, instance != nullptr);
                                  shown = instance;
                                },
                                false);
  ASSERT_TRUE(FramesUntil([&] { return reports.size() == 2; }));
  EXPECT_EQ(reports[1], std::make_pair(8, true));
  ASSERT_TRUE(shown.Get());
  EXPECT_EQ(shown.Get()->transform()->parent(), parent->transform());
  // Local position zero under the parent puts the instance at the parent's own place.
  EXPECT_EQ(shown.Get()->transform()->position(), engine::Vector3(1, 2, 3));
  // Cached under the path as given, apart from the ".template" key.
  EXPECT_EQ(Effect().FindTemplateIndex(kSpawn), 0);
  EXPECT_EQ(Effect().FindTemplateIndex(kSpawnTemplate), -1);
}

// Takes socket plays through an actor not ready, an unknown actor, an attached socket, the
// free-standing POSITION socket and lists of equal and unequal length.
TEST_F(MirelEffectTest, SocketLoopsAttachAtTheSocketOrStandAtTheModelRootAndWaitForTheParts) {
  MirelControlActor* self = SpawnSelf(engine::Vector3(2, 0, 5));
  ASSERT_TRUE(self);
  std::vector<engine::Ref<engine::SceneObject>> shown;
  const auto keep = [&](engine::SceneObject* instance) { shown.emplace_back(instance); };
  // An unknown actor, or one whose parts are not in, gets nothing, and
  // nothing later either.
  MirelActor* waiting = SpawnOther(7, actortest::kPlayerKey, actortest::kPlayerType, engine::Vector3(2, 0, 0));
  ASSERT_TRUE(waiting);
  // The test depends on these parts still being out when the play is requested.
  ASSERT_FALSE(ActorPresentationFace::Get().IsLoadedPartsModel(*waiting));
  Effect().PlayLoopAsyncActorSocket(kSpawn, waiting->InstanceID(), BodySocketType::HEAD, keep, false);
  Effect().PlayLoopAsyncActorSocket(kSpawn, 999, BodySocketType::HEAD, keep, false);
  // Waits for the local player's model, which the later plays need. Meanwhile the early request
  // gets its chance to appear, and must not.
  ASSERT_TRUE(FramesUntil([&] { return ActorPresentationFace::Get().IsLoadedPartsModel(*self); }, 120));
  Frame(5);
  EXPECT_TRUE(shown.empty());
  // The early plays were turned away before any load, so the path is not marked as loading.
  EXPECT_FALSE(Effect().IsLoading(kSpawnTemplate));

  MirelModelAssets* model = MirelActorPresentation::FindModel(*self);
  engine::Transform* head = model->GetSocketTransform(BodySocketType::HEAD, false);
  Effect().PlayLoopAsyncActorSocket(kSpawn, self->InstanceID(), BodySocketType::HEAD, keep, false);
  Effect().PlayLoopAsyncActorSocket(kSpawn, self->InstanceID(), BodySocketType::POSITION, keep, false);
  ASSERT_TRUE(FramesUntil([&] { return shown.size() == 2; }));
  EXPECT_EQ(shown[0].Get()->transform()->parent(), head);
  EXPECT_EQ(shown[0].Get()->transform()->localPosition(), engine::Vector3());
  // Without a parent the instance stays where the socket was when the template arrived.
  EXPECT_EQ(shown[1].Get()->transform()->parent(), nullptr);
  EXPECT_EQ(shown[1].Get()->transform()->position(),
            model->GetSocketTransform(BodySocketType::POSITION, false)->position());
  // No lifetime: the caller owns the loops.
  driver.StepSeconds(5.0);
  EXPECT_EQ(Live(shown), 2);

  // Lists of two paths and three sockets play nothing; matching lists
  // report each instance with its index.
  std::vector<std::size_t> indices;
  // The unequal lists share the indices vector with the next call, so anything they played would
  // show up in the final comparison.
  Effect().PlayListLoopAsyncActorSocket({kSpawn, kLevelUp}, self->InstanceID(),
                                        {BodySocketType::HEAD, BodySocketType::CENTER, BodySocketType::FLOOR},
                                        [&](engine::SceneObject*, std::size_t i) { indices.push_back(i); }, false);
  Effect().PlayListLoopAsyncActorSocket({kSpawn, kLevelUp}, self->InstanceID(),
                                        {BodySocketType::HEAD, BodySocketType::FLOOR},
                                        [&](engine::SceneObject* instance, std::size_t i) {
                                          indices.push_back(i);
                                          EXPECT_EQ(instance->transform()->parent(),
                                                    model->GetSocketTransform(i == 0 ? BodySocketType::HEAD
                                                                                     : BodySocketType::FLOOR,
                                                                              false));
                                        },
                                        false);
  ASSERT_TRUE(FramesUntil([&] { return indices.size() == 2; }));
  // Exactly 0 and 1 shows that the matching lists played once each and the unequal ones added
  // nothing. Index 0 comes first because its template is already cached, while the other has to
  // load.
  EXPECT_EQ(indices, (std::vector<std::size_t>{0, 1}));
  // Socket loops are never counted.
  EXPECT_EQ(Caps().Count(MirelLimitCount::TYPE_EFFECT), 0);
}

TEST_F(MirelEffectTest, EffectPathsAreMadeFromNames) {
  // Starts with other text so that the empty result proves the function cleared it.
  std::string path = "x";
  EXPECT_FALSE(MirelEffect::MakeEffectPath("", path));
  EXPECT_EQ(path, "");
  EXPECT_TRUE(MirelEffect::MakeEffectPath("common00/hit", path));
  EXPECT_EQ(path, "FX/common00/hit.template");
}

// No actor and the player's own actor both bypass the cap; another player's actor depends on its
// row.
TEST_F(MirelEffectTest, TheLocalPlayersAndUnknownActorsEffectsBypassTheCap) {
  EXPECT_TRUE(MirelEffect::IsCheckIgnoreMaxCnt(nullptr));
  MirelControlActor* self = SpawnSelf();
  EXPECT_TRUE(MirelEffect::IsCheckIgnoreMaxCnt(self));
  MirelActor* other = SpawnOther(7, actortest::kPlayerKey, actortest::kPlayerType, engine::Vector3(2, 0, 0));
  ASSERT_TRUE(other);
  // The expected value is worked out from the row itself, so the check holds whatever grade the
  // test data gives this actor.
  EXPECT_EQ(MirelEffect::IsCheckIgnoreMaxCnt(other), other->ActorData() && other->ActorData()->grade > 2);
}

// The root's system takes 1 + 0.5 = 1.5 s and the child's takes 2 s, so the result is 2 and not
// the sum of 3.5.
TEST_F(MirelEffectTest, GetEffectTimeIsTheLongestDurationPlusStartDelay) {
  engine::SceneObject* root = engine::SceneObject::Create("fx");
  // An object without particle systems gives 0.
  EXPECT_FLOAT_EQ(MirelEffect::GetEffectTime(root), 0.0f);
  auto* a = root->AddComponent<engine::ParticleSystem>();
  a->duration = 1.0f;
  a->startDelay = engine::MinMaxCurve::Constant(0.5f);
  engine::SceneObject* child = engine::SceneObject::Create("child", root->transform());
  auto* b = child->AddComponent<engine::ParticleSystem>();
  b->duration = 2.0f;
  // Switched off on purpose: the longest system sits on an inactive child and must still be found.
  child->SetActive(false);
  EXPECT_FLOAT_EQ(MirelEffect::GetEffectTime(root), 2.0f);
}

// The template is made here from the "Effect" builder's parameters, so no load is involved and the
// instance comes back from the call itself.
TEST_F(MirelEffectTest, PlayTemplateShowsAnUncountedInstanceAtItsPlaceUntilItsParticlesAreDone) {
  const engine::Template fx("fx", std::string(EffectTemplateBuilder::kBuilder), "fx", true,
                            {{"duration", "1.5"}, {"startDelay", "0.5"}});
  engine::Ref<engine::SceneObject> shown(Effect().PlayTemplate(fx, engine::Vector3(1, 2, 3), engine::Quaternion::Identity()));
  ASSERT_TRUE(shown.Get());
  EXPECT_TRUE(shown.Get()->activeSelf());
  EXPECT_EQ(shown.Get()->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_TRUE(shown.Get()->GetComponent<engine::ParticleSystem>()->isPlaying());
  // An instance from a ready template leaves neither a cache entry nor a count.
  EXPECT_TRUE(Effect().Templates().empty());
  EXPECT_EQ(Caps().Count(MirelLimitCount::TYPE_EFFECT), 0);
  // 1.5 + 0.5 s of particles, then the margin.
  driver.StepSeconds(2.0);
  EXPECT_TRUE(shown.Get());
  // This makes 2.2 s in all, past the 2.1 s that the particles and the margin give.
  driver.StepSeconds(0.2);
  EXPECT_FALSE(shown.Get());
}

// Plays the path once to cache it, then checks that the mode passes over the entry and that
// leaving the mode brings it back into use.
TEST_F(MirelEffectTest, InSkillToolModeEveryPlayLoadsAgainAlsoForACachedPath) {
  std::vector<engine::Ref<engine::SceneObject>> shown;
  PlayCapped(kSpawn, 1.0f, shown, true);
  ASSERT_TRUE(FramesUntil([&] { return shown.size() == 1; }));
  MirelMainScene::IsSkillToolMode = true;
  PlayCapped(kSpawn, 1.0f, shown, true);
  // Still one instance after the call: a cache hit would have shown the second one at once.
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(Effect().IsLoading(kSpawnTemplate));
  // The outcome is kept and checked after the mode is switched off. An assertion here could leave
  // the test early with the static flag still on for later tests.
  const bool arrived = FramesUntil([&] { return shown.size() == 2; });
  MirelMainScene::IsSkillToolMode = false;
  EXPECT_TRUE(arrived);
  // Out of the mode the cache serves at once again.
  PlayCapped(kSpawn, 1.0f, shown, true);
  EXPECT_EQ(shown.size(), 3u);
}

// The preload goes by the full ".template" path, the same key a normal play looks for.
TEST_F(MirelEffectTest, TheCapsulePreloadCachesOnceUnderThePathAndUnloadForgetsEveryTemplate) {
  Effect().LoadEffectTemplateByCapsule(kSpawnTemplate);
  EXPECT_TRUE(Effect().IsLoading(kSpawnTemplate));
  ASSERT_TRUE(FramesUntil([&] { return Effect().FindTemplateIndex(kSpawnTemplate) == 0; }));
  Effect().LoadEffectTemplateByCapsule(kSpawnTemplate);
  // The second preload found the entry and started no load.
  EXPECT_FALSE(Effect().IsLoading(kSpawnTemplate));
  // A play of the preloaded path is served from the cache at once.
  std::vector<engine::Ref<engine::SceneObject>> shown;
  PlayCapped(kSpawnTemplate, 1.0f, shown, true);
  EXPECT_EQ(shown.size(), 1u);
  PlayCapped(kLevelUp, 1.0f, shown, true);
  // Unload comes while the other effect is still loading, so it has to drop that load as well as
  // the cached template.
  Effect().Unload();
  EXPECT_TRUE(Effect().Templates().empty());
  EXPECT_FALSE(Effect().IsLoading(kLevelUp));
  // The play cut off by Unload gets time to appear; the size stays at the one instance shown
  // before.
  Frame(10);
  EXPECT_EQ(shown.size(), 1u);
}

// ---- the caps ----

class MirelLimitCountTest : public ::testing::Test {
 protected:
  // The clock is shared by the whole program, so it goes back to zero for the tests that follow.
  void TearDown() override {
    MirelLimitCount::ReleaseDefault();
    MirelClock::SetRealtimeSinceStartup(0.0f);
  }
  // A fixture is built anew for each test, so this binds to the caps made after the last TearDown
  // released the old ones.
  MirelLimitCount& caps = *MirelLimitCount::getDefault();
};

// Each type is filled to its maximum, refused one more, and then freed by time alone.
TEST_F(MirelLimitCountTest, EachTypeHasItsMaximumAndItemsLeaveAfterTheirHideTime) {
  struct Case {
    int type;
    int max;
  };
  for (const Case c : {Case{MirelLimitCount::TYPE_EFFECT, 25}, Case{MirelLimitCount::TYPE_SOUND, 30},
                       Case{MirelLimitCount::TYPE_EASING, 1000}}) {
    // Every round starts at 10 s again, so an item with a hide time of 1.2 s is due at 11.2 s.
    MirelClock::SetRealtimeSinceStartup(10.0f);
    for (int i = 0; i < c.max; ++i) {
      ASSERT_TRUE(caps.IsCanLimit(c.type)) << c.type << " at " << i;
      caps.Add(c.type, 1.2f);
    }
    EXPECT_FALSE(caps.IsCanLimit(c.type));
    MirelClock::SetRealtimeSinceStartup(11.2f);
    caps.ManualUpdate();
    EXPECT_EQ(caps.Count(c.type), c.max) << "kept while the hide time has not passed";
    // A tenth of a second past the due time, the next update removes the whole batch.
    MirelClock::SetRealtimeSinceStartup(11.3f);
    caps.ManualUpdate();
    EXPECT_EQ(caps.Count(c.type), 0);
    EXPECT_TRUE(caps.IsCanLimit(c.type));
  }
  // TYPE_MAX has no allowance, so nothing may be added under it.
  EXPECT_FALSE(caps.IsCanLimit(MirelLimitCount::TYPE_MAX));
}

TEST_F(MirelLimitCountTest, AZeroHideTimeMeansThreeSecondsAndANegativeOneEndsAtTheNextUpdate) {
  MirelClock::SetRealtimeSinceStartup(5.0f);
  caps.Add(MirelLimitCount::TYPE_EFFECT, 0.0f);
  // A negative time is past from the start, so the update below drops this item although the clock
  // has not moved.
  caps.Add(MirelLimitCount::TYPE_SOUND, -1.0f);
  ASSERT_EQ(caps.Items().size(), 2u);
  EXPECT_FLOAT_EQ(caps.Items()[0].hideTime, 3.0f);
  caps.ManualUpdate();
  EXPECT_EQ(caps.Count(MirelLimitCount::TYPE_SOUND), 0);
  EXPECT_EQ(caps.Count(MirelLimitCount::TYPE_EFFECT), 1);
  // Added at 5 s and kept for 3 s, the effect is due at 8 s; 8.1 s is just beyond that.
  MirelClock::SetRealtimeSinceStartup(8.1f);
  caps.ManualUpdate();
  EXPECT_EQ(caps.Count(MirelLimitCount::TYPE_EFFECT), 0);
  caps.Add(MirelLimitCount::TYPE_EASING, 1.0f);
  // Clear drops an item whose time has not run out, and its type's count goes back to zero with
  // it.
  caps.Clear();
  EXPECT_TRUE(caps.Items().empty());
  EXPECT_EQ(caps.Count(MirelLimitCount::TYPE_EASING), 0);
}

}  // namespace
}  // namespace presentation_test
