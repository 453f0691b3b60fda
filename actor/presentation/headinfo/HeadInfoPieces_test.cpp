#include <gtest/gtest.h>

#include <memory>

#include <set>

#include "actor/presentation/headinfo/MirelActorHeadInfoAsset.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoAssetPool.h"
#include "actor/presentation/headinfo/RescueBtnType.h"
#include "actor/presentation/headinfo/UIActorHeadGauge.h"
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"
#include "actor/presentation/headinfo/UIActorHeadInfoIcon.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "actor/presentation/headinfo/UIBillboardGage.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"
#include "core/MirelClock.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingStrings.h"
#include "util/MirelTimerEvent.h"

namespace headinfo_test {
namespace {

using Pool = MirelActorHeadInfoAssetPool;

// Reads one float from the renderer's own property block. A property never written gives -100, far
// from the fills tested here, so a missing write cannot pass for a fill of 0.
float Fill(const engine::Renderer* renderer, const char* property) {
  engine::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  return block.HasFloat(property) ? block.GetFloat(property) : -100.0f;
}

class HeadInfoPoolTest : public HeadInfoTestBed {};

TEST_F(HeadInfoPoolTest, TheBuildMakesEveryFirstBatchInactiveFromTheBundlesTemplates) {
  for (int key = 0; key < Pool::KEY_MAX; ++key) EXPECT_NE(Pool::CachedTemplate(static_cast<Pool::Key>(key)), nullptr);
  // The first batches add up to 37 objects, the base to which the next test adds one more batch.
  ASSERT_EQ(Pool::ReleasePool().size(), 20u + 10u + 5u + 1u + 1u);
  for (const auto& object : Pool::ReleasePool()) {
    ASSERT_TRUE(object.Get());
    EXPECT_FALSE(object.Get()->activeSelf());
  }
}

TEST_F(HeadInfoPoolTest, The21stNicknameMakesAnotherBatchAndClearDestroysEveryPiece) {
  std::vector<UIActorHeadNickname*> taken;
  // Twenty pops empty the first nickname batch and the 21st has to make another.
  for (int i = 0; i < 21; ++i) taken.push_back(Pool::Pop<UIActorHeadNickname>());
  for (UIActorHeadNickname* piece : taken) {
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->sceneObject()->activeSelf());
  }
  // 37 + 20 = 57 while 21 nicknames are out, so the list holds the pieces in use as well as the
  // waiting ones. That is how Clear can reach both.
  EXPECT_EQ(Pool::ReleasePool().size(), 37u + 20u);
  // Refs are taken before Clear because the raw pointers must not be followed once the pieces are
  // destroyed; a Ref then answers null.
  std::vector<engine::Ref<UIActorHeadNickname>> refs(taken.begin(), taken.end());
  Pool::Clear();
  // One frame passes before the checks, so they do not ask that the destruction be finished inside
  // Clear itself.
  driver.Step();
  EXPECT_TRUE(Pool::ReleasePool().empty());
  for (const auto& ref : refs) EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(Pool::Pop<UIActorHeadGauge>(), nullptr);  // nothing is taken between Clear and Init
}

TEST_F(HeadInfoPoolTest, APieceGivenBackTwiceIsPooledOnceAndHandedToOneTaker) {
  UIActorHeadGroggy* groggy = Pool::Pop<UIActorHeadGroggy>();
  ASSERT_NE(groggy, nullptr);
  EXPECT_FALSE(Pool::IsPooled(groggy));
  Pool::Push(groggy);
  // The second push must change nothing. Were it kept as another entry, two of the six pops below
  // could return the same groggy and the set would hold five.
  Pool::Push(groggy);
  EXPECT_TRUE(Pool::IsPooled(groggy));
  std::set<UIActorHeadGroggy*> distinct;
  for (int i = 0; i < 6; ++i) distinct.insert(Pool::Pop<UIActorHeadGroggy>());
  EXPECT_EQ(distinct.size(), 6u);
}

TEST_F(HeadInfoPoolTest, AReturnedGaugeShowsNoBarWhenTakenAgain) {
  UIActorHeadGauge* gauge = Pool::Pop<UIActorHeadGauge>();
  ASSERT_NE(gauge, nullptr);
  gauge->SetCastGaugeValue(0.5f);
  gauge->SetSheildGaugeValue(0.2f);
  gauge->SetCancelCurHPValue(40);
  EXPECT_TRUE(gauge->IsBarShown(UIActorHeadGauge::CAST));
  // Give back every gauge so that the one pushed comes out first.
  Pool::Push(gauge);
  UIActorHeadGauge* again = Pool::Pop<UIActorHeadGauge>();
  // An ASSERT, because the checks below only prove a reset if this is the very gauge that was
  // filled above.
  ASSERT_EQ(again, gauge);
  for (int bar = 0; bar < UIActorHeadGauge::BAR_MAX; ++bar) {
    EXPECT_FALSE(again->IsBarShown(static_cast<UIActorHeadGauge::Bar>(bar)));
    // Hidden is not enough: a block left on the renderer would bring the last user's fill back
    // with the bar.
    EXPECT_FALSE(again->BarRenderer(static_cast<UIActorHeadGauge::Bar>(bar))->HasPropertyBlock());
  }
  // -1 stands for no value in both the float and the int fields; 0 would be a real reading.
  EXPECT_EQ(again->CastGaugeValue(), -1.0f);
  EXPECT_EQ(again->CancelCurHPValue(), -1);
  EXPECT_EQ(again->transform()->parent(), nullptr);
}

TEST_F(HeadInfoPoolTest, TheEnergyBarShowsOnlyForAValueAfterAShownOneThatDiffers) {
  UIActorHeadGauge* gauge = Pool::Pop<UIActorHeadGauge>();
  ASSERT_NE(gauge, nullptr);
  // Drops any earlier energy value, so that the 0.5 below is the first one and has nothing to
  // differ from.
  gauge->Clear();
  gauge->SetEnergyGaugeValue(0.5f);
  EXPECT_FALSE(gauge->IsActive());
  // The value before was 0.5, a real one, and 0.4 differs from it, so the bar appears.
  gauge->SetEnergyGaugeValue(0.4f);
  EXPECT_TRUE(gauge->IsActive());
  EXPECT_FLOAT_EQ(Fill(gauge->BarRenderer(UIActorHeadGauge::ENERGY), UIActorHeadGauge::kFillProperty), 0.4f);
  // A negative value hides the bar, removes its block and becomes the value before, which is why
  // the next 0.4 does not show.
  gauge->SetEnergyGaugeValue(-1.0f);
  EXPECT_FALSE(gauge->IsActive());
  EXPECT_FALSE(gauge->BarRenderer(UIActorHeadGauge::ENERGY)->HasPropertyBlock());
  gauge->SetEnergyGaugeValue(0.4f);  // after -1: stays hidden
  EXPECT_FALSE(gauge->IsActive());
  gauge->SetEnergyGaugeValue(0.4f);  // the same value while hidden: stays hidden
  EXPECT_FALSE(gauge->IsActive());
  // The value before is 0.4, kept although the bar was hidden, so 0.3 differs and shows. What
  // counts is the last value set, not whether it was on screen.
  gauge->SetEnergyGaugeValue(0.3f);
  EXPECT_TRUE(gauge->IsActive());
  gauge->SetCastGaugeValue(0.1f);  // any other bar shows at once
  EXPECT_TRUE(gauge->IsBarShown(UIActorHeadGauge::CAST));
}

TEST_F(HeadInfoPoolTest, TheCancelTimeCountsDownInRealTime) {
  UIActorHeadGauge* gauge = Pool::Pop<UIActorHeadGauge>();
  ASSERT_NE(gauge, nullptr);
  const auto pass = [this](double seconds) {
    // The step that follows moves the clock by one frame delta of its own, so that much is held
    // back here and the whole pass comes to `seconds`.
    driver.AdvanceClock(seconds - driver.frameDelta());
    driver.Step();
  };
  gauge->SetCancelRemainTime(5.0f);
  pass(2.0);
  EXPECT_NEAR(gauge->CancelRemainTime(), 3.0f, 1e-3f);
  // Six seconds have now gone by of the five that were set: the remainder stops at 0 and does not
  // turn into -1.
  pass(4.0);
  EXPECT_EQ(gauge->CancelRemainTime(), 0.0f);
  gauge->SetCancelRemainTime(0.0f);
  pass(1.0);
  EXPECT_EQ(gauge->CancelRemainTime(), 0.0f);
}

TEST_F(HeadInfoPoolTest, PiecesHangUnderTheirPlatesParentsAndComeBackDetached) {
  engine::SceneObject* plate = engine::SceneObject::Create("plate");
  engine::SceneObject* billboard = engine::SceneObject::Create("billboard", plate->transform());
  {
    MirelActorHeadInfoAsset asset;
    // The two parents differ on purpose: the gauge belongs under the first, the nickname under the
    // second, and a mix-up would show in the checks below.
    asset.SetParentTransform(plate->transform(), billboard->transform());
    UIActorHeadGauge* gauge = asset.HeadGauge().CreateOrGet().Get();
    UIActorHeadNickname* nickname = asset.HeadNickName().CreateOrGet().Get();
    ASSERT_TRUE(gauge && nickname);
    EXPECT_EQ(gauge->transform()->parent(), plate->transform());
    EXPECT_EQ(nickname->transform()->parent(), billboard->transform());
    // Clear hands the pieces back to the pool without destroying them, so the raw pointers taken
    // above can still be read afterwards.
    asset.Clear();
    EXPECT_EQ(gauge->transform()->parent(), nullptr);
    EXPECT_FALSE(nickname->sceneObject()->activeSelf());
    EXPECT_TRUE(Pool::IsPooled(nickname));
    // The asset's slot must let go as well, or the plate would go on writing to a piece that
    // another plate may take.
    EXPECT_FALSE(asset.HeadNickName().IsValidation());
  }
}

TEST_F(HeadInfoPoolTest, AColourWaitsWhileTheNicknameObjectIsGoneAndFollowsTheNextText) {
  engine::SceneObject* plate = engine::SceneObject::Create("plate");
  MirelActorHeadInfoAsset asset;
  asset.SetParentTransform(plate->transform(), plate->transform());
  asset.SetNicknameColor(engine::Color(1, 0, 0, 1));  // no piece yet: nothing kept
  EXPECT_FALSE(asset.ExistBackupColor());
  asset.SetNicknameText("one");
  UIActorHeadNickname* first = asset.HeadNickName().Get().Get();
  ASSERT_NE(first, nullptr);
  // Destroys the object behind the asset's back. The slot has been filled but its piece is dead,
  // which is the one state here in which a colour is kept for later.
  engine::Object::DestroyImmediate(first->sceneObject());
  asset.SetNicknameColor(engine::Color(0, 1, 0, 1));
  EXPECT_TRUE(asset.ExistBackupColor());
  // Gives up the slot of the dead piece, so the next text is put on a new one.
  asset.HeadNickName().Release();
  asset.SetNicknameText("two");
  UIActorHeadNickname* second = asset.HeadNickName().Get().Get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Text(), "two");
  EXPECT_EQ(second->Color().g, 1.0f);
  // The kept colour is used up by the piece that receives it; otherwise it would be applied again
  // to a later one.
  EXPECT_FALSE(asset.ExistBackupColor());
}

