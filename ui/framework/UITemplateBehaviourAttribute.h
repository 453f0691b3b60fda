#pragma once

#include <string>
#include <string_view>

namespace KVUI {

// Names the template a panel class is made from: an asset path without
// extension, stored with ".template" appended. A panel class gives it as
//
//   static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
//     return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Inventory/UIInventoryPanel");
//   }
//
// A class without one inherits its base's; a panel class without any has an
// empty address, and every load of it fails.
class UITemplateBehaviourAttribute {
 public:
  explicit UITemplateBehaviourAttribute(std::string_view path);

  const std::string& GetTemplatePath() const { return templatePath; }

 private:
  std::string templatePath;
};

}  // namespace KVUI
