#include <gtest/gtest.h>

#include <optional>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "util/CustomTimer.h"
#include "util/MirelBeizier.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingClientCore.h"
#include "util/MirelLocation.h"
#include "util/MirelOBB.h"
#include "util/MirelTimeStamp.h"

namespace {

using engine::Vector3;

// The request starts at 10000 ms and the answer S arrives at 10200 ms. Half of the 200 ms round
// trip is taken off, so S is matched with local time 10100.
TEST(MirelTimeStamp, OriginSubtractsHalfTheRoundTrip) {
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace(&core);
  // The stamps are static, so values left by another test would shift the results below.
  MirelTimeStamp::originServerTimeStamp = MirelTimeStamp::originTimeStamp = MirelTimeStamp::originStartTimeStamp = 0;
  EXPECT_EQ(MirelTimeStamp::TimeMiliSecondGap(300), -300);  // nothing recorded: now - stamp
  core.realtime = 10.0f;
  EXPECT_EQ(MirelTimeStamp::GetInitTimeStamp(), 10000);
  core.realtime = 10.2f;
  const std::int64_t S = 5'000'000'000LL;
  MirelTimeStamp::SetOriginTimeStamp(S);
  EXPECT_EQ(MirelTimeStamp::originTimeStamp, 10100);
  EXPECT_EQ(MirelTimeStamp::TimeMiliSecondGap(S), 100);
  core.realtime = 11.3f;
  // 11300 ms now less the origin of 10100 ms gives 1200 ms since S.
  EXPECT_EQ(MirelTimeStamp::TimeMiliSecondGap(S), 1200);
}

// A count of 0 is raised to 1.
TEST(CustomTimer, CountsAtLeastOneTestAndLogsOnce) {
  std::vector<std::string> logs;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view, std::string_view t) { logs.emplace_back(t); });
  {
    CustomTimer a("x", 0);
    EXPECT_EQ(a.NumTests(), 1);
    CustomTimer b("y", 1000);
    EXPECT_EQ(b.NumTests(), 1000);
    // The explicit Dispose logs y first. Its destructor must not log again, so together with x at
    // the end of the scope exactly two lines are expected.
    b.Dispose();
  }
  // The sink captures the local vector by reference and must be removed before that goes away.
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(logs.size(), 2u);
  // A result of 0 from rfind at position 0 means that the line starts with this text.
  EXPECT_EQ(logs[0].rfind("y finished: 0.00ms total, 0.000000ms per test for 1000 tests", 0), 0u) << logs[0];
}

TEST(MirelBeizier, ClampsExceptTheQuadraticDerivative) {
  Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(2, 0, 0), p3(3, 1, 0);
  EXPECT_EQ(MirelBeizier::GetPoint(p0, p1, p2, 1.5f), p2);
  // With t left at 1.5 the weights are 2 * (1 - 1.5) = -1 and 2 * 1.5 = 3.
  EXPECT_EQ(MirelBeizier::GetFirstDerivative(p0, p1, p2, 1.5f), 2.0f * -0.5f * (p1 - p0) + 3.0f * (p2 - p1));
  EXPECT_EQ(MirelBeizier::GetPoint(p0, p1, p2, p3, -1), p0);
  // Here t = 2 is clamped to 1, which leaves only the last segment's term.
  EXPECT_EQ(MirelBeizier::GetFirstDerivative(p0, p1, p2, p3, 2), 3.0f * (p3 - p2));
}