TEST_F(HeadInfoPoolTest, TheDisplayOptionsHideNicknameAndShopSignAlsoOnPiecesMadeLater) {
  engine::SceneObject* plate = engine::SceneObject::Create("plate");
  MirelActorHeadInfoAsset asset;
  asset.SetParentTransform(plate->transform(), plate->transform());
  asset.SetNicknameText("name");
  UIActorHeadPrivateShop* sign = asset.HeadPrivateShop().CreateOrGet().Get();
  ASSERT_NE(sign, nullptr);
  settings.isShowNickName = false;
  settings.isShowPrivateShopBoard = false;
  // Changing the settings does not by itself touch pieces already made; this call carries the
  // flags over to them.
  asset.UpdateActiveStatus();
  EXPECT_FALSE(asset.HeadNickName().Get().Get()->sceneObject()->activeSelf());
  EXPECT_FALSE(sign->sceneObject()->activeSelf());
  // With the pieces given back, the next text has to take one while the option is off. It must
  // come out hidden without another UpdateActiveStatus.
  asset.Clear();
  asset.SetNicknameText("later");
  EXPECT_FALSE(asset.HeadNickName().Get().Get()->sceneObject()->activeSelf());
  settings.isShowNickName = true;
  asset.UpdateActiveStatus();
  EXPECT_TRUE(asset.HeadNickName().Get().Get()->sceneObject()->activeSelf());
}

