#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

// The costume fusion's result preview: a question mark while nothing
// decides the result, the rate-up icon of the first costume's type while
// one costume is in, the success icon once the types match. Type icons are
// loaded from the bundle by their address.
class UIFusionCostumeResultItem : public engine::Behaviour {
 public:
  static constexpr const char* kIconPrefix = "UI/Mirel2/ingame/fusion_";
  static UIFusionCostumeResultItem* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _gradeBG;
  engine::Ref<engine::SceneObject> _onlyQuestionMark;
  engine::Ref<engine::SceneObject> _fusionSuccessRateUp;
  engine::Ref<engine::Image> _fusionSuccessRateUpIcon;
  engine::Ref<engine::SceneObject> _fusionSuccess;
  engine::Ref<engine::Image> _fusionSuccessIcon;

  void SetEmpty();
  void SetOnlyQuestionMark();
  void SetFusionSuccessRateUp(const std::string& typeIcon, int rarity);
  void SetFusionSuccess(const std::string& typeIcon);
  void SetGradeBG(int rarity);
  void SetMileageTotalRarity(int rarity);
  // The address of a type icon; empty for an empty or unsafe icon name.
  static std::string IconAddress(const std::string& typeIcon);
  const std::string& RateUpIconName() const { return _rateUpIconLoadedName; }
  const std::string& SuccessIconName() const { return _successIconLoadedName; }

 protected:
  void Start() override { SetEmpty(); }

 private:
  void LoadIcon(engine::Image* image, const std::string& typeIcon, std::string& loadedName);

  std::string _rateUpIconLoadedName;
  std::string _successIconLoadedName;
};
