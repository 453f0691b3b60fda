/*
 * Steps a day control through simulated frames and checks what it leaves in the render settings,
 * the main light, the focus spot light, the sky faces and the far objects. Settings built by Sky
 * go in either through SetDay, which queues them, or through ApplyImmediate, which updates light
 * and fog within the call. Queued days, textures and far objects arrive in later frames, so the
 * tests wait with Until before they read a result. Fog passes through the default MirelFogSetting,
 * which the fixture releases before and after a test.
 */
#include "world/environment/MirelDayControl.h"

#include <gtest/gtest.h>

#include "engine/assets/Texture2D.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/testing/LogCapture.h"
#include "services/WorldFace.h"
#include "services/testing/RecordingActors.h"
#include "world/environment/MirelEnvironmentObject.h"
#include "world/environment/MirelFogSetting.h"
#include "world/environment/MirelLightSetting.h"
#include "world/environment/TweenValue.h"
#include "world/environment/WorldEnvironment.h"
#include "world/environment/testing/EnvironmentTestBed.h"

namespace environment_test {
namespace {

using engine::RenderSettings;

// Fog and landscape values depend on `night`, so the render settings reveal which day was applied:
// fog end 300 by day and 100 by night, for example. `id` comes back as current()->id while `sky`
// picks the textures, so two settings can share an id and still look different.
MirelDaySetting Sky(const std::string& id, const std::string& sky, bool night, float intensity = 1.0f) {
  MirelDaySetting d;
  d.name = id;
  d.front = Face(sky, "front");
  d.back = Face(sky, "back");
  d.left = Face(sky, "left");
  d.right = Face(sky, "right");
  d.up = Face(sky, "up");
  d.down = Face(sky, "down");
  d.lightColor = {1, 0.9f, 0.8f, 1};
  d.lightIntensity = intensity;
  d.isNight = night;
  d.focusLightColor = {0.2f, 0.2f, 1, 1};
  d.focusLightIntensity = 3.0f;
  d.focusLightRange = 12.0f;
  d.useFog = true;
  d.fogMode = 1;
  d.fogColor = night ? MirelDaySetting::Color{0, 0, 0.2f, 1} : MirelDaySetting::Color{0.8f, 0.8f, 0.8f, 1};
  d.fogDensity = night ? 0.04f : 0.02f;
  d.fogStart = night ? 5.0f : 10.0f;
  d.fogEnd = night ? 100.0f : 300.0f;
  d.landscapeColor = night ? MirelDaySetting::Color{0.2f, 0.2f, 0.4f, 1} : MirelDaySetting::Color{1, 1, 1, 1};
  d.environmentSkyColor = {0.1f, 0.2f, 0.3f, 1};
  d.environmentEquatorColor = {0.4f, 0.5f, 0.6f, 1};
  d.environmentGroundColor = {0.7f, 0.8f, 0.9f, 1};
  d.speed = 5.0f;  // has no effect on the blend
  return d;
}

class DayControl : public EnvironmentTestBed {
 protected:
  // The fog default is dropped before the control is created, so no status or context from an
  // earlier test carries over. The light pointers are looked up once, after a frame has run, and
  // reused by the tests.
  void SetUp() override {
    EnvironmentTestBed::SetUp();
    MirelFogSetting::ReleaseDefault();
    day = WorldEnvironment::CreateDayControl();
    frames.Step();
    day->ResumeDayConrol();
    light = day->MainLight()->Light();
    spot = day->focusSpotLight.Get();
  }
  // Runs in the reverse order of SetUp: the fog default goes first, then the base fixture.
  void TearDown() override {
    MirelFogSetting::ReleaseDefault();
    EnvironmentTestBed::TearDown();
  }

  // Gives an empty string when the slot holds nothing or a texture that is not an asset; the blend
  // test relies on this to see that the target slot was emptied.
  std::string FaceName(MirelDayControl::Face face, bool blendTarget = false) {
    auto* texture = dynamic_cast<engine::Asset*>(day->GetFace(face, blendTarget));
    return texture ? texture->name() : "";
  }
  // The null check on current() lets this serve as an Until predicate before a first day exists.
  bool Shown(const std::string& id) { return day->current() && day->current()->id == id && !day->isBlending(); }
  // Asks next() and not isBlending(), because callers go on to dereference next() as soon as this
  // turns true.
  bool Blending() { return day->next() != nullptr; }
  // A landscape object whose shared material has "_Color".
  engine::Material* AddLandscape() {
    auto* obj = engine::SceneObject::Create("hill");
    obj->SetTag("LandscapeObject");
    auto material = std::make_shared<engine::Material>(nullptr, "hill");
    // Black differs from both landscape colours that Sky can give, so a change proves that the
    // control wrote to this material.
    material->SetColor("_Color", engine::Color::Black());
    engine::SceneObject::Create("mesh", obj->transform())->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // The local shared_ptr ends here, so the pointer relies on the renderer holding the material
    // and must not outlive the hill.
    return material.get();
  }