// ---- groggy, shop sign and info icon ----

class HeadPiecesTest : public HeadInfoTestBed {
 protected:
  // The project's sprite layer, as the client defines it at start.
  void SetUp() override {
    HeadInfoTestBed::SetUp();
    // The sprite pick test below compares the objects' layers with this 12, so both places must
    // change together.
    engine::Layers::SetLayerName(12, "2DSprite");
  }
  // Moves the client clock on and runs the timers.
  void Tick(double seconds) {
    // The clock has to move before the timers run, or they would still see the old time. Tick(0.0)
    // runs them without moving it.
    core.realtime += static_cast<float>(seconds);
    MirelClock::SetRealtimeSinceStartup(core.realtime);
    MirelTimerEvent::Update();
  }
  // Each recorder is declared before the face that points to it. Members are destroyed in reverse
  // order, so the face goes first and never outlives its recorder.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
};

TEST_F(HeadPiecesTest, TheRescueButtonWearsTheTemplatesFacesByButtonKind) {
  MirelActor* monster = SpawnOther(7, actortest::kMonsterKey, actortest::kMonsterType);
  UIActorHeadGroggy* groggy = Pool::Pop<UIActorHeadGroggy>();
  ASSERT_TRUE(groggy && monster);
  groggy->PlayDeathGauge(monster, 0.0f, 10.0f, RescueBtnType::NO_RESCUE);
  // The cast gives null for no sprite or another kind of sprite, which the ASSERT catches before
  // the name is read.
  const auto* off = dynamic_cast<const engine::Sprite*>(groggy->RescueSprite()->sprite());
  ASSERT_NE(off, nullptr);
  EXPECT_NE(off->name().find("rescue_off"), std::string::npos) << off->name();
  groggy->PlayDeathGauge(monster, 0.0f, 10.0f, RescueBtnType::ME);
  const auto* on = dynamic_cast<const engine::Sprite*>(groggy->RescueSprite()->sprite());
  ASSERT_NE(on, nullptr);
  EXPECT_NE(on, off);
  EXPECT_NE(on->name().find("rescue_on"), std::string::npos) << on->name();
  groggy->PlayDeathGauge(monster, 0.0f, 10.0f, RescueBtnType::RESCUE);
  // ME and RESCUE share one sprite, compared by pointer; only NO_RESCUE wears the other.
  EXPECT_EQ(groggy->RescueSprite()->sprite(), on);
  // The holders stay hidden: only the button shows a face.
  EXPECT_FALSE(groggy->transform()->Find(UIActorHeadGroggy::kFaceOnHolder)->sceneObject()->activeSelf());
  Pool::Push(groggy);
}

