/*
 * Tests the forecast panel from the outside: events carry hand-built records in, frames are
 * stepped, and the gauge's fill, the strip's slots and the recorded requests are read back. Time
 * moves only through Seconds, which steps the engine and copies its realtime to MirelClock, the
 * clock the strip's slide reads. The fixture's own panel takes the field's ecosystem event, while
 * the last test builds a second panel that follows the world map's answers.
 */
#include "core/MirelClock.h"
#include "ui/hud/notice/UIWeatherForecastPanel.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/notice/UIWeatherForecastPanelDayNight.h"
#include "ui/hud/notice/UIWeatherForecastPanelWeather.h"
#include "ui/hud/notice/UIWeatherSlot.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class UIWeatherForecastPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  // Leaves a built and shown panel, so a test can invoke a forecast event straight away.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIWeatherForecastPanel");
    panel = UIWeatherForecastPanel::BuildTemplate(*root);
    panel->Show();
  }

  // Builds an ecosystem with a single forecast, for floor 1. Both "last" values are seconds
  // already gone, so a period's total is remain plus last. Each weather gets the same remaining
  // time, but the strip reads only that of the first.
  static KVNF::EcoSystem Eco(std::vector<int> weathers, int weatherRemain, int weatherLast, int dayNight,
                             int dayNightRemain, int dayNightLast) {
    KVNF::EcoSystem eco;
    KVNF::WeatherForecastOfFloor* floor = eco.add_weather_forecast();
    floor->set_floor(1);
    for (int type : weathers) {
      KVNF::WeatherForecast* w = floor->add_weather();
      w->set_weather_type(type);
      w->set_remain_sec(weatherRemain);
    }
    KVNF::WeatherForecastDayNight* d = floor->add_daynight();
    d->set_daynight_type(dayNight);
    d->set_remain_sec(dayNightRemain);
    floor->set_weather_last_sec(weatherLast);
    floor->set_daynight_last_sec(dayNightLast);
    return eco;
  }

  void Seconds(double seconds) {
    // The cast drops the fraction and the extra frame makes up for it, so at least the asked time
    // passes; with a frame of 0.25 seconds, 5.0 takes 21 steps. It also makes Seconds(0.0) run
    // exactly one frame, enough for a started routine to show its first values.
    const int n = static_cast<int>(seconds / frames.frameDelta()) + 1;
    for (int i = 0; i < n; ++i) {
      frames.Step();
      // Copied after each step and not once at the end, so the routines see time move frame by
      // frame.
      MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
    }
  }

  UIWeatherForecastPanelDayNight* DayNight() const { return panel->_dayNightPanel.Get(); }
  UIWeatherForecastPanelWeather* Weather() const { return panel->_weatherPanel.Get(); }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  UIWeatherForecastPanel* panel = nullptr;
};

TEST_F(UIWeatherForecastPanelTest, TheFieldsEcosystemRecordFillsTheGaugeAndTheStrip) {
  MirelHelper::EventChangeEcoSystem.Invoke(Eco({1, 2, 8}, 20, 40, 1, 30, 90));
  ASSERT_TRUE(panel->CurrentForecast().has_value());
  // 30 seconds left plus 90 gone; the fill checked below is 30 / 120 = 0.25.
  EXPECT_EQ(DayNight()->TotalTime(), 120);
  Seconds(0.0);
  EXPECT_NEAR(DayNight()->_frontImage->fillAmount(), 0.25f, 0.01f);
  EXPECT_FALSE(DayNight()->IsNight());
  const std::vector<UIWeatherSlot*> slots = Weather()->Slots();
  // MAX_SLOT places plus the leading slot.
  ASSERT_EQ(slots.size(), 4u);
  // The previous leading weather (none yet), the weather now, the next two.
  EXPECT_EQ(slots[0]->WeatherId(), 0);
  EXPECT_FALSE(slots[0]->IsActiveIcon());
  EXPECT_EQ(slots[1]->WeatherId(), 1);
  EXPECT_TRUE(slots[1]->IsActiveIcon());
  EXPECT_EQ(slots[2]->WeatherId(), 2);
  EXPECT_EQ(slots[3]->WeatherId(), 8);
  EXPECT_FALSE(slots[3]->IsActiveIcon());
}

TEST_F(UIWeatherForecastPanelTest, TheGaugeDrainsOnTheRealtimeClockAndTheStripSlidesOnePlace) {
  // Both periods are 20 seconds long with 10 left, and day-night type 3 counts as night.
  MirelHelper::EventChangeEcoSystem.Invoke(Eco({1, 2}, 10, 10, 3, 10, 10));
  EXPECT_TRUE(DayNight()->IsNight());
  Seconds(5.0);
  // 5 of 20 seconds are left; the tolerance takes up the extra frame that Seconds adds.
  EXPECT_NEAR(DayNight()->_frontImage->fillAmount(), 0.25f, 0.02f);
  // Brings the time to just over 11 seconds, past the 10 that were left in both periods.
  Seconds(6.0);
  EXPECT_LE(DayNight()->_frontImage->fillAmount(), 0.0f);
  // The period ran out: the leading slot went back to the pool.
  EXPECT_EQ(Weather()->Slots().size(), 3u);
}

TEST_F(UIWeatherForecastPanelTest, OneWeatherFillsEveryPlaceAndDayNightTypesChooseTheIcons) {
  MirelHelper::EventChangeEcoSystem.Invoke(Eco({5}, 10, 10, 4, 10, 10));
  // Type 4 counts as day, as type 1 does, so the night flag is not simply a matter of higher
  // numbers.
  EXPECT_FALSE(DayNight()->IsNight());
  const std::vector<UIWeatherSlot*> slots = Weather()->Slots();
  ASSERT_EQ(slots.size(), 4u);
  // Starts at 1 because slot 0 holds the previous leading weather, which is still 0 here. The
  // single forecast 5 fills the other three, and only the first of them is active.
  for (std::size_t i = 1; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i]->WeatherId(), 5);
    EXPECT_EQ(slots[i]->IsActiveIcon(), i == 1);
  }
}

