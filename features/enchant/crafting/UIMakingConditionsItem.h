#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class UICountryLangueageIcon;

// One line of a conditions view: its title and a language-and-flag badge.
class UIMakingConditionsItem : public engine::Behaviour {
 public:
  static UIMakingConditionsItem* Build(engine::Transform* parent, const std::string& name);

  // The title and the badge's language name; the flag shows (and loads)
  // only for a non-empty icon path.
  void SetData(const std::string& title, const std::string& iconPath, const std::string& languageName);

  const std::string& Title() const { return title_; }
  const std::string& IconPath() const { return iconPath_; }
  const std::string& LanguageName() const { return languageName_; }

 private:
  engine::Ref<engine::Text> titleText_;
  engine::Ref<UICountryLangueageIcon> icon_;
  std::string title_, iconPath_, languageName_;
};
