#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// Colours a dropdown item's text by its toggle's state when it starts.
class UIDropDownItemTextColor : public engine::Behaviour {
 public:
  engine::Color _selectColor = engine::Color::White();
  engine::Color _defaultColor = engine::Color::White();
  engine::Ref<engine::Toggle> _toggle;
  engine::Ref<engine::Text> _itemText;

 protected:
  void Start() override;
};
