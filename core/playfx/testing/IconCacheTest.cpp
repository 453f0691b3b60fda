/*
 * Empties the icon cache inside the engine fixture's lifetime, after its set-up and before its
 * tear-down, so no sprite carries over between tests.
 */
#include "core/playfx/testing/IconCacheTest.h"

#include "core/playfx/MirelIconCache.h"
#include "engine/assets/Sprite.h"

namespace playfx_test {

void IconCacheTest::SetUp() {
  EngineTest::SetUp();
  MirelIconCache::ResetForTests();
}

void IconCacheTest::TearDown() {
  MirelIconCache::ResetForTests();
  EngineTest::TearDown();
}

std::string IconCacheTest::Name(const engine::Sprite* s) { return s ? s->name() : "none"; }

}  // namespace playfx_test
