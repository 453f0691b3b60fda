#pragma once

#include "world/environment/WeatherOneshot.h"

// A one-shot effect attached to the world map's camera (without the map it
// stays under the weather control), whose particles fade with the weather.
class WeatherWorldmap : public WeatherOneshot {
 public:
  using WeatherOneshot::WeatherOneshot;

  void Update() override;
  void End() override;

 protected:
  void OnLoaded(bool ok, Completed completed) override;
};