TEST_F(HeadPiecesTest, TheDeathCountdownFillsTheRingAndEndsOnTheTimeOutSprite) {
  strings.texts["ingameUI_groggy"] = "Groggy";
  MirelActor* monster = SpawnOther(7, actortest::kMonsterKey, actortest::kMonsterType);
  UIActorHeadGroggy* groggy = Pool::Pop<UIActorHeadGroggy>();
  ASSERT_TRUE(groggy && monster);
  auto on = std::make_unique<engine::Sprite>("rescue_on", 8, 8);
  auto off = std::make_unique<engine::Sprite>("rescue_off", 8, 8);
  // The piece receives raw pointers and the test keeps ownership, so these sprites have to live as
  // long as the piece may show them.
  groggy->SetRescueButtonSprites(on.get(), off.get());
  groggy->PlayDeathGauge(monster, 0.0f, 10.0f, RescueBtnType::RESCUE);
  EXPECT_EQ(groggy->RescueSprite()->sprite(), on.get());
  groggy->PlayDeathGauge(monster, 0.0f, 10.0f, RescueBtnType::NO_RESCUE);
  EXPECT_EQ(groggy->Face(), UIActorHeadGroggy::ButtonFace::Off);
  EXPECT_EQ(groggy->RescueSprite()->sprite(), off.get());
  // Takes the local sprites away from the piece before their owners free them at the end of the
  // test.
  groggy->SetRescueButtonSprites(nullptr, nullptr);
  EXPECT_EQ(groggy->RescueText()->text(), "Groggy");
  EXPECT_TRUE(groggy->DeathRoot()->activeSelf());
  // Runs the timers once at the starting time. Four seconds later 4 of 10 have passed, so the ring
  // stands at 0.4.
  Tick(0.0);
  Tick(4.0);
  EXPECT_NEAR(Fill(groggy->DeathGauge(), UIActorHeadGroggy::kFracProperty), 0.4f, 1e-3f);
  // 4 + 7 = 11 seconds is past the 10 of the countdown: the ring's root goes and the time-out
  // sprite takes its place.
  Tick(7.0);
  EXPECT_FALSE(groggy->DeathRoot()->activeSelf());
  EXPECT_TRUE(groggy->TimeOutSprite()->activeSelf());
  groggy->SetLayerOrder(4);
  EXPECT_EQ(groggy->RescueSprite()->sortingOrder, 4);
  // The text sorts one above the sprite, 5 over 4, so the button cannot cover its own label.
  EXPECT_EQ(groggy->RescueTextRenderer()->sortingOrder, 5);
}

