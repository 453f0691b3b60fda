// The servant window's ability values: a stat's value in its view row's
// number text read as a whole number, 0 without the row or when the text is
// no whole number.
#include "features/servants/ui/UIServantManagementPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/rows/GameStateViewData.h"
#include "engine/testing/EngineTest.h"
#include "features/servants/testing/ServantTestBed.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/StatText.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class UIServantManagementPanelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables
        .Add("GameStateViewData", R"([{"key": 10002, "stat": "sm_atk", "stateNumString": "num_plain"},
                                      {"key": 10003, "stat": "sm_def", "stateNumString": "num_percent"}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    bed->strings.texts = {{"num_plain", "{0}"}, {"num_percent", "{0}%"}};
  }
  void TearDown() override {
    bed.reset();
    EngineTest::TearDown();
  }
  static int ValueOf(int stringId, double value) {
    KVNF::TextItem item;
    item.set_id(5);
    item.set_string_id(stringId);
    item.set_fvalue(value);
    Data::StatText stat;
    stat.Set(item);
    return UIServantManagementPanel::GetAbilitiesValue(stat);
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
};

TEST_F(UIServantManagementPanelTest, AnAbilityReadsAsTheWholeNumberOfItsViewRowsText) {
  struct Case {
    int stringId;
    double value;
    int shown;
  };
  for (const Case c : {Case{10002, 42, 42}, Case{10002, 0, 0}, Case{10003, 42, 0}, Case{10006, 42, 0}}) {
    EXPECT_EQ(ValueOf(c.stringId, c.value), c.shown) << c.stringId << " " << c.value;
  }
}

}  // namespace
