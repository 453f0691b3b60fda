#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace KVNF {
class InstanceDungeonInfo;
}  // namespace KVNF
namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
}  // namespace engine

// A popup with the selected dungeon's name, story and panorama picture. A
// press outside its frame, or the close button, hides it, which releases
// it.
class UIDungeonStoryPopup : public KVUI::UITemplateBehaviour<UIDungeonStoryPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantDungeon/UIDungeonStoryPopup";
  static constexpr const char* kBuilder = "UIDungeonStoryPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _popup;
  engine::Ref<engine::RichTextLabel> _dungeonName, dungeonDesc;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Image> _thumbnail;

  void Show(const KVNF::InstanceDungeonInfo& info);
  void SetDungeonPanorama(int dungeonID);
  void Hide() override;
  bool IsShow() const override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ReleaseThumbnail();
};
