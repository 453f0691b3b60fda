#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The dye colours of an item (at most three), or why it has none.
class UIItemTooltipDyeColor : public engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/Tooltip/UIItemTooltipDyeColor.template";
  static constexpr int kMaxColours = 3;
  static void BuildTemplate(engine::SceneObject& root);

  // Colours as 0xRRGGBBAA values; dye_max_count is the item row's dye count.
  void SetData(const std::vector<std::uint32_t>& lstUColor, int dye_max_count);

  engine::Ref<engine::Text> _titleText;
  std::vector<engine::Ref<engine::Image>> _dyeColorImageArray;
  engine::Ref<engine::Text> _impossibleText;

 protected:
  void Start() override;
};
