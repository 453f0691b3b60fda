#pragma once

// The core services' tests' fixture: an engine with the core's services
// provided as the client core, the scene loader on a recording back end,
// the helpers and player reset, and recording doubles of the services the
// core reaches. The doubles live in the fixture's source; a test includes
// the headers of those it reads.

#include <memory>

#include "engine/testing/EngineTest.h"

class MirelMainScene;
class RecordingConnector;
class RecordingSceneBackend;

namespace core_test {

class CoreSessionServicesTest : public engine::testing::EngineTest {
 protected:
  CoreSessionServicesTest();
  ~CoreSessionServicesTest() override;
  void SetUp() override;
  void TearDown() override;
  // A main scene on a new scene object.
  MirelMainScene* AddMainScene();

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingConnector& port_;
  RecordingSceneBackend& backend_;
};

}  // namespace core_test
