/*
 * Tests the weather control from table rows to visible effects. The fixture fills two tables,
 * loads the kinds and places the controlled actor; each test then plays a season set or a strike,
 * steps frames until the asynchronous loads arrive, and checks the kinds, particles, wind and
 * sound parameter. Times are measured from the moment of the play, because loading itself takes
 * frames out of the weather's duration.
 */
#include "core/MirelClock.h"
#include "world/environment/MirelWeatherControl_New.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WindZone.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingWorldMap.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "world/environment/WeatherNineGrid.h"
#include "world/environment/WeatherOneshot.h"
#include "world/environment/WeatherWorldmap.h"
#include "world/environment/testing/EnvironmentTestBed.h"

namespace environment_test {
namespace {

// These keys repeat the numbers in SetUp's rows, so both have to change together: 1 to 3 are
// season sets, 10 to 14 effect sets.
constexpr int kRainSet = 1;
constexpr int kStormSet = 2;
constexpr int kRainGrid = 10;
constexpr int kFlash = 11;
constexpr int kClouds = 12;
constexpr int kMapSet = 3;
constexpr int kMapClouds = 14;

class Weather : public EnvironmentTestBed {
 protected:
  // The tables have to be open before LoadEffects reads them. Some rows are wrong on purpose:
  // season set 1 names effect set 99, which has no row, row 12 has a colour that can't be parsed,
  // and row 13 has an unknown type.
  void SetUp() override {
    EnvironmentTestBed::SetUp();
    tables
        .Add("GameWeatherSeasonSetData", R"([{"key": 1, "effectSetList": [10, 99]},
                                             {"key": 2, "effectSetList": [11, 12]},
                                             {"key": 3, "effectSetWorldMapList": [14]}])")
        .Add("GameWeatherEffectSetData",
             R"([{"key": 10, "type": "ninegrid", "frequency": 0, "color": "#FF000080", "path": ")" + kRain + R"("},
                 {"key": 11, "type": "skybox", "frequency": 3, "color": "#FFFFFF", "path": ")" + kSkyFlash + R"("},
                 {"key": 12, "type": "overlay", "frequency": 0, "color": "nope", "path": ")" + kCloud + R"("},
                 {"key": 13, "type": "fountain", "frequency": 0, "color": "", "path": "x"},
                 {"key": 14, "type": "worldmap", "frequency": 0, "color": "", "path": ")" + kCloud + R"("}])")
        .Open();
    hasAudio();
    weather = MirelWeatherControl_New::Instance();
    weather->LoadEffects();
    // The expected grid positions in the tests below are offsets from this point.
    actors.SetControlActor(5).position = {100.0f, 0.0f, 100.0f};
  }

  void hasAudio() { platform.hasAudioManager = true; }
  // Indexing adds a missing entry, so this can't show that the parameter was never written; the
  // low graphics test uses count for that.
  float RainOn() { return platform.parameters[{PlatformFace::MainSE, "RainOn"}]; }
  // A missing key makes at() throw, which fails the test at once instead of handing out a null
  // kind.
  std::shared_ptr<MirelWeahterBase> Kind(int key) { return weather->effects().at(key); }

  tablebuilder::FixtureTables tables;
  MirelWeatherControl_New* weather = nullptr;
};

