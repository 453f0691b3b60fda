#pragma once

#include "world/environment/WeatherOneshot.h"

// A one-shot effect high in the sky ahead of the camera: when it fires it is
// placed 28 up and 70 ahead of the local player, facing away from the play
// camera on the horizontal plane.
class WeatherSkybox : public WeatherOneshot {
 public:
  using WeatherOneshot::WeatherOneshot;

  void Update() override;

 protected:
  void OnLoaded(bool ok, Completed completed) override;
};
