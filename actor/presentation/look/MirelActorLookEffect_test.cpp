/*
 * Checks the look effects through their holder: some tests tick a bare MirelActorLookEffect by
 * hand, others use the holder of a loaded model's looks, which the frames tick as well. Arrow and
 * flag objects come in after the push, so those tests run frames until the entry has its object
 * before they look at it. An entry needs two ticks to go, one to run out and one to be ended,
 * which is why a long ManualUpdate is followed by a short one.
 */
#include "actor/presentation/look/MirelActorLookEffect.h"

#include <string>

#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/effect/MirelEffect.h"
#include "actor/presentation/effect/MirelLimitCount.h"
#include "actor/presentation/look/ActorFlagLookEffect.h"
#include "actor/presentation/look/ActorLookEffectBase.h"
#include "actor/presentation/look/AlphaHideLookEffect.h"
#include "actor/presentation/look/MirelModelLooks.h"
#include "actor/presentation/look/testing/LooksTestBed.h"
#include "actor/state/MirelActorStates.h"
#include "actor/state/MirelModel.h"
#include "core/MirelClock.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "services/testing/RecordingContentRows.h"
#include "util/MirelTimerEvent.h"
#include "actor/MirelControlActor.h"

namespace presentation_test {
namespace {

using Kind = MirelActorLookEffect::EffetType;

constexpr const char* kArrow = "FX/common00_mirel/eff_levelup.template";

class MirelActorLookEffectTest : public LooksTestBed {
 protected:
  // Moves the client clock on and runs the timers, as the main scene does.
  void Tick(double seconds) {
    // The clock moves first: Update takes no time of its own, so the timers must find the new time
    // already set.
    core.realtime += static_cast<float>(seconds);
    MirelClock::SetRealtimeSinceStartup(core.realtime);
    MirelTimerEvent::Update();
  }

  engine::Animator* NewAnimator(const char* name) {
    engine::Animator* animator = engine::SceneObject::Create(name)->AddComponent<engine::Animator>();
    animator->SetController(&controller);
    // The flinch plays on layer 1, so the animator needs a second layer beside layer 0.
    animator->SetLayerCount(2);
    return animator;
  }

