/*
 * Tests two companions of the item icon: the toggle group that joins the icons below it, and the
 * label that stretches over a row of icons. Both tests build a small object tree by hand and call
 * the component directly.
 */
#include "ui/widgets/itemicon/UIInvenItemToggleGroup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "services/testing/RecordingItems.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UISelectRewardItemGroupLabel.h"

namespace {

class IconCompanions : public engine::testing::EngineTest {
 protected:
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
};

TEST_F(IconCompanions, TheGroupTakesEveryIconBelowItAndAllowsNoneOn) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("group");
  // The component looks this group up on its own object, so it has to be there before
  // SetToogleGroupInChildItem runs.
  root->AddComponent<engine::ToggleGroup>();
  auto* group = root->AddComponent<UIInvenItemToggleGroup>();
  std::vector<UIInvenItem*> icons;
  for (int i = 0; i < 4; ++i)
    icons.push_back(UIInvenItemTemplate::BuildTemplate(*engine::SceneObject::CreateWith<engine::RectTransform>("icon", root->transform())));
  // One icon is inactive, so the check below shows that hidden icons join too.
  icons[3]->sceneObject()->SetActive(false);
  group->SetToogleGroupInChildItem();
  auto* toggleGroup = root->GetComponent<engine::ToggleGroup>();
  for (UIInvenItem* icon : icons) EXPECT_EQ(icon->Toggle()->group(), toggleGroup);
  icons[0]->SetisOn(true);
  icons[1]->SetisOn(true);
  EXPECT_FALSE(icons[0]->isOn());
  // Turning off the last icon that is on works only because the group allows none on.
  icons[1]->SetisOn(false);
  EXPECT_FALSE(icons[1]->isOn());
}

TEST_F(IconCompanions, TheGroupLabelSitsOverTheRowAndSpansIt) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("label");
  engine::RectTransform::Of(object)->SetSizeDelta({50, 40});
  engine::SceneObject::CreateWith<engine::RectTransform>("text", object->transform())->AddComponent<engine::RichTextLabel>();
  auto* label = object->AddComponent<UISelectRewardItemGroupLabel>();
  ASSERT_NE(label->_selectText.Get(), nullptr);
  // The width is cell width times cell count: 100 * 3 = 300 here, and 80 * 2 = 160 after
  // SetPosition.
  label->Show({0, 0, 0}, {100, 100}, 3);
  auto* rect = engine::RectTransform::Of(object);
  EXPECT_FLOAT_EQ(rect->localPosition().y, -30.0f);
  EXPECT_FLOAT_EQ(rect->rect().width, 300.0f);
  label->SetPosition(80, 2);
  EXPECT_FLOAT_EQ(rect->rect().width, 160.0f);
  label->SetActive(false);
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace
