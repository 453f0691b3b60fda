/*
 * Checks three parts of the private-land data: the structure capsule that holds the placed
 * objects, the path check for object tool settings, and the stored choice to hide the bind item
 * message. The capsule tests build server structures with the test bed, load them through the
 * fixture's Capsule helper and compare object ids in list order. Tests about changes edit the View
 * values, which stand beside the server's values, and read the effect back from the capsule. The
 * path and preference tests need no fixture.
 */
#include <limits>

#include <gtest/gtest.h>

#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/shared_content.pb.h"

using Data::PrivateLand::DataPlacementObject;
using Data::PrivateLand::StructureCapsule;
using Bed = PrivateLandTestBed;

namespace {

class PrivateLandRecordsTest : public ::testing::Test {
 protected:
  // Loads the structures as a full set into a new capsule. With the bed's skin the result holds
  // the root, id 1, besides the given objects, so the expected id lists below start with 1.
  std::shared_ptr<StructureCapsule> Capsule(const std::vector<KVNF::Housing_Structure>& structures) {
    auto capsule = StructureCapsule::Make(Bed::kCapsule, Bed::kSkin);
    google::protobuf::RepeatedPtrField<KVNF::Housing_Structure> list(structures.begin(), structures.end());
    capsule->ObjectsSet(&list);
    return capsule;
  }

  static std::vector<std::int32_t> Ids(const StructureCapsule::ObjectList& list) {
    std::vector<std::int32_t> ids;
    for (const auto& o : list) ids.push_back(o->ObjectId);
    return ids;
  }

