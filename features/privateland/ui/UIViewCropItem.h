#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "util/TimerDelegate.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class Housing_info_seeds;
}

namespace UI::PrivateLand {

// The time a crop still needs, from the crop's named timer, which the
// information tab starts and which keeps running after the window closes;
// without a running timer the crop shows as ready.
class UIViewCropItem : public engine::Behaviour {
 public:
  static UIViewCropItem* Build(engine::Transform* parent);
  // The crop timer's key of the crop at `place` in the information tab's
  // sorted crop list. One seed stack can grow several crops at once, so the
  // seed's item id alone would give them one timer.
  static std::string TimerKey(const KVNF::Housing_info_seeds& crop, int place);
  void Set(const KVNF::Housing_info_seeds& crop, int place);
  bool IsReady() const;

  engine::Ref<engine::RichTextLabel> _remainTime;
  engine::Ref<engine::SceneObject> _redDot;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ShowReady();
  void Unsubscribe();

  std::string _timerKey;
  TimerDelegate<float, float>::Handle _onTick;
};

}  // namespace UI::PrivateLand
