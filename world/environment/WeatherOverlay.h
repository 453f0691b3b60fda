#pragma once

#include "world/environment/WeatherOneshot.h"

// A one-shot effect attached to the play camera, 1.4 ahead of it.
class WeatherOverlay : public WeatherOneshot {
 public:
  using WeatherOneshot::WeatherOneshot;

  void End() override;

 protected:
  void OnLoaded(bool ok, Completed completed) override;
};