TEST_F(UIWeatherForecastPanelTest, UnknownAndFineWeatherShowTheNothingIconNeverDisabled) {
  // 0 and 12 both fall through to the default icon, which keeps its plain name even when inactive,
  // whereas weather 1 gains "_disable".
  EXPECT_EQ(UIWeatherSlot::GetWeatherIconPath(0, false), "UI/Mirel/Ingame/qb_ingame_world_map_n_weather_nothing.png");
  EXPECT_EQ(UIWeatherSlot::GetWeatherIconPath(12, false), "UI/Mirel/Ingame/qb_ingame_world_map_n_weather_nothing.png");
  EXPECT_EQ(UIWeatherSlot::GetWeatherIconPath(1, false),
            "UI/Mirel/Ingame/qb_ingame_world_map_n_weather_rain_disable.png");
  EXPECT_EQ(UIWeatherSlot::GetWeatherIconPath(1, true), "UI/Mirel/Ingame/qb_ingame_world_map_n_weather_rain.png");
}

TEST_F(UIWeatherForecastPanelTest, AnEmptyForecastLeavesThePanelAndAHiddenPanelStopsListening) {
  MirelHelper::EventChangeEcoSystem.Invoke(KVNF::EcoSystem());
  EXPECT_FALSE(panel->CurrentForecast().has_value());
  panel->Hide();
  EXPECT_FALSE(panel->IsSubscribed());
  // This record would be accepted by a listening panel, so an empty CurrentForecast afterwards
  // shows that Hide ended the subscription.
  MirelHelper::EventChangeEcoSystem.Invoke(Eco({1}, 10, 10, 1, 10, 10));
  EXPECT_FALSE(panel->CurrentForecast().has_value());
  EXPECT_FALSE(DayNight()->sceneObject()->activeSelf());
}

// A forecast that comes while the panel's screen is hidden waits and runs
// once the screen shows again.
TEST_F(UIWeatherForecastPanelTest, AForecastWhileHiddenIsShownWhenThePanelIsActiveAgain) {
  // Deactivates the object without calling Hide, so the panel still receives the event that
  // follows.
  panel->sceneObject()->SetActive(false);
  MirelHelper::EventChangeEcoSystem.Invoke(Eco({1, 2}, 20, 40, 1, 30, 90));
  Seconds(0.0);
  // The fill is still full and not 0.25, which shows that the gauge has not started while the
  // panel is inactive.
  EXPECT_NEAR(DayNight()->_frontImage->fillAmount(), 1.0f, 0.01f);
  panel->sceneObject()->SetActive(true);
  Seconds(0.0);
  EXPECT_EQ(DayNight()->TotalTime(), 120);
  EXPECT_NEAR(DayNight()->_frontImage->fillAmount(), 0.25f, 0.01f);
  const std::vector<UIWeatherSlot*> slots = Weather()->Slots();
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(slots[1]->WeatherId(), 1);
  EXPECT_TRUE(slots[1]->IsActiveIcon());
}

TEST_F(UIWeatherForecastPanelTest, TheWorldMapsPanelFollowsTheForecastAnswersAndAsksAgainWhenAPeriodEnds) {
  // Declared before the scoped face that points to it, so the face is taken down first.
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  Seconds(0.0);  // the client's realtime clock of this test
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("WorldmapForecast");
  UIWeatherForecastPanel* map = UIWeatherForecastPanel::BuildTemplate(*root);
  // Set before Show, so the panel is already in world map mode when it is shown.
  map->_weatherDataType = UIWeatherForecastPanel::WeatherDataType::Worldmap;
  map->Show();
  // The field's ecosystem is not the world map's to show.
  MirelHelper::EventChangeEcoSystem.Invoke(Eco({2}, 10, 10, 1, 10, 10));
  EXPECT_FALSE(map->CurrentForecast().has_value());
  KVNF::sc_weather_forecast_res res;
  MirelHelper::EventWeatherForecastRes.Invoke(res);  // no forecasts: nothing
  EXPECT_FALSE(map->CurrentForecast().has_value());
  *res.add_infos() = Eco({1, 2}, 4, 10, 1, 6, 10).weather_forecast(0);
  MirelHelper::EventWeatherForecastRes.Invoke(res);
  ASSERT_TRUE(map->CurrentForecast().has_value());
  // The answer itself triggers no request; only the end of a period does.
  EXPECT_EQ(worldMap.Count("SendCurrentAreaWeatherForecast"), 0);
  // Past the weather's 4 seconds but short of the day's 6, so exactly one request is expected.
  Seconds(4.5);  // the weather period ran out
  EXPECT_EQ(worldMap.Count("SendCurrentAreaWeatherForecast"), 1);
  // About 6.5 seconds in total, past the day's 6. The weather, which got no new answer, does not
  // ask a second time.
  Seconds(2.0);  // then the day
  EXPECT_EQ(worldMap.Count("SendCurrentAreaWeatherForecast"), 2);
  map->Hide();
  // The same answer once more, now to a hidden panel: the count must stay at 2.
  MirelHelper::EventWeatherForecastRes.Invoke(res);
  EXPECT_EQ(worldMap.Count("SendCurrentAreaWeatherForecast"), 2);
}

}  // namespace