  // A fixture member because NewAnimator hands out its address: it has to outlive the body of a
  // test.
  engine::TextAsset controller{"flinch.controller", ""};
  // Another player goes back to idle when it is pooled at the end.
  RecordingContentRows contentRows;
  // Declared after contentRows, so it is destroyed before the object it points to.
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
};

TEST_F(MirelActorLookEffectTest, KeysRunFromOneToJustBelowAMillionAndStartAgain) {
  struct Probe : ActorLookEffectBase {};
  Probe probe;
  EXPECT_EQ(probe.CurKey(), 1);
  // The first call gave 1; this loop takes the 999,998 keys from 2 to 999,999, so the next call is
  // the one that wraps.
  for (int i = 2; i < ActorLookEffectBase::MAX_KEY; ++i) probe.CurKey();
  EXPECT_EQ(probe.CurKey(), 1) << "after 999,999 comes 1";
}

TEST_F(MirelActorLookEffectTest, ADamageFlinchEndsTheRunningOneAndEndsOneTickAfterItsTime) {
  MirelActorLookEffect holder;
  engine::Animator* first = NewAnimator("first");
  engine::Animator* second = NewAnimator("second");
  // The std::any holds an engine::Animator*, the exact type DamageLookEffect casts to.
  ASSERT_TRUE(holder.Add(Kind::DAMAGE, 0.5f, first));
  EXPECT_FLOAT_EQ(first->GetLayerWeight(1), 1.0f);
  EXPECT_TRUE(first->GetBool("DamageBlend"));
  EXPECT_EQ(first->GetCurrentAnimatorStateInfo(1).name, "damage");
  // The effect still holds the first animator when OnPrevPush clears the list, so the weight goes
  // to 0 there and only then does the second animator take its place.
  holder.Add(Kind::DAMAGE, 0.5f, second);
  EXPECT_FLOAT_EQ(first->GetLayerWeight(1), 0.0f) << "the running flinch ended first";
  EXPECT_FLOAT_EQ(second->GetLayerWeight(1), 1.0f);
  EXPECT_EQ(holder.Get(Kind::DAMAGE)->Entries().size(), 1u);
  // 0.5 s pushed less 0.5 s ticked leaves 0, which counts as run out; the layer keeps its weight
  // until the entry is really ended.
  holder.ManualUpdate(0.5f);  // time runs out: marked
  EXPECT_FLOAT_EQ(second->GetLayerWeight(1), 1.0f);
  holder.ManualUpdate(0.01f);  // ended at the next tick
  EXPECT_FLOAT_EQ(second->GetLayerWeight(1), 0.0f);
  EXPECT_FALSE(holder.IsRequireUpdate()) << "nothing live: ticking stops";
  // Without an animator the entry still runs its time.
  holder.Add(Kind::DAMAGE, 0.2f, std::string("not an animator"));
  // The string fails the cast and OnPushed returns early, but the entry is kept by the base class
  // and does not depend on the animator.
  EXPECT_EQ(holder.Get(Kind::DAMAGE)->Entries().size(), 1u);
  holder.ManualUpdate(0.3f);
  holder.ManualUpdate(0.01f);
  EXPECT_TRUE(holder.Get(Kind::DAMAGE)->Entries().empty());
  // MAX is one past the last kind: Make returns null for it, and Add stores nothing.
  EXPECT_FALSE(holder.Add(MirelActorLookEffect::EffetType::MAX, 1.0f)) << "no such kind";
}

TEST_F(MirelActorLookEffectTest, ALeavingActorFadesOnTheAlphaShaderOverThePushedTime) {
  MirelModelLooks& looks = LoadedLooks();
  ASSERT_FALSE(Model().ModelAssetBundle().GetActivedModelAsset().empty());
  MirelActorAsset* asset = Model().ModelAssetBundle().GetActivedModelAsset().front();
  ASSERT_NE(asset->renderer(), nullptr);
  // The sample's parts carry no material of their own: give the part one.
  asset->renderer()->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Toon")));
  // The effect is asked for by actor id and reaches the same looks object that LoadedLooks
  // returned, as the tick further down shows.
  presentation.AddAlphaHideEffect(self->InstanceID(), 2.0f);
  engine::Shader* alpha = MirelEffect::Instance()->GetAbnormalShader(AlphaHideLookEffect::SHADER_KEY);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->name(), "Shader/Toon/MirelCharAlpha2.shadergraph");
  EXPECT_TRUE(alpha->HasProperty("_AlphaBlend")) << "declared by the shader asset";
  ASSERT_NE(asset->renderer()->material(), nullptr);
  // The shader is compared by pointer: the part must use the very object that GetAbnormalShader
  // returns for the key.
  EXPECT_EQ(asset->renderer()->material()->shader(), alpha);
  EXPECT_EQ(asset->assetObject()->layer(), engine::Layers::NameToLayer("Default"));
  // 1 s of the pushed 2 s is left, so OnUpdate writes 1 / 2 = 0.5.
  looks.LookEffect().ManualUpdate(1.0f);
  EXPECT_FLOAT_EQ(Shown("_AlphaBlend"), 0.5f);
}

TEST_F(MirelActorLookEffectTest, SixArrowsLeaveFiveAndEachCountsDownFromItsLoad) {
  MirelModelLooks& looks = LoadedLooks();
  engine::Transform* socket = Model().GetSocketTransform(BodySocketType::HITMI01, false);
  MirelActorLookEffect& holder = looks.LookEffect();
  for (int i = 0; i < 6; ++i) {
    // The path is wrapped in std::string because a std::any made from kArrow itself would hold a
    // const char*, which is another type to any_cast.
    holder.Add(Kind::ARROW_EFFECT, 5.0f, std::string(kArrow), socket, engine::Quaternion::Identity());
  }
  const ActorLookEffectBase& arrows = *holder.Get(Kind::ARROW_EFFECT);
  // The sixth push only marks the oldest entry; the list shrinks from six to five at a tick, and
  // none has run yet.
  ASSERT_EQ(arrows.Entries().size(), 6u);
  EXPECT_TRUE(arrows.Entries().front().isRemove) << "the oldest makes room";
  EXPECT_FALSE(arrows.Entries().front().isStart) << "no countdown before the arrow is in";
  // Both conditions are needed: the marked entry goes at a tick, while the newest starts its
  // countdown only when its object has come in.
  ASSERT_TRUE(FramesUntil([&] { return arrows.Entries().size() == 5u && arrows.Entries().back().isStart; }));
  for (const LookEffectData& arrow : arrows.Entries()) {
    ASSERT_NE(arrow.data0.Get(), nullptr);
    EXPECT_EQ(arrow.data0->transform()->parent(), socket);
    // Counted from its load, a frame ago at most, not from its push.
    EXPECT_GT(arrow.remainTime, 5.0f - 1.5f * static_cast<float>(driver.frameDelta()));
  }
  // The first arrow loaded after its entry had gone: put away.
  int shown = 0;
  // Only active children count: the object whose entry had gone is deactivated and may still hang
  // at the socket.
  for (int i = 0; i < socket->childCount(); ++i) shown += socket->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);
  // No arrow has more than 5 s left, so one tick of 5 s runs all of them out, and the short one
  // after it ends them.
  holder.ManualUpdate(5.0f);
  holder.ManualUpdate(0.01f);
  EXPECT_TRUE(arrows.Entries().empty());
}

