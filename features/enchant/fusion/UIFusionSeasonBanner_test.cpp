// The costume fusion tab's season banner: the tab's banner area loads the
// template its fusion tab row names, and the banner's costume information
// button opens the season's costume set.
#include "features/enchant/fusion/UIFusionSeasonBanner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "features/enchant/fusion/testing/FusionRecords.h"
#include "features/enchant/fusion/testing/FusionWindowScene.h"
#include "services/testing/RecordingCollections.h"
#include "ui/framework/ElementOpenCostumeInformation.h"
#include "ui/framework/LoadAyncChildTemplate.h"

namespace {

// The template is registered under this path plus ".template", and the tab row in SetUp spells the
// same path out in its JSON, so the two must change together.
constexpr const char* kBanner = "GUI/Templates/Fusion/UIFusionCostumeSeasonBanner";

class UIFusionSeasonBannerTest : public FusionWindowScene {
 protected:
  // The template is registered before the base fixture sets up, while the tab row and the costume
  // rows are added to the tables afterwards.
  void SetUp() override {
    AddTemplate(std::string(kBanner) + ".template", "UIFusionCostumeSeasonBanner", [](engine::SceneObject& root) {
      UIFusionSeasonBanner::BuildTemplate(root, {{"title", "banner_title"}, {"costumeGroupKey", "7"}});
    });
    FusionWindowScene::SetUp();
    tables.Add("GameFusionTabData", R"([{"key": 2, "Tab": 2, "seasonBanner": "GUI/Templates/Fusion/UIFusionCostumeSeasonBanner"}])");
    Rows(FusionRecords::kCostumeItemRows, FusionRecords::kCostumeFusionRows);
  }

  // Declared before collectionsFace, which holds its address: members are destroyed in reverse
  // order, so the recorder outlives the face that points to it.
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
};

// Follows the whole path from the tab row to the button press. The 7 expected in the recorded call
// is the costumeGroupKey given to the template in SetUp.
TEST_F(UIFusionSeasonBannerTest, TheCostumeTabsBannerOpensTheSeasonsCostumeSet) {
  UIFusionPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  control->OnSetFusionTab(static_cast<int>(FusionControl::FusionTabType::CostumeEquip));
  auto* loader = panel->CostumeEquipTab()->_bannerArea->GetComponent<LoadAyncChildTemplate>();
  ASSERT_NE(loader, nullptr);
  // The template may take several frames to arrive, so the loop steps up to 10 frames and stops
  // early once it is loaded. The assertion after it reports a banner that did not load in that
  // time.
  for (int i = 0; i < 10 && !loader->LoadedTemplate(); ++i) frames.Step();
  ASSERT_NE(loader->LoadedTemplate(), nullptr) << "the season's banner never came";
  engine::Transform* button = loader->LoadedTemplate()->transform()->Find(UIFusionSeasonBanner::kCostumeButton);
  ASSERT_NE(button, nullptr);
  // One more frame runs between finding the button and pressing it.
  frames.Step();
  button->sceneObject()->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(collections.Has("AddPictorialCostumeSection(true,7)"));
}

// Builds the banner directly on a bare root, without opening the window. "abc" has no leading
// digits and "7x" has text left over after the 7, so both end as 0. No title is passed, which also
// exercises a banner without one.
TEST_F(UIFusionSeasonBannerTest, AGroupKeyThatIsNoNumberGivesGroupZero) {
  for (const char* text : {"", "7x", "abc"}) {
    engine::SceneObject* root = engine::SceneObject::Create("Banner");
    UIFusionSeasonBanner::BuildTemplate(*root, {{"costumeGroupKey", text}});
    engine::Transform* button = root->transform()->Find(UIFusionSeasonBanner::kCostumeButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->sceneObject()->GetComponent<UI::Common::Element::ElementOpenCostumeInformation>()->_costumeGroupKey, 0)
        << text;
    // Each pass creates its own root, so it is destroyed before the next text is tried.
    engine::Object::DestroyImmediate(root);
  }
}

}  // namespace
