#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/enchant/dyeing/ColorPickItemParam.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One colour entry of the colour list: its colour (or the palette icon),
// the marks of the default and of the current colour, and the selection.
class UIDyeingColorPickItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a colour cell by (its dye item key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_dyeing_color_item";
  static UIDyeingColorPickItem* Build(engine::SceneObject& root);
  // A cell of its own under `parent` (a list's row template).
  static UIDyeingColorPickItem* Build(engine::Transform* parent);

  engine::Ref<engine::Image> colorIcon;
  engine::Ref<engine::Image> paletteIcon;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::SceneObject> selectImage;
  engine::Ref<engine::SceneObject> defaultMark;
  engine::Ref<engine::Text> defaultCaption;
  engine::Ref<engine::SceneObject> checkImage;
  int index = 0;
  std::function<void(int)> onClick;
  ColorPickItemParam Param;

  // An entry's colour code as its icon shows it, always opaque: white when
  // it does not parse.
  static engine::Color IconColor(const std::string& code);
  void SetData(const ColorPickItemParam& param, int selectedIndex);
  void ShowSelectImage(bool show);
  // The tutorial's value of the entry: its dye item for KEY_INT, -1 else.
  TutorialDynamicValue GetTutorialDynamicItemValue(int compareValueType, const std::string& value) override;
};
