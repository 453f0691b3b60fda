#pragma once

#include <string>
#include <vector>

#include "core/create/testing/CreatePanelTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorld.h"

class MirelSelectCharacterScene;
class UIModelController_New;
namespace engine {
class Button;
class SceneObject;
class TextBase;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

namespace create_test {

// The panel with its editor content: the select scene's cameras, the toggle
// groups, race items, side panels, buttons and the cut-scene.
class CreatePanelFlowTest : public CreatePanelTest {
 protected:
  CreatePanelFlowTest();
  ~CreatePanelFlowTest() override;
  void SetUp() override;
  void TearDown() override;
  engine::SceneObject* Child(engine::SceneObject* parent, const char* name);
  engine::ToggleGroup* Group(engine::SceneObject* root, const char* name, int toggles,
                             std::vector<engine::Toggle*>& out);
  engine::Transform* At(engine::SceneObject* root, const char* name, float x);
  void AddContent(engine::SceneObject* root) override;
  // Opens the panel and lets both previews load and the cut-scene start.
  void Open(int slot);
  // The time points the cut-scene player was sent to, in order.
  std::vector<std::string> Jumps() const;
  bool VirtualCameraView1() const;

  RecordingInputCamera input_;
  // One player of input and cut scenes.
  RecordingInputCamera& player_ = input_;
  RecordingWorld day_;
  MirelSelectCharacterScene* scene_ = nullptr;
  std::vector<engine::Toggle*> weapons_, presets_, tabs_;
  engine::Button *skip_ = nullptr, *revert_ = nullptr;
  engine::TextBase* desc_ = nullptr;
  engine::Transform* left_ = nullptr;
  engine::SceneObject* cutScene_ = nullptr;
  UIModelController_New* controller_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

}  // namespace create_test
