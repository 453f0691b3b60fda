#pragma once

#include <string>

#include "ui/framework/Layer.h"
#include "ui/framework/OpenMode.h"

namespace Core::UI {

// The description of a view class: its registered name (the class name when
// empty), its template address without extension, its layer, its open mode
// and whether closed instances are pooled. A view class gives it as
//
//   static Core::UI::OptionAttribute ViewOption() {
//     return {.Path = "GUI/Test/UIThrobber", .Layer = Core::UI::Layer::System, .isPool = true};
//   }
struct OptionAttribute {
  std::string UIViewName{};
  std::string Path{};
  Core::UI::Layer Layer = Core::UI::Layer::None;
  Core::UI::OpenMode OpenMode = Core::UI::OpenMode::Single;
  bool isPool = false;
};

}  // namespace Core::UI
