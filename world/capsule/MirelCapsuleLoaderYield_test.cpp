/*
 * Checks the loader's address, its result on success and on failure, and its clean-up when it is
 * destroyed early. Loads are real asynchronous ones, so the tests step frames until a condition
 * holds and release each instance they receive.
 */
#include "world/capsule/MirelCapsuleLoaderYield.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/MirelAddressables.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

class MirelCapsuleLoaderYieldTest : public WorldTestBed {
 protected:
  static CapsuleData Record(const std::string& cuid, const std::string& name) {
    CapsuleData data;
    data.cuid = cuid;
    data.name = name;
    return data;
  }
};

TEST_F(MirelCapsuleLoaderYieldTest, TheAddressIsTheTemplateOfTheRecordLowerCased) {
  EXPECT_EQ(MirelCapsuleLoaderYield::TemplateAddress(Record("c", "Field01")), "capsules/field01/field01.template");
}

TEST_F(MirelCapsuleLoaderYieldTest, ARoutineWaitsForTheInstanceAndGetsItWithItsRecord) {
  bool resumed = false;
  SceneLoadResult seen;
  Manager().StartRoutine([&]() -> engine::Routine {
    MirelCapsuleLoaderYield loader(Record("cap9", "Field01"));
    EXPECT_TRUE(loader.loading());
    EXPECT_TRUE(loader.keepWaiting());
    co_await loader.Wait();
    EXPECT_FALSE(loader.loading());
    // Copied out because the loader lives in the routine's frame and goes when the routine ends.
    seen = loader.result();
    resumed = true;
  });
  EXPECT_FALSE(resumed);
  ASSERT_TRUE(StepUntilReady([&] { return resumed; }));
  ASSERT_TRUE(seen.isSuccessed);
  ASSERT_NE(seen.capsule.Get(), nullptr);
  EXPECT_NE(seen.capsule->GetComponent<MirelCapsuleIdentifier>(), nullptr);
  // The loader fills only the success flag, the capsule and the record; the scene stays empty.
  ASSERT_TRUE(seen.scene.IsEmpty());
  const CapsuleData* record = std::any_cast<CapsuleData>(&seen.rearg);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->cuid, "cap9");
  // The loader's destructor leaves a delivered instance alone, so whoever took the result releases
  // it.
  MirelAddressables::ReleaseInstance(seen.capsule.Get());
}

TEST_F(MirelCapsuleLoaderYieldTest, AMissingTemplateEndsTheWaitWithoutSuccess) {
  MirelCapsuleLoaderYield loader(Record("bad", "nosuchtemplate"));
  ASSERT_TRUE(StepUntilReady([&] { return !loader.loading(); }));
  EXPECT_FALSE(loader.result().isSuccessed);
  EXPECT_EQ(loader.result().capsule.Get(), nullptr);
  EXPECT_EQ(loader.capsuleData().cuid, "bad");
}

TEST_F(MirelCapsuleLoaderYieldTest, AnInstanceArrivingAfterTheWaitObjectIsGoneIsReleased) {
  auto loader = std::make_unique<MirelCapsuleLoaderYield>(Record("cap9", "field01"));
  // Destroyed while still loading, which marks the shared state as abandoned.
  loader.reset();
  // Another load of the same template, started after, arrives after the first.
  MirelCapsuleLoaderYield later(Record("cap8", "field01"));
  ASSERT_TRUE(StepUntilReady([&] { return !later.loading(); }));
  ASSERT_TRUE(later.result().isSuccessed);
  // The name is copied before the release. Both instances come from one template, so finding no
  // object of that name afterwards shows that the abandoned one is gone too.
  const std::string name = later.result().capsule->name();
  MirelAddressables::ReleaseInstance(later.result().capsule.Get());
  ASSERT_TRUE(StepUntilReady([&] { return engine::SceneObject::Find(name) == nullptr; }, 5));
}

}  // namespace
}  // namespace world_test