  MirelDayControl* day = nullptr;
  engine::Light* light = nullptr;
  engine::Light* spot = nullptr;
};

// No day has been set at this point, so these are the values the control puts in place by itself.
TEST_F(DayControl, StartsWithTriColourAmbientAndTheSkyMaterialFilled) {
  EXPECT_TRUE(MirelDayControl::IsCheckInstance());
  EXPECT_EQ(RenderSettings::ambientMode(), engine::AmbientMode::Trilight);
  EXPECT_EQ(RenderSettings::ambientEquatorColor(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(engine::Shader::GetGlobalFloat("GLOBAL_LIGHT_FACTOR"), 1.0f);
  ASSERT_NE(day->skyMaterial(), nullptr);
  EXPECT_EQ(RenderSettings::skybox(), day->skyMaterial());
  EXPECT_FALSE(spot->enabled());
}

TEST_F(DayControl, TheFirstQueuedDayIsShownWithItsFacesLightAndPreparedFog) {
  engine::Material* hill = AddLandscape();
  day->SetDay(Sky("fine", "fine", false, 0.3f));
  // Still queued right after the call: the control takes a day from the queue in a later frame,
  // not inside SetDay.
  EXPECT_EQ(day->queuedDays(), 1u);
  ASSERT_TRUE(Until([&] { return Shown("fine"); }));
  EXPECT_EQ(FaceName(MirelDayControl::Front), "Assets/Bundles/MainResources/" + Face("fine", "front"));
  EXPECT_EQ(FaceName(MirelDayControl::Down), "Assets/Bundles/MainResources/" + Face("fine", "down"));
  EXPECT_EQ(day->BlendFactor(), 0.0f);
  EXPECT_FLOAT_EQ(light->intensity, 0.6f);  // 0.3 is stored as 0.6
  // The first day rests on the fixed prepared density and not on the 0.02 from Sky, whereas a
  // blend starts from the setting's own value.
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), MirelDayControl::kPreparedFogDensity);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 300.0f);
  EXPECT_EQ(RenderSettings::ambientSkyColor(), engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(hill->GetColor("_Color"), engine::Color::White());
  EXPECT_EQ(day->DayRate(), 1.0f);
  EXPECT_FALSE(day->IsNight());
}

// The queue goes from two entries to one when the duplicate is dropped, then to zero when dusk is
// taken, with at least 0.1 seconds between the two. The duplicate carries night values and another
// sky, so only its id can be the reason for the drop.
TEST_F(DayControl, ADayWithTheShownIdIsDroppedAndTheNextTakenAfterATenth) {
  day->SetDay(Sky("fine", "fine", false));
  ASSERT_TRUE(Until([&] { return Shown("fine"); }));
  MirelDaySetting same = Sky("fine", "night", true);  // other values, same id
  day->SetDay(same);
  day->SetDay(Sky("dusk", "dusk", false));
  ASSERT_TRUE(Until([&] { return day->queuedDays() == 1; }));
  EXPECT_EQ(day->current()->id, "fine");
  EXPECT_FALSE(day->isBlending());
  const double dropped = engine::Time::time();
  ASSERT_TRUE(Until([&] { return day->queuedDays() == 0; }));
  // The small allowance absorbs rounding in the accumulated frame times.
  EXPECT_GE(engine::Time::time() - dropped, 0.1 - 1e-6);
  ASSERT_TRUE(Until([&] { return Shown("dusk"); }));
}

TEST_F(DayControl, ABlendIntoNightTakesThreeSecondsAndIntoDayTwo) {
  day->SetDay(Sky("fine", "fine", false));
  ASSERT_TRUE(Until([&] { return Shown("fine"); }));
  // Created after the first day is shown, so its final colour can only come from the night blend,
  // which has to find objects added since.
  engine::Material* hill = AddLandscape();

  // An intensity of 5 lies above the stored range. Across these tests 0.3 becomes 0.6, 1 stays 1
  // and 5 becomes 2.
  day->SetDay(Sky("night", "night", true, 5.0f));
  ASSERT_TRUE(Until([&] { return Blending(); }));
  // The blend starts from the day's own fog density.
  frames.Step();
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.04f);
  EXPECT_EQ(FaceName(MirelDayControl::Front, true), "Assets/Bundles/MainResources/" + Face("night", "front"));
  // The clock starts a frame after the blend was first seen, so the measured time may fall a
  // little short of three seconds; the 0.2 tolerance covers that.
  const double start = engine::Time::time();
  ASSERT_TRUE(Until([&] { return !day->isBlending(); }));
  EXPECT_NEAR(engine::Time::time() - start, 3.0, 0.2);
  EXPECT_EQ(day->current()->id, "night");
  EXPECT_EQ(day->DayRate(), 0.0f);
  EXPECT_TRUE(day->IsNight());
  EXPECT_FLOAT_EQ(light->intensity, 2.0f);  // 5 is stored as 2
  EXPECT_EQ(FaceName(MirelDayControl::Front), "Assets/Bundles/MainResources/" + Face("night", "front"));
  // At the end of a blend the night faces sit in the main slots, and the target slot checked here
  // is empty with the factor back at 0, ready for another blend.
  EXPECT_EQ(FaceName(MirelDayControl::Front, true), "");
  EXPECT_EQ(day->BlendFactor(), 0.0f);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 100.0f);
  EXPECT_EQ(hill->GetColor("_Color"), engine::Color(0.2f, 0.2f, 0.4f, 1));
  EXPECT_TRUE(spot->enabled());
  EXPECT_FLOAT_EQ(spot->intensity, 3.0f);
  EXPECT_FLOAT_EQ(spot->range, 12.0f);

