/*
 * Tests the weather event control from outside: records are raised through the shared eco-system
 * event, time is stepped by hand, and the results are read from the recorded platform and tutorial
 * calls. The step lengths are chosen around the darkness event's own times: message at 0.2
 * seconds, layers saved at 0.7 and music at 2.7. Changing a wait in that routine means checking
 * these steps too.
 */
#include "world/environment/MirelWeatherEventControl.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "net/connector/records/channel.pb.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "world/environment/testing/EnvironmentTestBed.h"

namespace environment_test {
namespace {

// Builds a record in which either part may be left out; an absent value adds no entry, which the
// control treats differently from an entry of 0.
KVNF::EcoSystem Eco(std::optional<int> dayNight, std::optional<int> weatherId) {
  KVNF::EcoSystem eco;
  if (dayNight) eco.add_daynight_type(*dayNight);
  if (weatherId) eco.add_weather()->set_id(*weatherId);
  return eco;
}

class WeatherEvents : public EnvironmentTestBed {
 protected:
  void SetUp() override {
    EnvironmentTestBed::SetUp();
    // Adding the component is enough to make it listen; the tests never call the listener
    // directly.
    events = engine::SceneObject::Create("events")->AddComponent<MirelWeatherEventControl>();
    // The key matches kDarkStartMessage, so the tutorial call shows the looked-up text and not the
    // key.
    strings.texts["tf_msg_dark_start"] = "Darkness falls";
  }
  void Raise(const KVNF::EcoSystem& eco) { MirelHelper::EventChangeEcoSystem.Invoke(eco); }
  int Count(const std::string& call) {
    int n = 0;
    // The comparison gives 0 or 1, so the sum is the number of exact matches since the test began.
    for (const std::string& c : platform.calls) n += c == call;
    return n;
  }

