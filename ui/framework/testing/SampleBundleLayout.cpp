/*
 * Finds a template's layout lines in the sample set's patchset.json by plain text search and
 * applies them to a built tree. ApplyOverScreen calls Apply, which calls Lines; an unreadable file
 * or unknown template gives an empty string there and false further up.
 */
#include "ui/framework/testing/SampleBundleLayout.h"

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

std::string SampleBundleLayout::Lines(const std::string& templateName) {
  const auto text = engine::Files::ReadText(std::filesystem::path(MIREL_BUNDLEPACKER_SAMPLE_DIR) / "patchset.json");
  if (!text) return {};
  // The match needs exactly one space after the colon. A failed search gives npos, which is
  // carried along to the single check below.
  const std::size_t entry = text->find("\"name\": \"" + templateName + "\"");
  const std::size_t open = entry == std::string::npos ? entry : text->find('[', text->find("\"layout\"", entry));
  const std::size_t close = open == std::string::npos ? open : text->find(']', open);
  if (close == std::string::npos) return {};
  std::string layout;
  // Steps from quote to quote, resuming after each closing one: ["a", "b"] becomes "a\nb\n".
  for (std::size_t at = text->find('"', open); at < close; at = text->find('"', at + 1)) {
    const std::size_t end = text->find('"', at + 1);
    layout += text->substr(at + 1, end - at - 1) + "\n";
    at = end;
  }
  return layout;
}

bool SampleBundleLayout::Apply(engine::SceneObject& root, const std::string& templateName, std::string* error) {
  const std::string layout = Lines(templateName);
  if (layout.empty()) {
    if (error) *error = "the sample set lays out no template " + templateName;
    return false;
  }
  return engine::RectLayout::ApplyAll(*root.transform(), layout, error);
}

bool SampleBundleLayout::ApplyOverScreen(engine::SceneObject& root, const std::string& templateName,
                                         std::string* error) {
  if (!Apply(root, templateName, error)) return false;
  engine::RectTransform* screen = engine::RectTransform::Of(&root);
  if (!screen) return false;
  // With both anchors on the centre nothing stretches, so the size delta is the full size.
  screen->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  screen->SetSizeDelta({1280, 720});
  return true;
}

}  // namespace ui_test
