#pragma once

#include <string>

namespace engine {
class SceneObject;
}  // namespace engine

namespace ui_test {

// The layout the sample bundle set (tools/bundlepacker/sample) gives a
// template, for tests that lay a built screen out as the running client
// does.
class SampleBundleLayout {
 public:
  // The "layout" lines of the template named `templateName`, one a line;
  // empty when the set has none for it.
  static std::string Lines(const std::string& templateName);
  // Places the frames below `root` by those lines; false when there are
  // none or a line names no frame of the tree.
  static bool Apply(engine::SceneObject& root, const std::string& templateName, std::string* error = nullptr);
  // The same for a full-screen template, then its root framed as the
  // 1280x720 screen the layout stretches it over (a test scene has no
  // canvas around it).
  static bool ApplyOverScreen(engine::SceneObject& root, const std::string& templateName, std::string* error = nullptr);
};

}  // namespace ui_test