TEST_F(Weather, EffectSetsBecomeKindsByTypeAndUnknownTypesAreSkipped) {
  // Five rows, less the fountain of key 13, leave four kinds.
  EXPECT_EQ(weather->effects().size(), 4u);
  EXPECT_NE(std::dynamic_pointer_cast<WeatherWorldmap>(Kind(kMapClouds)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<WeatherNineGrid>(Kind(kRainGrid)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<WeatherOneshot>(Kind(kFlash)), nullptr);
  EXPECT_EQ(weather->effects().count(13), 0u);
  EXPECT_EQ(weather->CreateWeather("fountain"), nullptr);
  ASSERT_NE(weather->windZone(), nullptr);
  EXPECT_EQ(weather->windZone()->sceneObject()->name(), "WindZone");
  EXPECT_EQ(weather->windZone()->windMain, 0.0f);
}

TEST_F(Weather, LowGraphicsChangeNothingAndMiddleGraphicsPlay) {
  settings.graphicsLevel = 1;
  weather->PlayWeather(kRainSet, 90, 0.5f, 0.8f, 60.0f);
  EXPECT_TRUE(weather->activeWeather().empty());
  EXPECT_EQ(weather->windZone()->windMain, 0.0f);
  // Not even a zero was written, which shows that the call returned before StopWeather.
  EXPECT_EQ(platform.parameters.count({PlatformFace::MainSE, "RainOn"}), 0u);

  settings.graphicsLevel = 2;
  weather->PlayWeather(kRainSet, 90, 0.5f, 0.8f, 60.0f);
  EXPECT_EQ(weather->activeWeather().size(), 1u);  // the unknown set 99 is skipped
  EXPECT_FLOAT_EQ(weather->windZone()->windMain, 12.5f);
  EXPECT_NEAR(weather->windZone()->transform()->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(RainOn(), 0.8f);
}

TEST_F(Weather, WindIsClampedAndAMissingSeasonSetLeavesTheWeatherOff) {
  // No season set has key 77. The wind is still applied, because PlayWeather sets it before
  // looking up the row.
  weather->PlayWeather(77, 0, 2.0f, 1.0f, 60.0f);
  EXPECT_EQ(weather->windZone()->windMain, 25.0f);
  EXPECT_TRUE(weather->activeWeather().empty());
  EXPECT_EQ(RainOn(), 0.0f);
  weather->PlayWeather(77, 0, -1.0f, 1.0f, 60.0f);
  EXPECT_EQ(weather->windZone()->windMain, 0.0f);
  weather->ResetWindZone();
  EXPECT_EQ(weather->windZone()->transform()->rotation(), engine::Quaternion::Identity());
}

TEST_F(Weather, ANineGridWeatherFadesInHoldsFadesOutAndStopsAtItsDuration) {
  // Taken before the play, since the fade runs from Start and not from the moment the copies have
  // loaded.
  const float start = MirelClock::RealtimeSinceStartup();
  weather->PlayWeather(kRainSet, 0, 0.0f, 1.0f, 10.0f);
  auto grid = std::static_pointer_cast<WeatherNineGrid>(Kind(kRainGrid));
  ASSERT_TRUE(Until([&] { return grid->state() == MirelWeahterBase::LOADED; }));
  for (int slot = 0; slot < WeatherNineGrid::kCells; ++slot) {
    ASSERT_NE(grid->instance(slot), nullptr);
    EXPECT_TRUE(grid->instance(slot)->activeSelf());
    EXPECT_EQ(grid->instance(slot)->transform()->position(),
              engine::Vector3(100, 0, 100) + WeatherNineGrid::_gridPos[static_cast<std::size_t>(slot)]);
  }
  auto* ps = grid->instance(0)->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(ps->startColor, engine::Color(1, 0, 0, 128.0f / 255.0f));

  // Takes off the time already spent loading, to land 1.5 s into the weather: 1.5 / 3 gives half
  // volume, so about 50 of the 100 particles. The margins allow for whole frames.
  frames.StepSeconds(1.5 - (MirelClock::RealtimeSinceStartup() - start));
  EXPECT_NEAR(grid->currentParticleVolume(), 0.5f, 0.05f);
  EXPECT_NEAR(ps->maxParticles, 50, 5);
  // About 4.5 s in, between the end of the fade-in at 3 s and the start of the fade-out at 7 s, so
  // the volume is full.
  frames.StepSeconds(3.0);
  EXPECT_FLOAT_EQ(grid->currentParticleVolume(), 1.0f);
  EXPECT_EQ(ps->maxParticles, 100);
  // 1.5 s before the end of the 10 s: (10 - 8.5) / 3 is half volume again.
  ASSERT_TRUE(Until([&] { return MirelClock::RealtimeSinceStartup() - start >= 8.5f; }));
  EXPECT_NEAR(grid->currentParticleVolume(), 0.5f, 0.05f);
  // Nobody calls StopWeather here; the control's own Update has to end the weather when its
  // duration is over.
  ASSERT_TRUE(Until([&] { return weather->activeWeather().empty(); }));
  EXPECT_GE(MirelClock::RealtimeSinceStartup() - start, 10.0f - 1e-4f);
  EXPECT_EQ(grid->state(), MirelWeahterBase::EMPTY);
  EXPECT_EQ(grid->instance(0), nullptr);
  EXPECT_EQ(RainOn(), 0.0f);
}

// The channel entry and the relay start both carry the weather: the second
// play comes while the first one's copies are still on their way.
TEST_F(Weather, AWeatherPlayedAgainWhileLoadingShowsTheNewCopiesOnly) {
  weather->PlayWeather(kRainSet, 0, 0.0f, 1.0f, 60.0f);
  weather->PlayWeather(kRainSet, 0, 0.0f, 1.0f, 60.0f);
  auto grid = std::static_pointer_cast<WeatherNineGrid>(Kind(kRainGrid));
  ASSERT_TRUE(Until([&] { return grid->state() == MirelWeahterBase::LOADED; }));
  // LOADED alone doesn't show what becomes of late arrivals from the first play, so a few more
  // frames let them come in.
  frames.Step(10);  // every request has arrived
  for (int slot = 0; slot < WeatherNineGrid::kCells; ++slot) {
    ASSERT_NE(grid->instance(slot), nullptr);
    EXPECT_TRUE(grid->instance(slot)->activeSelf()) << slot;
    EXPECT_EQ(grid->instance(slot)->transform()->position(),
              engine::Vector3(100, 0, 100) + WeatherNineGrid::_gridPos[static_cast<std::size_t>(slot)]);
  }
  // The copies of the first play were let go: nine rain copies in the scene.
  int copies = 0;
  // Counts active particle systems in the whole scene, so a leftover copy shows up even though the
  // grid no longer knows it.
  for (engine::ParticleSystem* ps : engine::SceneManager::FindObjectsOfType<engine::ParticleSystem>()) {
    if (ps->sceneObject()->activeInHierarchy()) ++copies;
  }
  // One copy may hold several systems, so the expected total is cells times systems per copy: two
  // systems in each of nine cells would make 18.
  const auto perCopy = grid->instance(0)->GetComponentsInChildren<engine::ParticleSystem>(true).size();
  EXPECT_EQ(copies, WeatherNineGrid::kCells * static_cast<int>(perCopy));
}

TEST_F(Weather, TheGridFollowsThePlayerByWholeCellsButNotOnATeleport) {
  weather->PlayWeather(kRainSet, 0, 0.0f, 1.0f, 60.0f);
  auto grid = std::static_pointer_cast<WeatherNineGrid>(Kind(kRainGrid));
  ASSERT_TRUE(Until([&] { return grid->state() == MirelWeahterBase::LOADED; }));
  std::vector<engine::Vector3> before;
  // Positions are compared with this snapshot, so the test checks the shift itself and not the
  // layout.
  for (int slot = 0; slot < WeatherNineGrid::kCells; ++slot) before.push_back(grid->instance(slot)->transform()->position());

  actors.Find(5)->position = {100.0f + 17.5f, 0.0f, 100.0f};  // into cell 5
  frames.Step();
  for (int slot = 0; slot < WeatherNineGrid::kCells; ++slot) {
    // The move from x 100 to 117.5 shifts every slot by the same 17.5, and only along x.
    EXPECT_EQ(grid->instance(slot)->transform()->position(), before[static_cast<std::size_t>(slot)] + engine::Vector3(17.5f, 0, 0));
  }
  // After the shift the player is in the middle cell again, ready for the next step in any
  // direction.
  EXPECT_TRUE(grid->box(WeatherNineGrid::kMiddle).Contains(actors.Find(5)->position));

  actors.Find(5)->position = {900.0f, 0.0f, 900.0f};
  frames.Step();
  // The jump to (900, 900) moves nothing: slot 0 still has only the shift of the first step.
  EXPECT_EQ(grid->instance(0)->transform()->position(), before[0] + engine::Vector3(17.5f, 0, 0));
}

TEST_F(Weather, OneShotEffectsFireInWindowsSpreadOverTheDuration) {
  const float start = MirelClock::RealtimeSinceStartup();
  weather->PlayWeather(kStormSet, 0, 0.0f, 1.0f, 30.0f);
  auto flash = std::static_pointer_cast<WeatherOneshot>(Kind(kFlash));
  auto clouds = std::static_pointer_cast<WeatherOneshot>(Kind(kClouds));
  ASSERT_TRUE(Until([&] { return flash->state() == MirelWeahterBase::LOADED && clouds->state() == MirelWeahterBase::LOADED; }));
  EXPECT_TRUE(flash->isLightningEffect());
  EXPECT_FALSE(clouds->isLightningEffect());
  // Row 11 has frequency 3, so the 30 s are split into three parts of 10 s with one window in
  // each.
  ASSERT_EQ(flash->fireSections().size(), 3u);
  const auto windows = flash->fireSections();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    EXPECT_FLOAT_EQ(windows[i].second - windows[i].first, 2.0f);  // the first particle system's duration
    // Only the start of a window is bound to its part: window 1 starts between 10 and 20 s after
    // the play, and may run past 20 by its 2 s length.
    EXPECT_GE(windows[i].first, start + 10.0f * static_cast<float>(i));
    EXPECT_LE(windows[i].first, start + 10.0f * static_cast<float>(i + 1));
  }
  // Frequency 0: one window for the whole weather.
  ASSERT_EQ(clouds->fireSections().size(), 1u);
  EXPECT_EQ(clouds->fireSections()[0].first, 0.0f);
  // The window is already open, so a single frame is enough to switch the effect on.
  frames.Step();
  EXPECT_TRUE(clouds->root()->activeSelf());
  // Unparsable colour text gives transparent black.
  EXPECT_EQ(clouds->root()->GetComponent<engine::ParticleSystem>()->startColor, engine::Color(0, 0, 0, 0));

  // Each play draws its windows from a generator of its own, seeded by the
  // play count: a new play moves them, the shared generator is left alone.
  weather->StopWeather();
  EXPECT_FALSE(clouds->root());
  // Read after the stop and just before the play, so the comparison covers only the new play and
  // its loading.
  const auto shared = engine::Random::state();
  const float again = MirelClock::RealtimeSinceStartup();
  weather->PlayWeather(kStormSet, 0, 0.0f, 1.0f, 30.0f);
  ASSERT_TRUE(Until([&] { return flash->state() == MirelWeahterBase::LOADED; }));
  EXPECT_EQ(engine::Random::state(), shared);
  ASSERT_EQ(flash->fireSections().size(), 3u);
  // Compares offsets from each play's own start; absolute times would differ anyway because the
  // clock has moved on.
  EXPECT_NE(flash->fireSections()[0].first - again, windows[0].first - start);
}

// The world-map kind hangs its effect on the world map's own camera; without
// a map it stays under the weather control.
TEST_F(Weather, AWorldMapWeatherHangsOnTheMapsCameraWhenThereIsOne) {
  RecordingWorldMap map;
  ScopedFace<WorldMapFace> provided(&map);
  engine::SceneObject* eye = engine::SceneObject::Create("worldmapCamera");
  auto kind = std::static_pointer_cast<WeatherOneshot>(Kind(kMapClouds));
  // The first pass has no map camera and the second has one; the cast gives both list elements the
  // same type.
  for (engine::Camera* camera : {static_cast<engine::Camera*>(nullptr), eye->AddComponent<engine::Camera>()}) {
    map.worldmapCamera = camera;
    weather->PlayWorldmap(kMapSet, 1.0f, 30.0f);
    ASSERT_TRUE(Until([&] { return kind->state() == MirelWeahterBase::LOADED; }));
    ASSERT_TRUE(kind->root());
    engine::Transform* expected = camera ? eye->transform() : weather->transform();
    EXPECT_EQ(kind->root()->transform()->parent(), expected);
    EXPECT_EQ(kind->root()->transform()->localPosition(), engine::Vector3::Zero());
    // Ending the weather drops the root, so the second pass has to load and parent it afresh.
    weather->StopWorldmap();
    EXPECT_FALSE(kind->root());
  }
  engine::Object::Destroy(eye);
}

TEST_F(Weather, AStrikeLightsOneVisibleGroundPointAndReturnsToThePool) {
  // The strike finds its ray mask through this layer name, so the name and the ground's layer have
  // to agree.
  engine::Layers::SetLayerName(8, "WalkableGround");
  auto* ground = engine::SceneObject::Create("ground");
  ground->SetLayer(8);
  ground->AddComponent<engine::BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
  // The box is 1 high and centred at -0.5, so its top is at height 0, where the hits are expected
  // below.
  ground->transform()->SetPosition({100.0f, -0.5f, 100.0f});
  auto* cameraObject = engine::SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  // Level with the player, looking north: the points behind it are not seen.
  cameraObject->transform()->SetPosition({100.0f, 2.0f, 100.0f});
  auto* play = engine::SceneObject::Create("play")->AddComponent<MirelSceneBehaviour>();

  weather->InitLightningPosition();
  ASSERT_TRUE(Until([&] { return weather->waitingLightning().size() == 6u; }));
  weather->InitLightningPosition();  // a second play-scene start keeps the pool at six
  // Gives surplus requests time to arrive, so a pool that grew past six would be noticed.
  frames.Step(5);
  EXPECT_EQ(weather->waitingLightning().size(), 6u);
  EXPECT_EQ(weather->lightningOffsets()[0], engine::Vector3(-20, 1, -20));
  // Index 40 is row 4, column 4: the player's own position, without the one unit of height the
  // other points have.
  EXPECT_EQ(weather->lightningOffsets()[40], engine::Vector3(0, 0, 0));
  EXPECT_EQ(weather->lightningOffsets()[80], engine::Vector3(20, 1, 20));

  // The pool is already full here, so the missing play scene is what stops the strike.
  weather->PlayLightningOneShot();  // no play scene yet
  EXPECT_FALSE(weather->isLightningPlaying());
  MirelHelper::mirelPlayScene = engine::Ref<MirelSceneBehaviour>(play);
  weather->PlayLightningOneShot();
  // Checked without stepping a frame: the routine runs up to its first wait inside the call, so
  // the flag is set and the strike placed by now.
  ASSERT_TRUE(weather->isLightningPlaying());
  EXPECT_FALSE(weather->visibleLightningPositions().empty());
  // Fewer than all 81 points, because those outside the camera's view are dropped before the ray
  // is cast.
  EXPECT_LT(weather->visibleLightningPositions().size(), 81u);
  for (const engine::Vector3& p : weather->visibleLightningPositions()) EXPECT_NEAR(p.y, 0.0f, 1e-3f);
  ASSERT_EQ(weather->playingLightning().size(), 1u);
  EXPECT_TRUE(weather->playingLightning()[0]->activeSelf());
  weather->PlayLightningOneShot();  // ignored during a strike
  EXPECT_EQ(weather->playingLightning().size(), 1u);
  // The strike ends by itself after 1.0 to 1.5 s, and its instance goes back to make the pool six
  // again.
  ASSERT_TRUE(Until([&] { return !weather->isLightningPlaying(); }, 60));
  EXPECT_EQ(weather->waitingLightning().size(), 6u);
  EXPECT_TRUE(weather->playingLightning().empty());
}

}  // namespace
}  // namespace environment_test
