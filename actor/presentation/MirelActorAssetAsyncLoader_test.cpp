/*
 * Follows requests from push to callback by stepping frames, using counters and lists that the
 * callbacks fill. The asynchronous cases check order, pace, withdrawal and the queued and sent
 * counts; the last case puts base and parts requests through the synchronous loader and reads the
 * results without stepping a frame. Model makes the live object that Base and Part requests point
 * to, and the id given to a request is the one a later Pop call needs. The callbacks capture
 * locals by reference, so requests have to be answered or withdrawn before a case ends.
 */
#include "actor/presentation/MirelActorAssetAsyncLoader.h"

#include <algorithm>
#include <map>

#include "actor/presentation/MirelActorAssetSyncLoader.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/testing/PresentationTestBed.h"
#include "assets/MirelAddressables.h"
#include "engine/core/Engine.h"

namespace presentation_test {
namespace {

class MirelActorAssetAsyncLoaderTest : public PresentationTestBed {
 protected:
  // Models differ in x alone, which is how the cases control the loading order.
  MirelModelAssets* Model(const std::string& name, float x) {
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    obj->transform()->SetPosition(engine::Vector3(x, 0, 0));
    return obj->AddComponent<MirelModelAssets>();
  }
  static ModelLoadInfo Base(MirelModelAssets* model, std::int64_t id, std::function<void(const ModelLoadResult&)> done) {
    ModelLoadInfo info;
    // Given without an ending, as the loader appends ".template" itself.
    info.modelTemplate = "Characters/Players00/pc_humanM_0000/body";
    info.gameModel = model;
    info.loadUniqueGuid = id;
    info.onFinishEvent = std::move(done);
    return info;
  }
  // No onFinishEvent is set: parts report through the two callbacks handed to PushPartsModelLoad.
  static ModelLoadInfo Part(MirelModelAssets* model, const std::string& path, int type, std::int64_t id) {
    ModelLoadInfo info;
    info.modelTemplate = path;
    info.partstype = type;
    info.gameModel = model;
    info.loadUniqueGuid = id;
    return info;
  }
  // Dereferences Instance() unchecked, so it is for use only while a loader exists; after a
  // Shutdown the pointer is null.
  MirelActorAssetAsyncLoader& Loader() { return *MirelActorAssetAsyncLoader::Instance(); }
};

TEST_F(MirelActorAssetAsyncLoaderTest, TenBaseModelsGoOneAFrameNearestToThePlayerFirst) {
  SpawnSelf();
  std::vector<std::string> arrived;
  std::vector<std::uint64_t> frames;
  for (int i = 0; i < 10; ++i) {
    // x runs from 40 for m0 down to 4 for m9, the reverse of the push order, so a queue served as
    // pushed would fail the checks on the first and last arrival.
    MirelModelAssets* model = Model("m" + std::to_string(i), 40.0f - 4.0f * static_cast<float>(i));
    Loader().PushModelLoad(Base(model, 100 + i, [&, name = model->sceneObject()->name()](const ModelLoadResult& r) {
      EXPECT_TRUE(r.isLoadAdressble);
      arrived.push_back(name);
      frames.push_back(engine::Time::frameCount());
    }));
  }
  // One request leaves the queue each frame.
  Frame();
  // The frame before the loop took one of the ten, so nine are left; each round checks the count
  // and then lets one more go.
  for (std::size_t left = 9; left > 0; --left) {
    EXPECT_EQ(Loader().QueuedBaseCount(), left);
    Frame();
  }
  EXPECT_EQ(Loader().QueuedBaseCount(), 0u);
  // An empty queue means that all requests were sent, not that they were answered, so more frames
  // are allowed here.
  ASSERT_TRUE(FramesUntil([&] { return arrived.size() == 10; }, 40));
  EXPECT_EQ(arrived.front(), "m9");
  EXPECT_EQ(arrived.back(), "m0");
  EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
}

TEST_F(MirelActorAssetAsyncLoaderTest, AQueuedRequestWhoseModelWentDoesNotUseUpTheFrame) {
  MirelModelAssets* gone = Model("gone", 1);
  MirelModelAssets* live = Model("live", 2);
  int done = 0;
  Loader().PushModelLoad(Base(gone, 1, [&](const ModelLoadResult&) { ++done; }));
  Loader().PushModelLoad(Base(live, 2, [&](const ModelLoadResult&) { ++done; }));
  // Destroyed after the push and before the first frame, so SendNextBase meets a queued request
  // with a dead model.
  engine::Object::DestroyImmediate(gone->sceneObject());
  Frame();
  EXPECT_EQ(Loader().QueuedBaseCount(), 0u) << "both left the queue in one frame";
  // Only the live model's callback can run. Its answer also removes its own sent entry, which
  // leaves request 1 as the single one counted below.
  ASSERT_TRUE(FramesUntil([&] { return done == 1; }));
  EXPECT_EQ(Loader().SentBaseCount(), 1u) << "the dead request stays sent until withdrawn";
  Loader().PopBaseModelLoad(1);
  EXPECT_EQ(Loader().SentBaseCount(), 0u);
}

TEST_F(MirelActorAssetAsyncLoaderTest, AWithdrawnBaseRequestsInstanceIsReleased) {
  MirelModelAssets* model = Model("m", 1);
  bool reported = false;
  Loader().PushModelLoad(Base(model, 5, [&](const ModelLoadResult&) { reported = true; }));
  Frame();  // sent
  EXPECT_EQ(Loader().SentBaseCount(), 1u);
  Loader().PopBaseModelLoad(5);
  // Gives the answer time to arrive; it then finds no sent entry.
  Frame(5);
  EXPECT_FALSE(reported);
  // The instance is created under the model's transform, so a child left here would be one that
  // was not released.
  EXPECT_EQ(model->transform()->childCount(), 0);
}

// An engine shutdown ends a run of the client and takes the loader with it
// (its quit step, then its destroy). The next run, on a reset engine as the
// client's start makes it, gets a loader of its own that loads queued base
// models nearest to the player first, as the first run's did: the first
// run's end leaves the next neither without a loader nor with the quit of
// the one before.
TEST_F(MirelActorAssetAsyncLoaderTest, EveryRunOfTheClientLoadsItsModelsNearestToThePlayerFirst) {
  for (const char* run : {"the first run", "the run after it"}) {
    SCOPED_TRACE(run);
    SpawnSelf();
    // Declared inside the loop, so the second run cannot pass on arrivals of the first.
    std::vector<std::string> arrived;
    for (int i = 0; i < 3; ++i) {
      // x is 30, 20 and 10 for m0, m1 and m2, so the expected order is again the reverse of the
      // pushes.
      MirelModelAssets* model = Model("m" + std::to_string(i), 30.0f - 10.0f * static_cast<float>(i));
      Loader().PushModelLoad(Base(model, 100 + i, [&, name = model->sceneObject()->name()](const ModelLoadResult&) {
        arrived.push_back(name);
      }));
    }
    ASSERT_TRUE(FramesUntil([&] { return arrived.size() == 3; }, 40));
    EXPECT_EQ(arrived, (std::vector<std::string>{"m2", "m1", "m0"}));
    engine::Engine::Shutdown();
    EXPECT_EQ(MirelActorAssetAsyncLoader::Instance(), nullptr) << "none while the ended run goes down";
    engine::Engine::Reset();
    MirelAddressables::Instance();
    driver.Step();  // the asset facade starts its pump
  }
}

TEST_F(MirelActorAssetAsyncLoaderTest, APartsRequestFinishesOnlyWhenEveryPartAnswered) {
  const struct {
    const char* name;
    std::vector<std::string> paths;
    bool finishes;
    int arrived;
  } cases[] = {
      {"all in", {"Parts/Weapon/sword01", "Parts/Body/armor01"}, true, 2},
      // An unknown address answers without an object: it counts as answered.
      {"one answers empty", {"Parts/Weapon/sword01", "Parts/None/nothing", "Parts/Body/armor01"}, true, 2},
  };
  // Each case gets its own id, so a leftover entry or late answer of one is not counted for the
  // next.
  std::int64_t id = 10;
  for (const auto& c : cases) {
    MirelModelAssets* model = Model(c.name, 1);
    std::vector<ModelLoadInfo> parts;
    for (std::size_t i = 0; i < c.paths.size(); ++i) parts.push_back(Part(model, c.paths[i], static_cast<int>(i), id));
    int arrived = 0;
    bool finished = false;
    // In the second case the remaining count goes 3, 2, 1, 0 while arrived stops at 2, as only
    // parts with an object reach this callback. The object is active by now because OnPartAnswer
    // activates it before calling.
    Loader().PushPartsModelLoad(parts, model, id, [&](engine::SceneObject* obj, const ModelLoadInfo&) {
      EXPECT_TRUE(obj->activeSelf());
      ++arrived;
    }, [&] { finished = true; });
    // The result is not asserted here; the check below reports a timeout together with the case
    // name.
    FramesUntil([&] { return finished; }, 20);
    EXPECT_EQ(finished, c.finishes) << c.name;
    EXPECT_EQ(arrived, c.arrived) << c.name;
    EXPECT_EQ(Loader().SentPartsCount(), 0u) << c.name;
    ++id;
  }
}

TEST_F(MirelActorAssetAsyncLoaderTest, AWithdrawnPartsRequestTakesNoPartAndNeverFinishes) {
  MirelModelAssets* model = Model("m", 1);
  bool finished = false;
  int arrived = 0;
  Loader().PushPartsModelLoad({Part(model, "Parts/Weapon/sword01", 6, 3), Part(model, "Parts/None/x", 2, 3)}, model, 3,
                              [&](engine::SceneObject*, const ModelLoadInfo&) { ++arrived; }, [&] { finished = true; });
  Frame();  // sent
  // Withdrawn between sending and answering: both answers, the one with an object and the one
  // without, end at the lookup in OnPartAnswer.
  Loader().PopPartsModelLoad(3);
  Frame(5);
  EXPECT_FALSE(finished);
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(model->transform()->childCount(), 0);
}

TEST_F(MirelActorAssetAsyncLoaderTest, TheSyncLoaderSkipsFailingPartsAndAlwaysFinishes) {
  MirelModelAssets* model = Model("m", 1);
  int arrived = 0;
  bool finished = false;
  // The failing part comes first, so an arrival count of 1 also shows that the loader goes on
  // after a failure.
  MirelActorAssetSyncLoader::PushPartsModelLoad({Part(model, "Parts/None/x", 2, 1), Part(model, "Parts/Weapon/sword01", 6, 1)},
                                                model, [&](engine::SceneObject*, const ModelLoadInfo&) { ++arrived; },
                                                [&] { finished = true; });
  EXPECT_EQ(arrived, 1);
  EXPECT_TRUE(finished);
  bool reported = false;
  ModelLoadInfo missing = Base(model, 2, [&](const ModelLoadResult&) { reported = true; });
  missing.modelTemplate = "Character/None/body";
  MirelActorAssetSyncLoader::PushModelLoad(missing);
  EXPECT_FALSE(reported) << "a failed synchronous base load reports nothing";
  // The flag is still false at this point, so only this load can turn it true.
  MirelActorAssetSyncLoader::PushModelLoad(Base(model, 3, [&](const ModelLoadResult&) { reported = true; }));
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace presentation_test
