/*
 * Checks the face against two fixture tables of one row each: hits return the stored values, and
 * misses return 0, an empty string or no nature.
 */
#include "data/rows/ContentRows.h"

#include <gtest/gtest.h>

#include "data/rows/GameNatureData.h"
#include "data/rows/testing/ContentRowsTestSupport.h"

namespace {

using ContentRowsFaceTest = contentrows::ContentRowsTest;

TEST_F(ContentRowsFaceTest, SystemValuesAndNaturesComeFromTheirTables) {
  tables.Add("GameSystemValueData", R"([{"id": 17, "keyString": "totalResetTime", "value": 900, "valueString": "04:00"}])")
      .Add("GameNatureData", R"([{"nature_level": 2, "nature_string": "nature_2", "nature_color": "#FF0000"}])")
      .Open();
  GameNatureData::ReadAll();  // the start-up preload
  ContentRows rows;
  EXPECT_EQ(rows.GetValueById(17), 900);
  EXPECT_EQ(rows.GetValueById(18), 0);
  // The text comes from valueString, not from value: the same row gives 900 by id and "04:00" by
  // key string.
  EXPECT_EQ(rows.GetValueStringByKeystring("totalResetTime"), "04:00");
  EXPECT_EQ(rows.GetValueStringByKeystring("none"), "");
  const auto nature = rows.FindNature(2);
  ASSERT_TRUE(nature);
  EXPECT_EQ(nature->nature_color, "#FF0000");
  EXPECT_EQ(nature->nature_string, "nature_2");
  EXPECT_FALSE(rows.FindNature(3));
  GameNatureData::Clear();
}

}  // namespace