TEST_F(HeadPiecesTest, PressesCloserThanTheTermCountOnceAndANoRescueButtonOnlySaysSo) {
  MirelActor* monster = SpawnOther(7, actortest::kMonsterKey, actortest::kMonsterType);
  UIActorHeadGroggy* groggy = Pool::Pop<UIActorHeadGroggy>();
  ASSERT_TRUE(groggy && monster);
  groggy->PlayDeathGauge(monster, 0.0f, 10.0f, RescueBtnType::NO_RESCUE);
  Tick(1.0);
  // Touching down only dims the button to 0.7; the message comes with the release, which also
  // restores the full alpha.
  groggy->OnTouchDown();
  EXPECT_FLOAT_EQ(groggy->RescueSprite()->color.a, 0.7f);
  groggy->OnTouchUp(true);
  EXPECT_FLOAT_EQ(groggy->RescueSprite()->color.a, 1.0f);
  Tick(0.1);
  groggy->OnTouchUp(true);  // too soon: not counted
  // A release passed as false is no press, whatever the time since the last one.
  groggy->OnTouchUp(false);
  Tick(0.5);
  groggy->OnTouchUp(true);
  // The counted presses are those at 1.0 and 1.6 seconds. The one at 1.1 came 0.1 after a counted
  // press and is dropped.
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(battle_mode_msg_02"), 2);
  groggy->Clear();
  EXPECT_EQ(groggy->TargetActor(), nullptr);
  // Only 1.6 of the 10 seconds have run, so the timer cannot have ended by itself: Clear has to
  // stop it, or it would go on driving a pooled piece.
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(groggy->TimerKey()));
}

