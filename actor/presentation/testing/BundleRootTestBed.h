#pragma once

// The presentation's tests on real bundles: the actor test field with an
// install folder of its own per test, a chosen part of the sample world's
// pack description packed into it, the bed's templates registered, the
// launcher mode on and the asset facade started. Each bed names the
// bundles it packs and registers its templates. Bodies in
// BundleRootTestBed.cpp.

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "actor/testing/ActorTestFixture.h"

namespace presentation_test {

class BundleRootTestBed : public actortest::ActorTest {
 protected:
  BundleRootTestBed();
  ~BundleRootTestBed() override;

  void SetUp() override;

  void TearDown() override;

  // The bundles to pack, chosen from the sample's "bundles" list.
  virtual nlohmann::json BundlesToPack(const nlohmann::json& sampleBundles) const = 0;
  // The template builders the bed's tests load through.
  virtual void RegisterTemplates() = 0;
  // The bed's own clearing, before the actor field goes.
  virtual void ClearBed() {}

  // The sample bundle of that name (null when the sample has none).
  static nlohmann::json SampleBundle(const nlohmann::json& sampleBundles, const std::string& name);

 private:
  void PackSample();

  std::filesystem::path root_;
};

}  // namespace presentation_test
