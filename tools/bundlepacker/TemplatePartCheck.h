#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateParams.h"

// Whether the parts a template's "layout" and "sprites" lines name exist in
// the tree its builder makes: a layout line must name a rect frame, a
// sprite line an image. A line naming a part the builder no longer makes
// leaves it undressed, and a layout stops at it (engine/ui/RectLayout.h).
// The builders are those registered (engine/assets/TemplateRegistry.h), so
// the program that runs the check links the screens it checks.
class TemplatePartCheck {
 public:
  struct Report {
    // "<template>: <line>" for each line naming no such part.
    std::vector<std::string> missing;
    // The templates checked, and those skipped: their builder is not
    // registered, or it made nothing.
    int checked = 0;
    std::vector<std::string> unbuilt;
  };

  // The lines of one template's parameters whose part the tree made by
  // `builder` lacks; false when the builder is not registered or failed.
  static bool Check(std::string_view name, std::string_view builder, const engine::TemplateParams& params,
                    std::vector<std::string>& missing);
  // Every template of a pack description (BundlePacker::FromDescription)
  // that names a layout or sprites.
  static Report CheckDescription(std::string_view json);
};
