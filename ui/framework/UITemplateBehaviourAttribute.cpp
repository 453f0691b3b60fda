/*
 * Builds the stored template address from an asset path by appending the extension, reserving once
 * for both parts' lengths.
 */
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace KVUI {

namespace {
constexpr std::string_view kTemplateExtension = ".template";
}  // namespace

UITemplateBehaviourAttribute::UITemplateBehaviourAttribute(std::string_view path) {
  templatePath.reserve(path.size() + kTemplateExtension.size());
  templatePath.append(path);
  templatePath.append(kTemplateExtension);
}

}  // namespace KVUI
