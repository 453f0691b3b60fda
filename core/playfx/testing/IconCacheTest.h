#pragma once

// Shared set-up of the icon cache's tests: the cache emptied before and
// after each test, and a recording asset loader whose loads the test
// completes.

#include <string>

#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"

namespace engine {
class Sprite;
}

namespace playfx_test {

class IconCacheTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The address a getter's sprite was loaded from; "none" for none.
  static std::string Name(const engine::Sprite* s);

  RecordingAssets loader;
  ScopedFace<AssetsFace> loaderFace{&loader};
};

}  // namespace playfx_test
