// The world map's weather effect: made once per weather, switched on and
// off; fine weather and darkness show none, a weather without an effect
// keeps the shown one.
#include "features/worldmap/camera/WorldmapWeatherEffectLoader.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"

namespace {


// The fixture gives the loader a weather object to live on and a camera placed off the origin, so
// a test can tell whether an effect took the camera's position or stayed at zero.
class WeatherTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Weather ids 1 to 6 get their template paths registered with the recording assets; 7 and 8,
    // which the tests also use, are left out because they are expected to make nothing.
    for (int id = 1; id <= 6; ++id) assets.instantiable.insert(WorldmapWeatherEffectLoader::GetWeatherTemplatePath(id));
    engine::SceneObject* weather = engine::SceneObject::Create("worldmapWeather");
    engine::SceneObject* camera = engine::SceneObject::Create("worldmapCamera");
    camera->transform()->SetPosition({0, 5, -5});
    loader = weather->AddComponent<WorldmapWeatherEffectLoader>();
    loader->InitLoader(weather->transform(), camera->transform());
  }

  // Declared before assetsFace, which holds its address: members are destroyed in reverse order,
  // so the recorder outlives the face.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  WorldmapWeatherEffectLoader* loader = nullptr;
};

TEST_F(WeatherTest, EachWeatherHasItsEffectPathAndOthersNone) {
  EXPECT_EQ(WorldmapWeatherEffectLoader::GetWeatherTemplatePath(4), "FX/env00/env_towermap/towermap_weather_sakura.template");
  EXPECT_EQ(WorldmapWeatherEffectLoader::GetWeatherTemplatePath(8), "");
  EXPECT_EQ(WorldmapWeatherEffectLoader::GetWeatherTemplatePath(0), "");
}

TEST_F(WeatherTest, SwitchingWeatherReusesTheCachedEffects) {
  loader->LoadWeatherEffect(1);
  engine::SceneObject* rain = loader->CurrentEffect();
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->transform()->position(), engine::Vector3(0, 5, -5));
  loader->LoadWeatherEffect(1);
  EXPECT_EQ(assets.Count("Instantiate"), 1) << "the shown weather again loads nothing";
  loader->LoadWeatherEffect(2);
  EXPECT_FALSE(rain->activeSelf());
  EXPECT_EQ(loader->CurrentWeather(), TYPE_WEATHER_ID_SNOW);
  // Going back to weather 1 must give the very object made first, so the count stays at 2, one for
  // each of the two weathers.
  loader->LoadWeatherEffect(1);
  EXPECT_EQ(loader->CurrentEffect(), rain);
  EXPECT_TRUE(rain->activeSelf());
  EXPECT_EQ(assets.Count("Instantiate"), 2);
  EXPECT_EQ(loader->CachedCount(), 2u);
}

TEST_F(WeatherTest, DarknessRemovesTheEffectAndAWeatherWithoutOneKeepsIt) {
  loader->LoadWeatherEffect(3);
  engine::SceneObject* sand = loader->CurrentEffect();
  // Weather 8 has an empty path, so both the effect and the reported weather stay those of the
  // sandstorm.
  loader->LoadWeatherEffect(8);
  EXPECT_EQ(loader->CurrentEffect(), sand);
  EXPECT_EQ(loader->CurrentWeather(), TYPE_WEATHER_ID_SANDSTORM);
  // Weather 7 is reported as fine. The sand effect is switched off rather than forgotten, and it
  // is Clear that empties the cache.
  loader->LoadWeatherEffect(7);
  EXPECT_EQ(loader->CurrentEffect(), nullptr);
  EXPECT_EQ(loader->CurrentWeather(), TYPE_WEATHER_ID_FINE);
  EXPECT_FALSE(sand->activeSelf());
  loader->Clear();
  EXPECT_EQ(loader->CachedCount(), 0u);
}

TEST_F(WeatherTest, HidingTheMapOnlyHidesTheEffect) {
  loader->LoadWeatherEffect(6);
  engine::SceneObject* leaves = loader->CurrentEffect();
  // Deactivating the loader's own object leaves no current effect, yet the cached one remains for
  // a later showing.
  loader->sceneObject()->SetActive(false);
  EXPECT_EQ(loader->CurrentEffect(), nullptr);
  EXPECT_EQ(loader->CachedCount(), 1u);
  EXPECT_FALSE(leaves->activeSelf());
}

}  // namespace