  // The opposite direction: dusk is not a night, so this blend lasts two seconds, turns the spot
  // light off and brings the rate back to 1.
  day->SetDay(Sky("dusk", "dusk", false));
  ASSERT_TRUE(Until([&] { return Blending(); }));
  const double dayStart = engine::Time::time();
  ASSERT_TRUE(Until([&] { return !day->isBlending(); }));
  EXPECT_NEAR(engine::Time::time() - dayStart, 2.0, 0.2);
  EXPECT_EQ(day->DayRate(), 1.0f);
  EXPECT_FALSE(spot->enabled());
}

TEST_F(DayControl, QueuedDaysBlendOneAfterAnotherEachAfterItsDelay) {
  day->SetDay(Sky("fine", "fine", false));
  ASSERT_TRUE(Until([&] { return Shown("fine"); }));
  MirelDaySetting dusk = Sky("dusk", "dusk", false);
  dusk.delayTime = 1.0f;
  MirelDaySetting rain = Sky("rain", "rain", false);
  rain.delayTime = 0.5f;
  day->SetDay(dusk);
  day->SetDay(rain);
  const double queued = engine::Time::time();
  ASSERT_TRUE(Until([&] { return Blending() && day->next()->id == "dusk"; }));
  EXPECT_GE(engine::Time::time() - queued, 1.1 - 1e-6);
  ASSERT_TRUE(Until([&] { return Shown("dusk"); }));
  // Rain was queued together with dusk, yet its delay is measured from the moment dusk is shown,
  // so time spent behind another day does not use it up.
  const double ended = engine::Time::time();
  ASSERT_TRUE(Until([&] { return Blending() && day->next()->id == "rain"; }));
  EXPECT_GE(engine::Time::time() - ended, 0.6 - 1e-6);
  ASSERT_TRUE(Until([&] { return Shown("rain"); }));
}

TEST_F(DayControl, AStoppedControlTakesNothingFromTheQueueUntilResumed) {
  day->StopDayControl();
  day->SetDay(Sky("fine", "fine", false));
  // One second is far longer than the 0.1 second pause, so a control that was still running would
  // have taken the day by now.
  frames.StepSeconds(1.0);
  EXPECT_EQ(day->queuedDays(), 1u);
  EXPECT_EQ(day->current(), nullptr);
  day->ResumeDayConrol();
  ASSERT_TRUE(Until([&] { return Shown("fine"); }));

  // A blend already running completes when the control stops.
  day->SetDay(Sky("night", "night", true));
  // Waiting for next() places the stop inside a running blend; stopped any earlier, the day could
  // remain in the queue as in the first half.
  ASSERT_TRUE(Until([&] { return Blending(); }));
  day->StopDayControl();
  ASSERT_TRUE(Until([&] { return Shown("night"); }));
}