TEST_F(MirelActorLookEffectTest, AFlagForAnAbsentActorEndsAtTheNextTickWithoutAnObject) {
  MirelActorLookEffect holder;
  // The id is spelled as std::int64_t because a plain 424242 would put an int into the std::any.
  // No actor with this id has been spawned.
  holder.Add(Kind::FLAG_GAUGE, -1.0f, std::int64_t{424242});
  const ActorLookEffectBase& flags = *holder.Get(Kind::FLAG_GAUGE);
  ASSERT_EQ(flags.Entries().size(), 1u);
  EXPECT_TRUE(flags.Entries().front().isLoop);
  // A looping entry has no time to run out, so without this mark it would stay until a clear.
  EXPECT_TRUE(flags.Entries().front().isRemove);
  holder.ManualUpdate(0.1f);
  EXPECT_TRUE(flags.Entries().empty());
}

TEST_F(MirelActorLookEffectTest, TheFlagHangsAtTheHeadAndTakesAColourSetBeforeItLoaded) {
  MirelModelLooks& looks = LoadedLooks();
  MirelActorLookEffect& holder = looks.LookEffect();
  holder.Add(Kind::FLAG_GAUGE, -1.0f, self->InstanceID());
  auto& flag = static_cast<ActorFlagLookEffect&>(*holder.Get(Kind::FLAG_GAUGE));
  // Set while no renderer exists yet; the effect has to remember the 2 and use it when the object
  // comes in.
  flag.SetOcupancyColor(2);
  EXPECT_EQ(flag.ocupancyRenderer(), nullptr);
  ASSERT_TRUE(FramesUntil([&] { return flag.Entries().front().data0.Get() != nullptr; }));
  engine::SceneObject* object = flag.Entries().front().data0.Get();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->transform()->parent(), Model().GetSocketTransform(BodySocketType::HEAD, false));
  ASSERT_NE(flag.ocupancyRenderer(), nullptr);
  engine::MaterialPropertyBlock block;
  flag.ocupancyRenderer()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_maincolor"), engine::Color(1, 0, 0, 1)) << "the waiting colour is applied";
  EXPECT_TRUE(flag.ocupancyRenderer()->sceneObject()->activeSelf());
  // A number without a colour of its own gives the default colour.
  flag.SetGaugeColor(7);
  flag.progressRenderer()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_maincolor"), ActorFlagLookEffect::DefaultColor());
  EXPECT_FLOAT_EQ(ActorFlagLookEffect::DefaultColor().a, 49.0f / 255.0f);
  // The gauge fills over 1 s on a timer, so Tick moves it and not the holder's ManualUpdate.
  flag.PlayGauge(0.0f, 1.0f);
  Tick(0.5);
  flag.progressRenderer()->GetPropertyBlock(block);
  EXPECT_NEAR(block.GetFloat("_fillamount"), 0.5f, 1e-4f);
  // 0.5 + 0.6 = 1.1 s is past the end: the last step must land on exactly 1, neither short of it
  // nor above.
  Tick(0.6);
  flag.progressRenderer()->GetPropertyBlock(block);
  EXPECT_FLOAT_EQ(block.GetFloat("_fillamount"), 1.0f) << "full at the end";
  // Colour 0 hides the renderer's object instead of tinting it.
  flag.SetOcupancyColor(0);
  EXPECT_FALSE(flag.ocupancyRenderer()->sceneObject()->activeSelf());
  // 10,000 s is asked for and 9,999 s kept. The value is read before any tick, so it is the cap
  // itself.
  holder.Add(Kind::FLAG_GAUGE, 9999.0f + 1.0f);  // the limit caps the time
  EXPECT_FLOAT_EQ(flag.Entries().back().remainTime, ActorLookEffectBase::MAX_REMAIN_TIME);
}

