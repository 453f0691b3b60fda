#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class TextBase;
}  // namespace engine

// The language-and-region badge beside a player's name: the language's
// localised name and the continent's flag, or the unknown flag.
class UICountryLangueageIcon : public engine::Behaviour {
 public:
  static constexpr const char* kUnknownFlagPath = "UI/Mirel/Country_Flag/i_dimension_unknown.png";

  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::TextBase> _languageText;

  // The badge's children, as its template makes them.
  static void BuildTemplate(engine::SceneObject& root);
  // The badge on `object`, built there when it has none yet.
  static UICountryLangueageIcon* On(engine::SceneObject& object);

  // A player's culture; `hasCulture` false is a missing record.
  void SetData(bool hasCulture, const std::string& continent, const std::string& language);
  // The device's own language and region, without the unknown look.
  void SetCurrentDeviceInfo();
  void SetUnknown();
  void SetLanguageText(const std::string& text);
  void SetRegionSprite(const std::string& path);
  void SetShowRegionSprite(bool isShow);

  engine::Sprite* UnknownIcon() const;

 protected:
  void OnDestroy() override;

 private:
  void ShowUnknownIcon();

  engine::Ref<engine::Sprite> _unknownIcon;
  // The latest flag asked for; earlier loads that arrive late are dropped.
  int _flagRequest = 0;
  // The latest request for the unknown look, and its load in flight.
  int _unknownRequest = 0;
  bool _unknownLoading = false;
};