  PrivateLandTestBed bed;
};

TEST_F(PrivateLandRecordsTest, StructuresTakeTheirParentTypeAndBothPlacements) {
  KVNF::Housing_Structure wall = Bed::Structure(6, Bed::kWallpaper, 5);
  KVNF::Housing_Structure table = Bed::Structure(5, Bed::kTable);
  table.mutable_localtileindex()->set_x(3);
  table.set_rotate(90);
  auto capsule = Capsule({table, wall});

  // The root is there without having been sent. This is an assert because the lines below use the
  // looked-up objects without a null check.
  ASSERT_EQ(Ids(capsule->Objects()), (std::vector<std::int32_t>{1, 5, 6}));
  const auto root = capsule->RootObject();
  EXPECT_EQ(root->ParentObjectId, 0);  // the root stands on nothing
  EXPECT_TRUE(root->IsRoot());
  const auto placed = capsule->GetObjectByObjectId(5);
  EXPECT_EQ(placed->ParentObjectId, 1);  // parent 0 means the land
  EXPECT_EQ(placed->ObjectType, "OnTileAttach");
  EXPECT_EQ(placed->ViewLocalTilePosition, engine::Vector3Int(3, 0, 0));
  EXPECT_EQ(placed->ViewRotate, engine::Vector3Int(0, 90, 0));
  EXPECT_FALSE(placed->IsChange());
  // A wallpaper without a type name takes its item type.
  EXPECT_EQ(capsule->GetObjectByObjectId(6)->ObjectType, "wallpaper");
  EXPECT_TRUE(capsule->GetObjectByObjectId(6)->IsTexture());
}

TEST_F(PrivateLandRecordsTest, AStructureWithoutRowsIsNotKept) {
  auto capsule = Capsule({Bed::Structure(5, Bed::kTable), Bed::Structure(6, 777)});
  EXPECT_EQ(Ids(capsule->Objects()), (std::vector<std::int32_t>{1, 5}));
  // An existing object whose record now names a missing row goes.
  google::protobuf::RepeatedPtrField<KVNF::Housing_Structure> update;
  *update.Add() = Bed::Structure(5, 777);
  // The update names object 5 again but with key 777, so the object is dropped instead of keeping
  // its old table key.
  capsule->ObjectsUpdate(&update);
  EXPECT_EQ(Ids(capsule->Objects()), (std::vector<std::int32_t>{1}));
}

TEST_F(PrivateLandRecordsTest, ChangesAndTheirReset) {
  auto capsule = Capsule({Bed::Structure(5, Bed::kTable), Bed::Structure(9, Bed::kMachine)});
  const auto table = capsule->GetObjectByObjectId(5);
  table->ViewRotate.y = 360;  // a full turn still differs from 0
  EXPECT_TRUE(table->IsChange());
  table->Reset();
  EXPECT_FALSE(table->IsChange());

  const auto machine = capsule->GetObjectByObjectId(9);
  machine->ViewGameMachineCurrentCoin = 50;
  machine->ViewGameMachineCoinAdd = 50;
  machine->ViewGameMachineState = 1;
  machine->Reset();
  EXPECT_EQ(machine->ViewGameMachineCurrentCoin, 50);  // the shown coins stay
  EXPECT_EQ(machine->ViewGameMachineCoinAdd, 0);
  EXPECT_EQ(machine->ViewGameMachineState, 0);
}

TEST_F(PrivateLandRecordsTest, ChangedObjectsAreListedOnceWithTheirContents) {
  auto capsule = Capsule({Bed::Structure(5, Bed::kTable), Bed::Structure(6, Bed::kChair, 5),
                          Bed::Structure(7, Bed::kChair, 6), Bed::Structure(8, Bed::kChair)});
  // Only 5 is changed, but 6 stands on 5 and 7 stands on 6, so both are listed with it. Object 8
  // stands on the land and stays out.
  capsule->GetObjectByObjectId(5)->ViewLocalTilePosition.x = 2;
  EXPECT_EQ(Ids(capsule->GetObjectsByChanging()), (std::vector<std::int32_t>{5, 6, 7}));
  // A changed child of a changed parent is not sent twice.
  capsule->GetObjectByObjectId(6)->ViewLocalTilePosition.x = 1;
  EXPECT_EQ(Ids(capsule->GetObjectsByChanging()), (std::vector<std::int32_t>{5, 6, 7}));
}

TEST_F(PrivateLandRecordsTest, DescendantWalksEndOnAParentCycle) {
  // Each of the two objects names the other as its parent. A walk that did not stop at objects it
  // had already met would run 5, 6, 5, 6 without end.
  auto capsule = Capsule({Bed::Structure(5, Bed::kTable, 6), Bed::Structure(6, Bed::kChair, 5)});
  EXPECT_EQ(Ids(capsule->GetChildrenByParentId(5)), (std::vector<std::int32_t>{6}));
  capsule->GetObjectByObjectId(5)->ViewRotate.y = 90;
  EXPECT_EQ(Ids(capsule->GetObjectsByChanging()), (std::vector<std::int32_t>{5, 6}));
}

TEST_F(PrivateLandRecordsTest, TheRootStaysThroughRemovalAndComesBackAfterAClear) {
  auto capsule = Capsule({Bed::Structure(5, Bed::kTable)});
  // The root's own id is in the removal list on purpose: 5 goes and 1 stays.
  capsule->RemoveObjectsByObjectsId({1, 5});
  EXPECT_EQ(Ids(capsule->Objects()), (std::vector<std::int32_t>{1}));
  capsule->ClearObject();
  EXPECT_EQ(Ids(capsule->Objects()), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(capsule->RootObject()->ObjectTableKey(), Bed::kSkin);
  // A skin without rows makes no root.
  auto bare = StructureCapsule::Make("other", 777);
  EXPECT_TRUE(bare->Objects().empty());
}

TEST_F(PrivateLandRecordsTest, NewObjectIdsAvoidTheReservedAndUsedOnesAndWrap) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Together with the root these take the ids 1, 2 and both ends of the 32-bit range.
  auto capsule = Capsule({Bed::Structure(2, Bed::kTable), Bed::Structure(kMax, Bed::kChair),
                          Bed::Structure(kMin, Bed::kChair)});
  struct Case {
    std::int32_t start;
    std::int32_t expected;
  };
  // The search starts at the given id and steps up to the first free one. From -1 it passes 0 and
  // 1, which are reserved, and 2, which is used, and gives 3. From the maximum, which is used, it
  // wraps to the minimum, also used, and gives the minimum plus 1. The free starts 5 and -7 come
  // back unchanged.
  for (const Case& c : {Case{-1, 3}, Case{0, 3}, Case{5, 5}, Case{kMax, kMin + 1}, Case{-7, -7}}) {
    EXPECT_EQ(capsule->CreateObjectUniqueIdFrom(c.start), c.expected) << c.start;
  }
  // The test cannot foresee these ids, so it checks just that they are unused and not reserved.
  // They are not added to the capsule, so a repeated id would be no error.
  for (int i = 0; i < 50; ++i) {
    const std::int32_t id = capsule->CreateObjectUniqueId();
    EXPECT_FALSE(capsule->ExistsObjectByObjectId(id) || id == -1 || id == 0 || id == 1);
  }
}

TEST_F(PrivateLandRecordsTest, ScratchListsAreReusedAndCostsSumTheirType) {
  auto capsule = Capsule({Bed::Structure(5, Bed::kTable), Bed::Structure(6, Bed::kChair, 5),
                          Bed::Structure(7, Bed::kWallpaper, 5)});
  // Held by reference, so the size has to be checked before the next query refills the list. A
  // caller that needs the result for longer must copy it.
  const auto& children = capsule->GetOneDepthChildrenByParentId(5);
  EXPECT_EQ(children.size(), 2u);
  capsule->GetObjectsByTexture(5);
  EXPECT_EQ(Ids(children), (std::vector<std::int32_t>{7}));  // the same list, refilled
  EXPECT_EQ(capsule->GetRealTimeUsingPlacementCost("bp"), 5);
  EXPECT_EQ(capsule->GetRealTimeUsingPlacementCost("fp"), 1);
}

// An object's own views of what stands on it follow the shown parents.
TEST_F(PrivateLandRecordsTest, AnObjectListsWhatStandsOnItByItsShownPlacement) {
  auto capsule = Capsule({Bed::Structure(5, Bed::kTable), Bed::Structure(6, Bed::kChair, 5),
                          Bed::Structure(7, Bed::kWallpaper, 5), Bed::Structure(8, Bed::kChair, 6)});
  const auto table = capsule->GetObjectByObjectId(5);
  // The walk goes depth first: 6, then 8 which stands on 6, then 7, the next object on the table.
  EXPECT_EQ(Ids(table->Children()), (std::vector<std::int32_t>{6, 8, 7}));
  EXPECT_EQ(Ids(table->OneDepthChildren()), (std::vector<std::int32_t>{6, 7}));
  EXPECT_EQ(Ids(table->Textures()), (std::vector<std::int32_t>{7}));
  // Object 8 leaves the table's list together with 6, since it was reached through 6.
  capsule->GetObjectByObjectId(6)->ViewParentObjectId = 1;  // moved off the table while editing
  EXPECT_EQ(Ids(table->Children()), (std::vector<std::int32_t>{7}));
  DataPlacementObject loose({}, 9);
  EXPECT_TRUE(loose.Children().empty() && loose.OneDepthChildren().empty() && loose.Textures().empty());
}

}  // namespace