TEST(MirelOBB, SizeLimitsAndTransformBox) {
  MirelOBB box(Vector3(1, 2, 3), Vector3(2, 0.2f, 4), Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(1, 0, 0));
  EXPECT_NEAR(box.len, std::sqrt(4 + 0.04f + 16), 1e-5);
  // The minimum lies above the maximum here, and the maximum wins on all three axes.
  box.SetSizeMinMax(1, 0.5f);
  EXPECT_EQ(box.size, Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_NEAR(box.len, std::sqrt(0.75f), 1e-6);
  // The bounds are half the size and do not include the centre (1, 2, 3).
  EXPECT_EQ(box.aabbMax, Vector3(0.25f, 0.25f, 0.25f));
  // Scaling by 2 doubles the size from 0.5 to 1, and the quarter turn about y takes forward from
  // +z to +x.
  MirelOBB turned = box.GetTransformOBB(2, engine::Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(turned.forward.x, 1, 1e-5);
  EXPECT_EQ(turned.size, Vector3(1, 1, 1));
  MirelOBB zeroAxis(Vector3(), Vector3(1, 1, 1), Vector3(), Vector3(0, 1, 0), Vector3(1, 0, 0));
  // An axis of length zero stays zero instead of turning into NaN.
  EXPECT_EQ(zeroAxis.GetTransformOBB(1, engine::Quaternion::Identity()).forward, Vector3());

  // The scene object below gets a fresh engine with a manual clock; the reset at the end drops
  // both.
  engine::Engine::Reset(std::make_shared<engine::ManualClock>());
  auto* obj = engine::SceneObject::Create("box");
  obj->transform()->SetPosition({5, 0, 0});
  obj->transform()->SetEulerAngles({0, 90, 0});
  MirelOBB fromTransform(*obj->transform(), Vector3(1, 2, 3));
  EXPECT_EQ(fromTransform.center, Vector3(5, 0, 0));
  EXPECT_NEAR(fromTransform.forward.x, 1, 1e-5);
  engine::Engine::Reset();
}

TEST(MirelLocation, ConvertsThroughTheCapsuleManager) {
  RecordingWorld capsules;
  capsules.capsuleManager = true;
  capsules.currentLoadCapsule = "current";
  capsules.capsuleOffsets["current"] = Vector3(100, 0, 0);
  // Held in an optional so that this registration can be ended in mid-test, before the second
  // world is registered.
  std::optional<ScopedFace<WorldFace>> provided;
  provided.emplace(&capsules);
  Vector3 v(1, 2, 3);
  // An empty name selects the current capsule, whose offset is added on the way to the client: 1 +
  // 100 = 101.
  EXPECT_EQ(MirelLocation::Get(v, MirelLocation::CoordType::Server, "").clientCoord, Vector3(101, 2, 3));
  // A capsule without a known offset gives a zero result for the converted side.
  EXPECT_EQ(MirelLocation::Get(v, MirelLocation::CoordType::Server, "other").clientCoord, Vector3());
  EXPECT_EQ(MirelLocation::Get(v, MirelLocation::CoordType::Client, "other").serverCoord, v);
  MirelLocation kept = MirelLocation::Get(v, MirelLocation::CoordType::Client, "");
  // The way back subtracts the offset: 1 - 100 = -99.
  EXPECT_EQ(kept.serverCoord, Vector3(-99, 2, 3));
  // Without a capsule name the call changes nothing, so the earlier coordinates remain.
  kept.SetCoord(Vector3(9, 9, 9), MirelLocation::CoordType::Client, std::nullopt);
  EXPECT_EQ(kept.clientCoord, v);
  capsules.capsuleManager = false;  // the app is closing
  MirelLocation closing = MirelLocation::Get(v, MirelLocation::CoordType::Server, "");
  EXPECT_EQ(closing.serverCoord, v);
  EXPECT_EQ(closing.clientCoord, v);
  provided.reset();
  RecordingWorld noCapsules;  // no capsule manager at all
  ScopedFace<WorldFace> without{&noCapsules};
  EXPECT_EQ(MirelLocation::Get(v, MirelLocation::CoordType::Server, "").clientCoord, v);
  struct Position {
    float x() const { return 1; }
    float y() const { return 2; }
    float z() const { return 3; }
  } record;
  // Any record with x(), y() and z() is accepted; a null record sets zero.
  kept.SetCoord(&record, MirelLocation::CoordType::Server, std::string_view("any"));
  EXPECT_EQ(kept.serverCoord, v);
  kept.SetCoord(static_cast<const Position*>(nullptr), MirelLocation::CoordType::Server, std::string_view("any"));
  EXPECT_EQ(kept.serverCoord, Vector3());
  kept.SetZero();
  EXPECT_EQ(kept.clientCoord, MirelLocation::zero().clientCoord);
}

}  // namespace