// The rescue button and the shop sign are sprites a tap's sprite pick finds
// on the layer "2DSprite"; a tutorial finds the button by the actor's key.
TEST_F(HeadPiecesTest, TheRescueButtonAndTheShopSignAnswerTheSpritePickAndATutorialFindsTheButton) {
  MirelActor* monster = SpawnOther(7, actortest::kMonsterKey, actortest::kMonsterType);
  UIActorHeadGroggy* groggy = Pool::Pop<UIActorHeadGroggy>();
  UIActorHeadPrivateShop* sign = Pool::Pop<UIActorHeadPrivateShop>();
  ASSERT_TRUE(groggy && sign && monster);
  groggy->sceneObject()->SetActive(true);  // as the plate shows them
  sign->sceneObject()->SetActive(true);
  // The button comes first and the sign's sprites follow; the checks on touchable[0] and
  // touchable[1] rely on this order.
  std::vector<engine::SceneObject*> touchable{groggy->RescueSprite()->sceneObject()};
  for (const auto& sprite : sign->SpriteRenders()) touchable.push_back(sprite.Get()->sceneObject());
  for (engine::SceneObject* object : touchable) {
    EXPECT_EQ(object->layer(), 12) << object->name();
    EXPECT_NE(object->GetComponent<engine::BoxCollider>(), nullptr) << object->name();
  }
  // A pick finds the sprite's object, while the handler sits on the piece, so the search has to
  // climb the parents to reach it.
  EXPECT_EQ(touchable[0]->GetComponentInParent<Mirel::ISpriteRendererTouchEvent>(true),
            static_cast<Mirel::ISpriteRendererTouchEvent*>(groggy));
  EXPECT_EQ(touchable[1]->GetComponentInParent<Mirel::ISpriteRendererTouchEvent>(true),
            static_cast<Mirel::ISpriteRendererTouchEvent*>(sign));
  // Before any play the piece has no actor and answers -1. Afterwards it gives the monster's key,
  // while the index item stays at -1.
  EXPECT_EQ(groggy->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, ""), TutorialDynamicValue(-1));
  groggy->PlayDeathGauge(monster, 0.0f, 10.0f, RescueBtnType::RESCUE);
  EXPECT_EQ(groggy->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, ""),
            TutorialDynamicValue(actortest::kMonsterKey));
  EXPECT_EQ(groggy->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, ""), TutorialDynamicValue(-1));
  EXPECT_EQ(tutorials.FindTarget(UIActorHeadGroggy::kTutorialTag, 0, actortest::kMonsterKey),
            groggy->RescueSprite()->sceneObject());
  groggy->Clear();
  EXPECT_EQ(tutorials.FindTarget(UIActorHeadGroggy::kTutorialTag, 0, actortest::kMonsterKey), nullptr)
      << "a piece back in the pool names no actor";
}

TEST_F(HeadPiecesTest, TheShopSignOrdersItsSpritesUnderItsEscapedText) {
  UIActorHeadPrivateShop* sign = Pool::Pop<UIActorHeadPrivateShop>();
  ASSERT_NE(sign, nullptr);
  sign->SetDescritionText("<color=red>Cheap</color>");
  // The player's text must not work as markup: the opening tag may not survive in the form a rich
  // text label would obey.
  EXPECT_EQ(sign->DescritionText().find("<color"), std::string::npos);
  sign->SetLayerOrder(6);
  for (const auto& sprite : sign->SpriteRenders()) EXPECT_EQ(sprite.Get()->sortingOrder, 6);
  // One above the sprites, 7 over 6, so the text is drawn over the board.
  EXPECT_EQ(sign->TextRenderer()->sortingOrder, 7);
}

TEST_F(HeadPiecesTest, TheGatherRingShowsGreenOnItsFirstTickAndYellowAfter) {
  UIActorHeadInfoIcon* icon = Pool::Pop<UIActorHeadInfoIcon>();
  ASSERT_NE(icon, nullptr);
  icon->PlayGatherGauge(0.0f, 4.0f);
  EXPECT_TRUE(icon->GatherRoot()->activeSelf());
  // The first timer run comes at time 0 and paints the ring green: full green, no red.
  Tick(0.0);
  engine::MaterialPropertyBlock block;
  icon->GatherGauge()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor(UIActorHeadInfoIcon::kFillColorProperty).g, 1.0f);
  EXPECT_EQ(block.GetColor(UIActorHeadInfoIcon::kFillColorProperty).r, 0.0f);
  Tick(1.0);
  icon->GatherGauge()->GetPropertyBlock(block);
  // This ring empties, unlike the death ring: 1 of 4 seconds gone leaves 0.75. Red has joined the
  // green by now, which makes yellow.
  EXPECT_NEAR(block.GetFloat(UIActorHeadInfoIcon::kFracProperty), 0.75f, 1e-3f);
  EXPECT_EQ(block.GetColor(UIActorHeadInfoIcon::kFillColorProperty).r, 1.0f);
  // 1 + 4 = 5 seconds is past the 4 of the gauge, so the whole ring is hidden.
  Tick(4.0);
  EXPECT_FALSE(icon->GatherRoot()->activeSelf());
}

