#pragma once

// The lobby tests' fixture: an engine with the lobby built over a select
// scene with its cameras, dimension 1 selected, the actor table with rows
// 100 and 200, and recording doubles of the services the lobby reaches.
// The doubles live in the fixture's source; a test includes the headers of
// those it reads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/testing/EngineTest.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace KVNF {
class cs_login_select_pc_req;
}  // namespace KVNF

class MirelSelectCharacterScene;
class RecordingActors;
class RecordingConnector;
class RecordingInputCamera;
class RecordingPlatform;
class RecordingUIFramework;
class RecordingWorld;
class UILobbyMain;

namespace lobby_test {

class LobbyTest : public engine::testing::EngineTest {
 protected:
  LobbyTest();
  ~LobbyTest() override;
  void SetUp() override;
  void TearDown() override;

  // The preview actor of the slot list's row.
  std::int64_t ActorOfRow(int row) const;
  // Loads every preview actor.
  void LoadAll();
  // The select requests sent on the field agent.
  std::vector<const KVNF::cs_login_select_pc_req*> Selects() const;
  // The label's text, "<none>" without one.
  std::string Text(const engine::Ref<engine::Text>& t) const;
  // Whether the button exists and is active.
  bool Active(const engine::Ref<engine::Button>& b) const;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingConnector& port_;
  RecordingActors& actors_;
  RecordingPlatform& audio_;
  RecordingUIFramework& popups_;
  RecordingWorld& day_;
  RecordingInputCamera& input_;
  MirelSelectCharacterScene* select_ = nullptr;
  UILobbyMain* lobby_ = nullptr;
  std::vector<std::string> panelCalls_;
};

}  // namespace lobby_test