TEST_F(MirelActorLookEffectTest, ClearingAllEndsEveryKindAndEmptiesTheHolder) {
  MirelModelLooks& looks = LoadedLooks();
  MirelActorLookEffect& holder = looks.LookEffect();
  engine::Animator* animator = NewAnimator("flinch");
  holder.Add(Kind::DAMAGE, 3.0f, animator);
  engine::Transform* socket = Model().GetSocketTransform(BodySocketType::HITMI01, false);
  holder.Add(Kind::ARROW_EFFECT, 5.0f, std::string(kArrow), socket, engine::Quaternion::Identity());
  holder.Add(Kind::FLAG_GAUGE, -1.0f, self->InstanceID());
  auto* flag = static_cast<ActorFlagLookEffect*>(holder.Get(Kind::FLAG_GAUGE));
  // Waits for both objects, so that the reset has a loaded arrow and a loaded flag to end and not
  // just entries.
  ASSERT_TRUE(FramesUntil([&] {
    return holder.Get(Kind::ARROW_EFFECT)->Entries().front().isStart && flag->Entries().front().data0.Get();
  }));
  // The Refs and the timer's hash are copied out now: the reset destroys the effects with their
  // entries, and flag must not be used after it.
  engine::Ref<engine::SceneObject> arrow = holder.Get(Kind::ARROW_EFFECT)->Entries().front().data0;
  engine::Ref<engine::SceneObject> flagObject = flag->Entries().front().data0;
  flag->PlayGauge(0.0f, 10.0f);
  const std::string timer = flag->timerHash();
  looks.ResetLooks();
  for (int kind = 0; kind < Kind::MAX; ++kind) EXPECT_FALSE(holder.IsContain(kind));
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
  // The two kinds end differently: the arrow's object lives on inactive, while the flag's object
  // is gone once a frame has passed.
  ASSERT_NE(arrow.Get(), nullptr);
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(timer));
  Frame();
  EXPECT_EQ(flagObject.Get(), nullptr) << "released through the asset loader";
}