  MirelWeatherEventControl* events = nullptr;
};

TEST_F(WeatherEvents, ARainyNightStartsTheLightningLoopAndOtherRecordsStopIt) {
  Raise(Eco(TYPE_DAYNIGHT_NIGHT, TYPE_WEATHER_ID_RAIN));
  EXPECT_TRUE(events->isLightningRunning());
  EXPECT_EQ(events->currentWeather(), TYPE_WEATHER_ID_RAIN);
  // No time of day: the night stays; the loop restarts.
  Raise(Eco(std::nullopt, TYPE_WEATHER_ID_RAIN));
  EXPECT_EQ(events->currentDayNight(), TYPE_DAYNIGHT_NIGHT);
  EXPECT_TRUE(events->isLightningRunning());

  // Rain goes on, but daytime alone is enough to stop the loop.
  Raise(Eco(TYPE_DAYNIGHT_DAY, TYPE_WEATHER_ID_RAIN));
  EXPECT_FALSE(events->isLightningRunning());
  // Night without a weather entry resets the weather to fine, so the earlier rain doesn't carry
  // over as the time of day would.
  Raise(Eco(TYPE_DAYNIGHT_NIGHT, std::nullopt));
  EXPECT_EQ(events->currentWeather(), TYPE_WEATHER_ID_FINE);
  EXPECT_FALSE(events->isLightningRunning());
}

TEST_F(WeatherEvents, TheDarknessEventPlaysOnceAndTheEndOfDarknessRestoresTheMusic) {
  // The message and the first sound are played only while a main scene is set.
  MirelHelper::mirelMainScene = engine::Ref<MirelSceneBehaviour>(
      engine::SceneObject::Create("main")->AddComponent<MirelSceneBehaviour>());
  Raise(Eco(TYPE_DAYNIGHT_DAY, TYPE_WEATHER_ID_DARKNESS));
  // The same weather again must not start a second event; the single backups counted below depend
  // on it.
  Raise(Eco(TYPE_DAYNIGHT_DAY, TYPE_WEATHER_ID_DARKNESS));
  // Past the 2.7 seconds at which the darkness music starts.
  frames.StepSeconds(3.0);
  EXPECT_EQ(tutorials.calls, (std::vector<std::string>{"ChangeDarkPlay(Darkness falls)"}));
  EXPECT_EQ(platform.played, (std::vector<std::string>{MirelWeatherEventControl::kDarknessSound,
                                                       MirelWeatherEventControl::kDarknessAmbience}));
  EXPECT_EQ(Count("BackupBGMStatus(0)"), 1);
  EXPECT_EQ(Count("BackupBGMStatus(1)"), 1);
  EXPECT_EQ(platform.playing[PlatformFace::MainBGM], MirelWeatherEventControl::kDarknessMusic);
  EXPECT_EQ(platform.playing[PlatformFace::MainSE], MirelWeatherEventControl::kNoAmbience);

  // No weather entry means fine, which ends the darkness just as an explicit id would.
  Raise(Eco(TYPE_DAYNIGHT_DAY, std::nullopt));
  EXPECT_EQ(Count("RestoreBGMStatus(0)"), 1);
  EXPECT_EQ(Count("RestoreBGMStatus(1)"), 1);
  EXPECT_EQ(events->currentWeather(), TYPE_WEATHER_ID_FINE);
  // Fine to fine restores nothing.
  Raise(Eco(TYPE_DAYNIGHT_DAY, TYPE_WEATHER_ID_SNOW));
  EXPECT_EQ(Count("RestoreBGMStatus(0)"), 1);
}

TEST_F(WeatherEvents, DarknessEndingMidEventStopsItAndRestoresOnlyWhatItSaved) {
  MirelHelper::mirelMainScene = engine::Ref<MirelSceneBehaviour>(
      engine::SceneObject::Create("main")->AddComponent<MirelSceneBehaviour>());
  // Ended before the layers were saved: nothing to restore, no darkness later.
  Raise(Eco(TYPE_DAYNIGHT_DAY, TYPE_WEATHER_ID_DARKNESS));
  // Between the message at 0.2 seconds and the save at 0.7.
  frames.StepSeconds(0.3);
  Raise(Eco(TYPE_DAYNIGHT_DAY, TYPE_WEATHER_ID_FINE));
  frames.StepSeconds(3.0);
  EXPECT_EQ(Count("BackupBGMStatus(0)"), 0);
  EXPECT_EQ(Count("RestoreBGMStatus(0)"), 0);
  EXPECT_NE(platform.playing[PlatformFace::MainBGM], MirelWeatherEventControl::kDarknessMusic);

  // Ended after the save but before the music: restored, and the music never comes.
  Raise(Eco(TYPE_DAYNIGHT_DAY, TYPE_WEATHER_ID_DARKNESS));
  // Between the save at 0.7 seconds and the music at 2.7.
  frames.StepSeconds(1.0);
  // Without the save, the restore counts below would prove nothing, so the test ends here if it is
  // missing.
  ASSERT_EQ(Count("BackupBGMStatus(0)"), 1);
  Raise(Eco(TYPE_DAYNIGHT_DAY, TYPE_WEATHER_ID_FINE));
  EXPECT_EQ(Count("RestoreBGMStatus(0)"), 1);
  EXPECT_EQ(Count("RestoreBGMStatus(1)"), 1);
  // Long enough for the music to have started if the routine were still running.
  frames.StepSeconds(3.0);
  EXPECT_NE(platform.playing[PlatformFace::MainBGM], MirelWeatherEventControl::kDarknessMusic);
}

TEST_F(WeatherEvents, ADestroyedControlNoLongerListens) {
  engine::Object::DestroyImmediate(events->sceneObject());
  // A control still listening would play its darkness sounds within the three seconds stepped
  // below.
  Raise(Eco(TYPE_DAYNIGHT_NIGHT, TYPE_WEATHER_ID_DARKNESS));
  frames.StepSeconds(3.0);
  EXPECT_TRUE(platform.played.empty());
}

}  // namespace
}  // namespace environment_test
