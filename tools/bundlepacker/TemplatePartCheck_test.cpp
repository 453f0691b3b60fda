/*
 * Checks TemplatePartCheck against two builders registered by the fixture: one makes a small known
 * tree, the other throws. The first test sends single lines straight to Check, and the second
 * sends a whole description through CheckDescription to see how its templates are sorted into
 * checked, missing and unbuilt.
 */
#include "tools/bundlepacker/TemplatePartCheck.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class TemplatePartCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    // A panel with a framed image "Icon" and a plain object "Anchor".
    engine::TemplateRegistry::Register("Panel", [](engine::SceneObject& root, const engine::TemplateParams&) {
      // Icon passes both predicates, having a rect frame and an image; Anchor, made with a plain
      // Create, passes neither.
      engine::SceneObject::CreateWith<engine::RectTransform>("Icon", root.transform())->AddComponent<engine::Image>();
      engine::SceneObject::Create("Anchor", root.transform());
    });
    engine::TemplateRegistry::Register("Broken", [](engine::SceneObject&, const engine::TemplateParams&) {
      throw std::runtime_error("no parts");
    });
  }
  void TearDown() override {
    // The builders are registered under global names, so they are taken out again after each test.
    engine::TemplateRegistry::Unregister("Panel");
    engine::TemplateRegistry::Unregister("Broken");
    engine::Engine::Reset();
  }
};

TEST_F(TemplatePartCheckTest, ALineNamingNoSuchPartIsReported) {
  struct Case {
    const char* key;
    const char* line;
    bool found;
  };
  const Case cases[] = {
      {"layout", "Icon: 0 0 1 1 0.5 0.5 0 0 0 0", true},
      {"layout", ".: 0 0 1 1 0.5 0.5 0 0 0 0", false},  // the root has no rect frame of its own here
      {"layout", "Anchor: 0 0 1 1 0.5 0.5 0 0 0 0", false},  // no rect frame
      {"layout", "Gone: 0 0 1 1 0.5 0.5 0 0 0 0", false},
      {"sprites", "Icon: UI/a.png", true},
      {"sprites", "Anchor: UI/a.png", false},  // no image
      {"sprites", "Icon/Gone: UI/a.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> missing;
    // True in every case: the result tells that the tree was built, not that the line found its
    // part.
    ASSERT_TRUE(TemplatePartCheck::Check("GUI/P.template", "Panel", {{c.key, c.line}}, missing));
    EXPECT_EQ(missing.empty(), c.found);
    if (!c.found) {
      // The whole line comes back, value included, behind the template's name.
      EXPECT_EQ(missing, (std::vector<std::string>{std::string("GUI/P.template: ") + c.line}));
    }
  }
}

TEST_F(TemplatePartCheckTest, ADescriptionsTemplatesAreCheckedAndThoseWithoutABuilderSetAside) {
  const char* description = R"({"bundles": [{"name": "ui", "assets": [
      {"path": "GUI/A.template", "builder": "Panel", "params": {"layout": ["Icon: 0 0 1 1 0.5 0.5 0 0 0 0",
                                                                           "Old: 0 0 1 1 0.5 0.5 0 0 0 0"]}},
      {"path": "GUI/B.template", "builder": "Panel", "params": {"sprites": "Icon: UI/a.png"}},
      {"path": "GUI/C.template", "builder": "Panel", "params": {"title": "no parts named"}},
      {"path": "GUI/D.template", "builder": "Elsewhere", "params": {"layout": "Icon: 0 0 1 1 0.5 0.5 0 0 0 0"}},
      {"path": "GUI/E.template", "builder": "Broken", "params": {"layout": "Icon: 0 0 1 1 0.5 0.5 0 0 0 0"}},
      {"path": "UI/a.png", "kind": "sprite", "file": "a.png"}]}]})";
  const TemplatePartCheck::Report report = TemplatePartCheck::CheckDescription(description);
  // A and B count; A does so although its Old line fails. C names neither parameter and the sprite
  // has no builder, so both are passed over without a trace in the report. D's builder is not
  // registered and E's throws, and both end in unbuilt.
  EXPECT_EQ(report.checked, 2);
  EXPECT_EQ(report.missing, (std::vector<std::string>{"GUI/A.template: Old: 0 0 1 1 0.5 0.5 0 0 0 0"}));
  EXPECT_EQ(report.unbuilt, (std::vector<std::string>{"GUI/D.template", "GUI/E.template"}));
}

}  // namespace