namespace {

TEST(ObjectToolDataCacheTest, OnlyPathsInsideTheHousingTablesNameSettings) {
  using Data::PrivateLand::ObjectToolDataCache;
  struct Case {
    const char* path;
    bool safe;
  };
  // Two dots are refused as a whole path segment, not as text: "a..b" passes, while "land/.."
  // fails on its last segment. An empty path, a leading slash and a backslash are refused too.
  for (const Case& c : {Case{"table_a", true}, Case{"land/meadow/meadow", true}, Case{"a..b", true}, Case{"", false},
                        Case{"/etc/passwd", false}, Case{"../secret", false}, Case{"land/../../x", false},
                        Case{"land\\x", false}, Case{"land/..", false}}) {
    EXPECT_EQ(ObjectToolDataCache::IsSafePath(c.path), c.safe) << c.path;
  }
}

}  // namespace

#include <filesystem>

#include "engine/io/Prefs.h"
#include "features/privateland/data/BindItemMessagePreference.h"
#include "util/DateTime.h"

namespace {

TEST(BindItemMessagePreferenceTest, HidingLastsUntilTheUtcDateChanges) {
  using Data::PrivateLand::BindItemMessagePreference;
  engine::Prefs prefs(std::filesystem::temp_directory_path() / "mirel-privateland-never-saved.json");
  prefs.DeleteAll();
  // The two times are two minutes apart but on different dates, which shows that the date decides
  // and not the time passed.
  const DateTime today = *DateTime::FromParts(2026, 12, 29, 23, 59);
  const DateTime tomorrow = *DateTime::FromParts(2026, 12, 30, 0, 1);
  EXPECT_TRUE(BindItemMessagePreference::Read(prefs, today));  // nothing stored
  BindItemMessagePreference::Write(prefs, today, false);
  EXPECT_EQ(prefs.GetString(BindItemMessagePreference::kKey), "2026-12-29#1");
  EXPECT_FALSE(BindItemMessagePreference::Read(prefs, today));
  EXPECT_TRUE(BindItemMessagePreference::Read(prefs, tomorrow));
  // Writing true on the same day takes the hiding back.
  BindItemMessagePreference::Write(prefs, today, true);
  EXPECT_TRUE(BindItemMessagePreference::Read(prefs, today));
  // A value that cannot be read counts as nothing stored, so the message shows. Three of these
  // carry today's date with a missing, non-numeric or empty flag, so a matching date alone does
  // not hide it. The others have a different date format and a day that does not exist.
  for (const char* bad : {"2026-12-29", "2026-12-29#x", "29.12.2026#1", "2026-02-30#1", "2026-12-29#"}) {
    prefs.SetString(BindItemMessagePreference::kKey, bad);
    EXPECT_TRUE(BindItemMessagePreference::Read(prefs, today)) << bad;
  }
}

}  // namespace
