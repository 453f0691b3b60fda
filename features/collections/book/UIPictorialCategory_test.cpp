// The book's category view: it asks for the points once when made and
// draws each category's points from the category progress.
#include "features/collections/book/UIPictorialCategory.h"

#include <gtest/gtest.h>

#include "data/rows/GamePictorialFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/PictorialBookObserverScope.h"
#include "features/collections/book/SourceCategoryProgress.h"
#include "features/collections/book/UIPictorialCategoryItem.h"
#include "features/collections/book/UIPictorialSelectPanel.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/session/model/DataObserver.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::PictorialBook::UIPictorialCategory;

class UIPictorialCategoryTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    tables.Add("GamePictorialFilterData", R"([{"key": 1, "filter_string": "f_monster"},
                                              {"key": 2, "filter_string": "f_equip"}])")
        .Open();
    // The rows are reached through static calls and outlive a single test, so they are cleared
    // before reading and again in TearDown.
    GamePictorialFilterData::Clear();
    GamePictorialFilterData::ReadAll();
    PictorialBookClasses::RegisterModules();
    strings.texts = {{"f_monster", "Monsters"}, {"f_equip", "Equipment"}};
    observer_ = std::make_unique<PictorialBookObserverScope>();
  }
  void TearDown() override {
    // The view goes before the observer scope, so its own teardown still runs with the scope in
    // place.
    if (view) engine::Object::DestroyImmediate(view->sceneObject());
    observer_.reset();
    GamePictorialFilterData::Clear();
    WidgetsTestBed::TearDown();
  }
  // Puts a single category's entry into the progress source and tells the observer about it, which
  // is what makes an enabled view redraw.
  static void Publish(int key, int current, int total) {
    google::protobuf::RepeatedPtrField<KVNF::PictorialProgress> progress;
    KVNF::PictorialProgress& p = *progress.Add();
    p.set_filter_key(key);
    p.set_current_pp(current);
    p.set_total_pp(total);
    Core::DataObserver::DataObserver::UpdateSources({&Data::PictorialBook::SourceCategoryProgress::Get().Set(&progress)});
  }
  // Items are stored from index 0 and keys count from 1, so Value(1) reads the points of key 2.
  std::string Value(int i) { return view->_uiViewCategoryItem[static_cast<std::size_t>(i)]->_richTextLabelPictorialPointValue->text(); }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  std::unique_ptr<PictorialBookObserverScope> observer_;
  UIPictorialCategory* view = nullptr;
};

// Three items stand against two filter rows, so the third, key 3, shows what happens to an item
// without a row.
TEST_F(UIPictorialCategoryTest, AsksForThePointsOnceAndDrawsEachCategorysPoints) {
  view = UIPictorialCategory::Build(canvas->transform(), 3);
  const auto sent = connector.SentOf<KVNF::cs_collection_book_list_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->context(), 7);
  EXPECT_EQ(view->_uiViewCategoryItem[0]->_richTextLabelName->text(), "Monsters");
  EXPECT_EQ(Value(0), "0/0") << "no entry yet";
  Publish(2, 3, 10);
  EXPECT_EQ(Value(1), "3/10");
  EXPECT_EQ(view->_uiViewCategoryItem[1]->_richTextLabelName->text(), "Equipment");
  EXPECT_EQ(Value(2), "") << "a key without a filter row leaves its item as it was";
  // An update published while the view is inactive leaves the label at "3/10". Enabling the view
  // draws the held progress, "4/10", with no further publish, and sends no second request.
  view->sceneObject()->SetActive(false);
  Publish(2, 4, 10);
  EXPECT_EQ(Value(1), "3/10") << "not drawn while disabled";
  view->sceneObject()->SetActive(true);
  EXPECT_EQ(Value(1), "4/10");
  EXPECT_EQ(connector.SentOf<KVNF::cs_collection_book_list_req>().size(), 1u);
}

// Here the panel builds the view, so this checks the item count and the single request as the real
// screen produces them.
TEST_F(UIPictorialCategoryTest, TheBooksSelectScreenCarriesTheViewWithEveryCategorysPoints) {
  UIPictorialSelectPanel* panel = UIPictorialSelectPanel::Build(canvas->transform());
  view = panel->uiPictorialCategory.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_uiViewCategoryItem.size(), static_cast<std::size_t>(UIPictorialSelectPanel::kSlotCount));
  EXPECT_EQ(connector.SentOf<KVNF::cs_collection_book_list_req>().size(), 1u);
  Publish(1, 7, 20);
  EXPECT_EQ(Value(0), "7/20");
  // The view belongs to the panel and dies with it. Clearing the pointer keeps TearDown from
  // destroying it a second time.
  view = nullptr;
  engine::Object::DestroyImmediate(panel->sceneObject());
}

}  // namespace
