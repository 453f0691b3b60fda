// Culling of 1,000 spheres in one frame: a culling group's evaluation
// (frustum planes, visibility, distance bands, change reports) against a bare
// loop doing the same plane, distance and band work on plain arrays.
#include <array>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/culling/CullingGroup.h"

namespace {

constexpr int kSpheres = 1000;

// The world both benchmarks share. The fixed seed gives them the same spheres: radius 2, on the
// plane y = 0, with x and z from -80 to 80. The engine is reset before the camera is created, and
// again at the end; the camera pointer is not deleted here.
struct Scene {
  Scene() {
    engine::Engine::Reset(std::make_shared<engine::ManualClock>());
    camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(55);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> spread(-80.0f, 80.0f);
    spheres.resize(kSpheres);
    for (engine::BoundingSphere& s : spheres) s = {{spread(rng), 0.0f, spread(rng)}, 2.0f};
  }
  ~Scene() { engine::Engine::Reset(); }

  // Turns the camera a little each frame so that some states change.
  void Turn(int frame) {
    // One degree per frame about the vertical axis, so frame 361 is back at 1 degree. The wrap
    // keeps the angle small and exact as a float however long the run.
    camera->transform()->SetRotation(engine::Quaternion::Euler(0, static_cast<float>(frame % 360), 0));
  }

  engine::Camera* camera = nullptr;
  std::vector<engine::BoundingSphere> spheres;
};

void BM_CullingGroup1000Spheres(benchmark::State& state) {
  Scene scene;
  // Declared after the scene, so it is destroyed first, while the camera and the sphere array it
  // was given still exist.
  engine::CullingGroup group;
  group.SetTargetCamera(scene.camera);
  group.SetDistanceReferencePoint(scene.camera->transform());
  // Passes a raw pointer into the scene's vector, which therefore must not be resized while the
  // group is in use.
  group.SetBoundingSpheres(scene.spheres.data(), kSpheres);
  group.SetBoundingSphereCount(kSpheres);
  group.SetBoundingDistances({37, 50});
  int changes = 0;
  // The handler only counts, which keeps the cost of reporting a change in the measurement with
  // little work of its own.
  group.SetStateChangedHandler([&](const engine::CullingGroupEvent&) { ++changes; });
  int frame = 0;
  for (auto _ : state) {
    scene.Turn(frame++);
    group.Evaluate();
  }
  benchmark::DoNotOptimize(changes);
  state.SetItemsProcessed(state.iterations() * kSpheres);
}
BENCHMARK(BM_CullingGroup1000Spheres);

// The anchor: the same planes, sphere tests, bands and change count, inline.
void BM_BareCullingLoop1000Spheres(benchmark::State& state) {
  Scene scene;
  // The last state of each sphere, kept across iterations. All start hidden and in band 0, so the
  // first frame counts each sphere that is visible or at least 37 away.
  std::vector<bool> visible(kSpheres, false);
  std::vector<int> bands(kSpheres, 0);
  // Boundaries are squared (1,369 and 2,500) to compare with squared distances and avoid a square
  // root per sphere.
  const std::array<float, 2> sqrBoundaries{37 * 37, 50 * 50};
  int changes = 0;
  int frame = 0;
  for (auto _ : state) {
    scene.Turn(frame++);
    engine::GeometryUtility::FrustumPlanes planes;
    engine::GeometryUtility::CalculateFrustumPlanes(*scene.camera, planes);
    // The camera turns but doesn't move, so the bands settle in the first frame and later changes
    // come from visibility alone.
    const engine::Vector3 reference = scene.camera->transform()->position();
    for (int i = 0; i < kSpheres; ++i) {
      const engine::BoundingSphere& s = scene.spheres[static_cast<std::size_t>(i)];
      const bool v = engine::GeometryUtility::TestPlanesSphere(planes, s.position, s.radius);
      const float d2 = (s.position - reference).SqrMagnitude();
      // The band is the number of boundaries reached, measured to the sphere's centre. At distance
      // 40, 1,600 passes 1,369 but not 2,500, giving band 1; exactly 50 gives band 2.
      int band = 0;
      for (float b : sqrBoundaries)
        if (d2 >= b) ++band;
      // A sphere whose visibility and band both change in one frame counts as one change.
      if (v != visible[static_cast<std::size_t>(i)] || band != bands[static_cast<std::size_t>(i)]) {
        visible[static_cast<std::size_t>(i)] = v;
        bands[static_cast<std::size_t>(i)] = band;
        ++changes;
      }
    }
  }
  benchmark::DoNotOptimize(changes);
  state.SetItemsProcessed(state.iterations() * kSpheres);
}
BENCHMARK(BM_BareCullingLoop1000Spheres);

}  // namespace