// The look effects run on with the model's update: the local player's
// every frame, another actor's once at least 0.1 s has gathered, with the
// whole gathered time.
TEST_F(MirelActorLookEffectTest, AnotherActorsLookEffectsRunInBatchesTheLocalPlayersEveryFrame) {
  MirelModelLooks& mine = LoadedLooks();
  MirelActor* other = SpawnOther(7, actortest::kPlayerKey, actortest::kPlayerType, engine::Vector3(2, 0, 0));
  ASSERT_TRUE(other);
  ASSERT_TRUE(FramesUntil([&] { return other->Model().IsLoadedBaseModel(); }));
  auto* theirs = other->sceneObject()->GetComponent<MirelModelLooks>();
  ASSERT_NE(theirs, nullptr);
  // Both entries are far longer than the test runs, so neither ends while the times are compared.
  mine.LookEffect().Add(Kind::DAMAGE, 5.0f, NewAnimator("mine"));
  theirs->LookEffect().Add(Kind::DAMAGE, 5.0f, NewAnimator("theirs"));
  const auto remain = [](MirelModelLooks& looks) {
    return looks.LookEffect().Get(Kind::DAMAGE)->Entries().front().remainTime;
  };
  const float frame = static_cast<float>(driver.frameDelta());
  const float before = remain(mine);
  Frame();
  EXPECT_NEAR(before - remain(mine), frame, 1e-4f) << "the local player's run every frame";

  // Waits for the other actor's first batch, so that the gathering measured below starts from
  // zero.
  ASSERT_TRUE(FramesUntil([&] { return remain(*theirs) < 5.0f; }));
  const float first = remain(*theirs);
  Frame(2);
  EXPECT_FLOAT_EQ(remain(*theirs), first) << "two frames gather less than 0.1 s";
  // Starts at 2 for the two frames just run. The bound of 6 keeps the loop finite; if no batch
  // came by then, the next check fails. Comparing floats with == works because the value is not
  // touched between batches.
  int frames = 2;
  while (remain(*theirs) == first && frames < 6) {
    Frame();
    ++frames;
  }
  EXPECT_GE(first - remain(*theirs), MirelModel::CUSTOM_EVENT_INTERVAL - 1e-4f);
  // A batch that passed on only the interval, or only its last frame, would fail here: the drop
  // has to match all the frames counted.
  EXPECT_NEAR(first - remain(*theirs), static_cast<float>(frames) * frame, 1e-4f) << "the whole gathered time";
}

// The actor's hit reactions reach its model's looks through the face.
TEST_F(MirelActorLookEffectTest, AHitsArrowBlendAndShakeComeFromTheModelsLooks) {
  MirelModelLooks& looks = LoadedLooks();
  const std::optional<ActorPresentationFace::DamageVibration> normal = presentation.GetDamageVibration(*self, false);
  const std::optional<ActorPresentationFace::DamageVibration> critical = presentation.GetDamageVibration(*self, true);
  ASSERT_TRUE(normal && critical);
  EXPECT_FLOAT_EQ(normal->amount, looks.damageVibrationNormalScale());
  EXPECT_FLOAT_EQ(critical->amount, looks.damageVibrationCriticalScale());
  EXPECT_FLOAT_EQ(normal->duration, looks.damageVibrationDurationTime());

  // The socket is picked by distance to a point; the actor's own position is enough to get one.
  engine::Transform* socket = presentation.GetMinDistHitSocketTransform(*self, self->Position());
  ASSERT_NE(socket, nullptr);
  presentation.AddArrowEffect(*self, 5.0f, kArrow, socket, engine::Quaternion::Identity());
  ASSERT_NE(looks.LookEffect().Get(Kind::ARROW_EFFECT), nullptr);
  // The entry is there at once, before the arrow's object is in, so no frames are run here.
  EXPECT_EQ(looks.LookEffect().Get(Kind::ARROW_EFFECT)->Entries().size(), 1u);

  presentation.PlayDamageBlendMotion(*self);
  ASSERT_NE(looks.LookEffect().Get(Kind::DAMAGE), nullptr);
  EXPECT_EQ(looks.LookEffect().Get(Kind::DAMAGE)->Entries().size(), 1u);
}

}  // namespace
}  // namespace presentation_test
