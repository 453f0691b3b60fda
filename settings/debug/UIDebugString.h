#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace KVNF {
class sc_debug_string_push;
}
namespace engine {
class SceneObject;
class TextBase;
class Transform;
}  // namespace engine

// A developer overlay with the last lines of debug text the field server
// pushes: as many lines as its template holds, the oldest reused first.
// It exists only in builds with the developer option, from a play start
// with the stored switch "bDebugString" set until it is released.
class UIDebugString : public KVUI::UITemplateBehaviour<UIDebugString> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIDebugString";
  static constexpr const char* kBuilderName = "UIDebugString";
  static constexpr int kTemplateLines = 5;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UIDebugString>& NetworkMethods();

  // Shows `str` as the newest line; nothing without any line to show it on.
  void AddText(const std::string& str);
  void On_sc_debug_string_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_debug_string_push& record);
  // Releases the overlay (nothing when none exists).
  static void Hide();

  const std::vector<engine::Ref<engine::TextBase>>& ViewTexts() const { return lstViewText; }

  engine::Ref<engine::Transform> textPool;
  engine::Ref<engine::Transform> content;

 private:
  void Start() override;
  void OnDestroy() override;

  std::vector<engine::Ref<engine::TextBase>> lstTextPool;
  std::vector<engine::Ref<engine::TextBase>> lstViewText;
  bool registered_ = false;
};
