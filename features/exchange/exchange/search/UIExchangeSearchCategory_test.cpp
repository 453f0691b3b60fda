// The category row's two looks: which view shows per category kind, the
// group's arrow, the select mode's looks and the notice marks.
#include "features/exchange/exchange/search/UIExchangeSearchCategory.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/exchange/exchange/search/UIExchangeSearchCategoryMain.h"
#include "features/exchange/exchange/search/UIExchangeSearchCategorySub.h"
#include "services/testing/RecordingStrings.h"

namespace {

using UI::Exchange::UIExchangeSearchCategory;
using UI::Exchange::UIExchangeSearchCategoryMain;

// Each test gets a new row under its own "list" object and three known texts, so a title can be
// compared with a fixed word.
class UIExchangeSearchCategoryTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    strings.texts = {{"comn_all", "All"}, {"weapons", "Weapons"}, {"blades", "Blades"}};
    row = UIExchangeSearchCategory::Build(engine::SceneObject::CreateWith<engine::RectTransform>("list")->transform());
  }
  RecordingStrings strings;
  // Declared after `strings` because members are destroyed in reverse order: the face goes before
  // the recorder it points to.
  ScopedFace<StringsFace> stringsFace{&strings};
  UIExchangeSearchCategory* row = nullptr;
};

// One expected look. The arrow's scale is compared only where the main view and its arrow are
// shown; in the other cases its 1 is a filler.
struct RowCase {
  CategoryType type;
  bool selected;
  bool mainShown, arrowShown, activeLook;
  float arrowScaleY;
  const char* name;
};

TEST_F(UIExchangeSearchCategoryTest, EachKindShowsItsViewArrowAndLook) {
  const RowCase cases[] = {
      {CategoryType::All, true, true, false, true, 1, "comn_all"},
      {CategoryType::Favorite, false, true, false, false, 1, "comn_all"},
      {CategoryType::Main, true, true, true, true, -1, "weapons"},
      {CategoryType::Main, false, true, true, false, 1, "weapons"},
      {CategoryType::Sub, true, false, false, false, 1, "blades"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.selected ? " selected" : " not selected"));
    CategoryData data;
    data._categoryType = c.type;
    data._isSelected = c.selected;
    data._name = c.name;
    // The same row takes all five cases in turn, so each one must also undo the look before it:
    // the selected group leaves the arrow at -1 and the next case expects 1 again.
    row->SetCatetory(data, nullptr);
    UIExchangeSearchCategoryMain* main = row->_main.Get();
    EXPECT_EQ(main->sceneObject()->activeSelf(), c.mainShown);
    EXPECT_EQ(row->_sub->sceneObject()->activeSelf(), !c.mainShown);
    if (c.mainShown) {
      EXPECT_EQ(main->_arrow->activeSelf(), c.arrowShown);
      EXPECT_EQ(main->_selectActive->activeSelf(), c.activeLook);
      EXPECT_EQ(main->_selectInactive->activeSelf(), !c.activeLook);
      EXPECT_EQ(main->_title->text(), strings.texts[c.name]);
      if (c.arrowShown) {
        EXPECT_EQ(main->_arrowIcon->localScale().y, c.arrowScaleY);
      }
    } else {
      EXPECT_EQ(row->_sub->_title->text(), "Blades");
      EXPECT_EQ(row->_sub->_selectedMark->activeSelf(), c.selected);
    }
  }
}

// The second argument picks the view: true the main one, false the sub one.
TEST_F(UIExchangeSearchCategoryTest, TheNoticeMarksAreTheMainOrTheSubViews) {
  row->SetNotice(true, true);
  EXPECT_TRUE(row->_main->_notice->activeSelf());
  EXPECT_FALSE(row->_sub->_notice->activeSelf());
  // The main notice is switched off first, so the last two checks show that the sub notice comes
  // on alone.
  row->SetNotice(false, true);
  row->SetNotice(true, false);
  EXPECT_FALSE(row->_main->_notice->activeSelf());
  EXPECT_TRUE(row->_sub->_notice->activeSelf());
}

// The key 7 differs from the starting 0, so an action that never ran, or ran with an empty
// category, fails the test.
TEST_F(UIExchangeSearchCategoryTest, TheButtonRunsTheActionWithTheRowsCategory) {
  CategoryData data;
  data._categoryType = CategoryType::Sub;
  data._key = 7;
  int clicked = 0;
  row->SetCatetory(data, [&](const CategoryData& d) { clicked = d._key; });
  row->OnClickAction();
  EXPECT_EQ(clicked, 7);
}

}  // namespace