TEST_F(DayControl, AnImmediateDayGivesTheLightItsUnclampedIntensity) {
  day->ApplyImmediate(Sky("login", "fine", true, 0.3f));
  // The light receives the raw 0.3 while the stored setting holds 0.6, so code that reads
  // current() sees a different number from the one on the light.
  EXPECT_FLOAT_EQ(light->intensity, 0.3f);
  EXPECT_FLOAT_EQ(day->current()->lightIntensity, 0.6f);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), MirelDayControl::kPreparedFogDensity);
  EXPECT_EQ(day->DayRate(), 0.0f);
  EXPECT_TRUE(spot->enabled());
  // Compared with the control's own field, not with the focusLightIntensity of the setting.
  EXPECT_FLOAT_EQ(spot->intensity, day->focusSpotLightIntensity);
  // Light and fog were in place when the call returned, but the textures load over later frames.
  ASSERT_TRUE(Until([&] { return day->GetFace(MirelDayControl::Up, false) != nullptr; }));
  EXPECT_EQ(FaceName(MirelDayControl::Up), "Assets/Bundles/MainResources/" + Face("fine", "up"));

  // A second immediate day before the faces of the first arrive keeps its own.
  day->ApplyImmediate(Sky("a", "night", false));
  day->ApplyImmediate(Sky("b", "dusk", false));
  ASSERT_TRUE(Until([&] { return FaceName(MirelDayControl::Front).find("dusk") != std::string::npos; }));
  // Gives faces requested for the first setting time to arrive late; if they were accepted, a slot
  // would turn from dusk back to night.
  frames.Step(10);
  for (int f = 0; f < MirelDayControl::FaceCount; ++f) {
    EXPECT_NE(FaceName(static_cast<MirelDayControl::Face>(f)).find("dusk"), std::string::npos) << f;
  }
}

TEST_F(DayControl, FarObjectsShowAtOnceForTheFirstDayAndCrossFadeOnABlend) {
  MirelDaySetting fine = Sky("fine", "fine", false);
  fine.environmentFarObject = kFarObject;
  day->SetDay(fine);
  // The far object may load after the day counts as shown, so the predicate waits for envObject
  // too.
  ASSERT_TRUE(Until([&] { return Shown("fine") && day->current()->envObject; }));
  // A Ref turns false when its object is destroyed, which lets the test watch the release without
  // touching a dead object.
  engine::Ref<engine::SceneObject> first = day->current()->environmentFarTemplate;
  auto* firstMesh = first->GetComponentInChildren<engine::MeshRenderer>();
  EXPECT_EQ(firstMesh->material()->GetColor("_Color").a, 1.0f);

  MirelDaySetting night = Sky("night", "night", true);
  night.environmentFarObject = kFarObject;
  day->SetDay(night);
  ASSERT_TRUE(Until([&] { return Blending() && day->next()->envObject; }));
  engine::Ref<engine::SceneObject> second = day->next()->environmentFarTemplate;
  // The outgoing day has already let go of its template, though the object lives on until its own
  // fade-out releases it; `first` still tracks it.
  EXPECT_EQ(day->current()->environmentFarTemplate.Get(), nullptr);
  EXPECT_TRUE(first->GetComponent<MirelEnvironmentObject>()->updatingDisable);
  EXPECT_TRUE(second->GetComponent<MirelEnvironmentObject>()->updatingEnable);
  // The old one fades out over two seconds and goes.
  ASSERT_TRUE(Until([&] { return !first; }, 90));
  EXPECT_TRUE(second);
}

// The two paths treat a far object without the component differently: the queued first day logs it
// and leaves it active, the immediate one deactivates it.
TEST_F(DayControl, AFarObjectWithoutItsComponentIsLoggedForTheFirstDayAndHiddenForAnImmediateOne) {
  engine::testing::LogCapture log;
  MirelDaySetting fine = Sky("fine", "fine", false);
  fine.environmentFarObject = kFarPlain;
  day->SetDay(fine);
  ASSERT_TRUE(Until([&] { return Shown("fine") && day->current()->environmentFarTemplate; }));
  EXPECT_TRUE(log.Contains("NOT FOUND MirelEnvironmentObject : " + kFarPlain));
  EXPECT_TRUE(day->current()->environmentFarTemplate->activeSelf());

  // The same id is applied again here, unlike in the queue, where a day with the shown id is
  // dropped.
  day->ApplyImmediate(fine);
  ASSERT_TRUE(Until([&] { return day->current()->environmentFarTemplate; }));
  EXPECT_FALSE(day->current()->environmentFarTemplate->activeSelf());
}

TEST_F(DayControl, AFarObjectArrivingAfterItsDayWasClearedIsReleased) {
  MirelDaySetting fine = Sky("fine", "fine", false);
  fine.environmentFarObject = kFarObject;
  day->ApplyImmediate(fine);
  // No frame has passed since the request, so the day is cleared while its far object is still on
  // the way. The frames below let the load finish, and finding no component afterwards shows that
  // the late instance was not kept.
  day->ClearDay(true);
  frames.Step(10);
  EXPECT_EQ(engine::SceneManager::FindObjectOfType<MirelEnvironmentObject>(), nullptr);
}

TEST_F(DayControl, UnloadingThePlaySceneDuringAPreparationLeavesTheControlWorkingAfterResume) {
  day->SetDay(Sky("fine", "fine", false));
  // Waits on isBlending(), which is already true while the first day is being prepared, so the
  // removal cuts into unfinished work.
  ASSERT_TRUE(Until([&] { return day->isBlending(); }));
  day->RemoveAllForPlayScene();
  EXPECT_EQ(day->current(), nullptr);
  EXPECT_EQ(day->skyMaterial(), nullptr);
  EXPECT_FALSE(day->isBlending());
  day->ResumeDayConrol();
  day->SetDay(Sky("dusk", "dusk", false));
  ASSERT_TRUE(Until([&] { return Shown("dusk"); }));
  // The removal left no sky material, so showing a new day has to bring one back.
  EXPECT_NE(day->skyMaterial(), nullptr);
}

TEST_F(DayControl, LightningFlashesTheMainLightOnceAtATime) {
  day->SetDay(Sky("fine", "fine", false));
  ASSERT_TRUE(Until([&] { return Shown("fine"); }));
  day->PlayLightning();
  EXPECT_TRUE(day->isLightningPlaying());
  // The day's intensity is 1, the default of Sky, so anything above it comes from the flash.
  EXPECT_GT(light->intensity, 1.0f);
  day->PlayLightning();  // ignored while a flash plays
  ASSERT_TRUE(Until([&] { return !day->isLightningPlaying(); }, 60));
  EXPECT_FLOAT_EQ(light->intensity, 1.0f);
  // The tween is left disabled after a flash, with the light back at exactly the day's intensity.
  EXPECT_FALSE(day->sceneObject()->GetComponent<TweenValue>()->enabled());
}

TEST_F(DayControl, AFlashTweenAddedAfterAMissedLightningStillFlashes) {
  day->SetDay(Sky("fine", "fine", false));
  ASSERT_TRUE(Until([&] { return Shown("fine"); }));
  // Destroyed at once and not at the end of the frame, so the call below really finds no tween.
  // That missed call must not leave the control marked as playing, or the later flash would be
  // ignored.
  engine::Object::DestroyImmediate(day->sceneObject()->GetComponent<TweenValue>());
  day->PlayLightning();
  frames.Step();
  EXPECT_FALSE(day->isLightningPlaying()) << "no tween, no flash";
  TweenValue* flash = day->sceneObject()->AddComponent<TweenValue>();
  flash->from = 2.0f;
  flash->to = 0.0f;
  flash->duration = 0.5f;
  // Disabled is also the state a finished flash leaves behind, so the flash has to be started by
  // PlayLightning.
  flash->SetEnabled(false);
  day->PlayLightning();
  EXPECT_TRUE(day->isLightningPlaying());
  EXPECT_GT(light->intensity, 1.0f);
}

TEST_F(DayControl, TheFocusSpotLightFollowsThePlayerAtNightAndTurnsOffByDay) {
  actors.SetControlActor(7).position = {3.0f, 0.0f, 4.0f};
  day->ApplyImmediate(Sky("night", "night", true));
  day->EnableFocusSpotLight();
  EXPECT_TRUE(spot->enabled());
  EXPECT_FLOAT_EQ(spot->intensity, 3.0f);
  frames.Step(3);
  // The player stands at (3, 0, 4), and the light hangs 7 units above that point.
  EXPECT_EQ(spot->transform()->position(), engine::Vector3(3.0f, 7.0f, 4.0f));

  day->DisableFocusSpotLight();
  EXPECT_FALSE(spot->enabled());
  day->ApplyImmediate(Sky("fine", "fine", false));
  // A request for the spot light has no effect while the current setting is a day.
  day->EnableFocusSpotLight();
  EXPECT_FALSE(spot->enabled());
}

}  // namespace
}  // namespace environment_test