TEST_F(HeadPiecesTest, ABillboardBarWritesItsFillIntoItsOwnRendererOnly) {
  engine::SceneObject* root = engine::SceneObject::Create("billboardGage");
  auto* gage = root->AddComponent<UIBillboardGage>();
  gage->SetFillAmount(0.5f);  // no bar renderer yet: nothing to write
  auto* bar = engine::SceneObject::Create("progress", root->transform())->AddComponent<engine::MeshRenderer>();
  // A second bar under the same root, there to show that a fill reaches only the renderer the gage
  // was given and not its neighbours.
  auto* other = engine::SceneObject::Create("other", root->transform())->AddComponent<engine::MeshRenderer>();
  gage->SetProgressRenderer(bar);
  gage->SetFillAmount(0.25f);
  EXPECT_FLOAT_EQ(Fill(bar, UIBillboardGage::kFillProperty), 0.25f);
  EXPECT_FALSE(other->HasPropertyBlock());
  gage->SetFillAmount(1.0f);
  EXPECT_FLOAT_EQ(Fill(bar, UIBillboardGage::kFillProperty), 1.0f);
  engine::Object::DestroyImmediate(root);
}

TEST_F(HeadPiecesTest, IconsLoadOnceByNameAndTheMazeFlagOnlyRecoloursTheSecondTime) {
  UIActorHeadInfoIcon* icon = Pool::Pop<UIActorHeadInfoIcon>();
  ASSERT_NE(icon, nullptr);
  icon->SetMazeFlagMark(engine::Color(1, 1, 1, 1), engine::Vector3(0.0f, 0.65f, 0.0f));
  // The name is set at once, but the sprite stays hidden until the load has answered, so an older
  // picture is not seen under the new name.
  EXPECT_EQ(icon->CurIconName(), UIActorHeadInfoIcon::kMazeFlag);
  EXPECT_FALSE(icon->IconSprite()->sceneObject()->activeSelf());
  driver.Step(3);  // the load answers (no such sprite in the bundle: an empty icon)
  EXPECT_TRUE(icon->IconSprite()->sceneObject()->activeSelf());
  EXPECT_EQ(icon->IconSprite()->transform()->localPosition().y, 0.65f);
  // The same name again: no new load and no hiding, just the new colour. The offset of 9.0 is
  // ignored and the icon stays at 0.65.
  icon->SetMazeFlagMark(engine::Color(1, 0, 0, 1), engine::Vector3(0.0f, 9.0f, 0.0f));
  EXPECT_TRUE(icon->IconSprite()->sceneObject()->activeSelf());
  EXPECT_EQ(icon->IconSprite()->color.g, 0.0f);
  EXPECT_EQ(icon->IconSprite()->transform()->localPosition().y, 0.65f);
  icon->SetNpcMarkIcon("");
  EXPECT_FALSE(icon->IconSprite()->sceneObject()->activeSelf());
  icon->Clear();
  EXPECT_TRUE(icon->CurIconName().empty());
  // Clear also undoes the tint, from green 0 back to 1, so the next user of the piece does not
  // inherit a red icon.
  EXPECT_EQ(icon->IconSprite()->color.g, 1.0f);
}

TEST_F(HeadPiecesTest, OnlyTheLastAskedIconShowsAndTheFlagStaysAtItsOffset) {
  UIActorHeadInfoIcon* icon = Pool::Pop<UIActorHeadInfoIcon>();
  ASSERT_NE(icon, nullptr);
  // A mark asked for and replaced before its load answers never shows.
  icon->SetNpcMarkIcon("ingame_npc_shop");
  // Replaces the mark while its load is still open. Whatever order the answers come in, the name
  // asked for last decides what is shown.
  icon->SetPKMarkIcon();
  driver.Step(3);
  EXPECT_EQ(icon->CurIconName(), UIActorHeadInfoIcon::kPkIcon);
  EXPECT_TRUE(icon->IconSprite()->sceneObject()->activeSelf());
  // The alliance flag stands at its offset however often it is set anew.
  for (int round = 0; round < 2; ++round) {
    // Clear empties the icon's name, so each round sets the flag afresh. If the offset were added
    // to the old position, the second round would end at 1.0 and not 0.5.
    icon->Clear();
    icon->SetFlagMark(engine::Color(0, 0, 1, 1), engine::Vector3(0.0f, 0.5f, 0.0f));
    driver.Step(3);
    EXPECT_EQ(icon->IconSprite()->transform()->localPosition().y, 0.5f) << round;
  }
}

}  // namespace
}  // namespace headinfo_test
