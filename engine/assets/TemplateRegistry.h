#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/TemplateParams.h"

namespace engine {

class SceneObject;

// The builders that templates name. A template in a bundle is data: it names
// a builder registered here in code, and the builder makes the object tree
// (children, components) under the root it is given. A name that nothing
// registered is refused when the template is loaded, so bundle content can
// never choose code the client does not carry.
class TemplateRegistry {
 public:
  using Builder = std::function<void(SceneObject& root, const TemplateParams& params)>;

  // Replaces an earlier builder of the same name. An empty name or builder
  // is refused with an error.
  static void Register(std::string name, Builder builder);
  static bool Unregister(std::string_view name);
  static bool Has(std::string_view name);
  // The builder, or an empty function.
  static Builder Find(std::string_view name);
  // Forgets every builder (tests).
  static void Clear();
};

}  // namespace engine
