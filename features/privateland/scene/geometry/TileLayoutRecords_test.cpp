// The tile tools' layout records: a layout's extent from its cells and the
// integer pairs as engine vectors.

#include <gtest/gtest.h>

#include "features/privateland/scene/geometry/tiletools/BatchData.h"
#include "features/privateland/scene/geometry/tiletools/ExtensionCustomIntVector2.h"
#include "features/privateland/scene/geometry/tiletools/TileLayoutData.h"

namespace {

TEST(TileLayoutRecordsTest, ALayoutsFullSizeIsItsCellsAcrossAndHalfAUnitDeep) {
  Tile::TileLayoutData layout;
  EXPECT_EQ(layout.FullSize(), engine::Vector3(0, 0, 0.5f)) << "an empty layout keeps its depth";
  // The layout is 4 x 0.5 = 2 wide and 3 x 0.5 = 1.5 high. The cells listed under Characteristics
  // do not enter into the size.
  layout.SizeCount = {4, 3};
  layout.CellSize = 0.5f;
  layout.Characteristics.push_back({Tile::TileCharacteristicType::SpaceUsed, {{0, 0}, {1, 2}}});
  EXPECT_EQ(layout.FullSize(), engine::Vector3(2.0f, 1.5f, 0.5f));
  // These checks pin the numeric values of the enum, so inserting or reordering entries ahead of
  // them fails here.
  EXPECT_EQ(static_cast<int>(Tile::TileCharacteristicType::None), 0);
  EXPECT_EQ(static_cast<int>(layout.Characteristics.front().Type), 1);
}

TEST(TileLayoutRecordsTest, AnIntegerPairBecomesAnEngineVectorOnThePlane) {
  const Tile::BatchData batch{.ParentUniqueId = 7, .TileLayoutIndex = 2, .TilePosition = {3, -4}};
  EXPECT_EQ(Tile::ExtensionCustomIntVector2::ToVector2Int(batch.TilePosition), engine::Vector2Int(3, -4));
  // The second number lands on y, not z, and z is filled with 0.
  EXPECT_EQ(Tile::ExtensionCustomIntVector2::ToVector3Int(batch.TilePosition), engine::Vector3Int(3, -4, 0));
}

}  // namespace
