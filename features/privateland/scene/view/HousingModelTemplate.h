#pragma once

#include <string_view>

// The template builder "HousingStructure" of housing models
// ("Characters/HousingStructure/<model>.template"): a model with a mesh
// renderer whose local bounds are the parameter "bounds",
// "cx cy cz sx sy sz" (centre and size in the model's frame; none when
// missing or unreadable).
class HousingModelTemplate {
 public:
  static constexpr std::string_view kBuilder = "HousingStructure";
  // Registers it, and the builders of the footprint grid and the panels' tile grid with it.
  static void Register();
};
