// The field environment rules: sky boxes, weather, and the relay-start
// answer's environment step.
#include <gtest/gtest.h>

#include "net/connector/records/channel.pb.h"
#include "net/session/MirelFieldEnvironment.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingWorld.h"

namespace {

// Adds nothing to the session fixture; it gives these tests their own suite name and access to the
// recorded service log.
class FieldEnvironmentTest : public SessionTestFixture {};

TEST_F(FieldEnvironmentTest, ASkyBoxWithoutFocusLightGetsAWhiteOne) {
  KVNF::Skybox sky;
  sky.set_name("dusk");
  sky.mutable_lightcolor()->set_r(0.5f);
  sky.set_foguse(true);
  sky.set_fogend(80.0f);
  sky.set_environmentobject("far");
  MirelDaySetting day = MirelFieldEnvironment::DaySettingOf(sky, 2.0f, 0.1f);
  EXPECT_EQ(day.name, "dusk");
  EXPECT_FLOAT_EQ(day.lightColor.r, 0.5f);
  EXPECT_FLOAT_EQ(day.focusLightColor.r, 1.0f);
  EXPECT_FLOAT_EQ(day.focusLightColor.a, 1.0f);
  EXPECT_TRUE(day.useFog);
  EXPECT_FLOAT_EQ(day.fogEnd, 80.0f);
  EXPECT_EQ(day.environmentFarObject, "far");
  EXPECT_FLOAT_EQ(day.delayTime, 2.0f);
  // The mutable accessor creates the focus light message, so the white fallback no longer applies.
  // Red was not set and therefore reads 0 instead of 1.
  sky.mutable_focuslightcolor()->set_g(0.25f);
  day = MirelFieldEnvironment::DaySettingOf(sky, 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(day.focusLightColor.r, 0.0f);
  EXPECT_FLOAT_EQ(day.focusLightColor.g, 0.25f);
}

TEST_F(FieldEnvironmentTest, WeatherUsesTheFirstEntryOrStops) {
  KVNF::EcoSystem eco;
  // An ecosystem without weather entries must reset the wind and stop the weather.
  MirelFieldEnvironment::ApplyWeather(eco);
  eco.add_weather()->set_fvalue(0.2f);
  // The second entry is a decoy: 0.9 must not show up in the recorded call.
  eco.add_weather()->set_fvalue(0.9f);
  eco.set_winddirection(3);
  eco.set_remain_sec(60);
  MirelFieldEnvironment::ApplyWeather(eco);
  // This third pass must add nothing to the log.
  services.world.blockWeather = true;
  MirelFieldEnvironment::ApplyWeather(eco);
  // Two calls come from the empty pass and one from the pass with entries. In PlayWeather the
  // season and wind speed were never set, so they appear as 0 beside direction 3, value 0.2 and 60
  // seconds.
  EXPECT_EQ(services.Only({"ResetWindZone", "StopWeather", "PlayWeather"}),
            (std::vector<std::string>{"ResetWindZone()", "StopWeather()", "PlayWeather(0,3,0,0.2,60)"}));
}

TEST_F(FieldEnvironmentTest, TheRelayStartEnvironment) {
  // With day control present and no field update, resuming the day is the only call expected.
  services.world.dayControl = true;
  services.world.blockWeather = true;
  MirelFieldEnvironment::ApplyRelayStartEnvironment(nullptr);
  EXPECT_EQ(services.log, std::vector<std::string>{"ResumeDayConrol()"});
  // Drops the first resume, so that the next comparison covers one full pass in its exact order.
  services.ClearLog();
  KVNF::FieldUpdate update;
  update.mutable_ecosystem()->mutable_skybox()->set_name("night");
  update.mutable_ecosystem()->set_se_hour(22.0f);
  MirelFieldEnvironment::ApplyRelayStartEnvironment(&update);
  // The weather is blocked; music and the hour are still set.
  EXPECT_EQ(services.log, (std::vector<std::string>{"ResumeDayConrol()", "SetDay(night,0,0.1)", "PlayCapsuleSE()",
                                                    "SetBGMLayerParameter(1,Hour,22)"}));
}

}  // namespace
