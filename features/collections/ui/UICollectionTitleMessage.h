#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"

class CollectionInfo;
namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The short message over everything when a registration completes a
// collection: a heading, the collection's title and the stat it grants
// with its value, with the completion sound. It waits its turn in the
// presentation queue (key 8, after deaths, floor changes and the like),
// and closes by itself after its time. Only one exists; a second start
// while it shows refills it and starts its time again.
class UICollectionTitleMessage : public KVUI::UITemplateBehaviour<UICollectionTitleMessage> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Collection/UICollectionTitleMessage";
  static constexpr const char* kBuilder = "UICollectionTitleMessage";
  // EventSquanceType.SEQ_KEY_COLLECTION_COMPLETE.
  static constexpr int kSequenceKey = 8;
  static constexpr float kShowSeconds = 1.5f;
  static constexpr const char* kSound = "event:/se2d/ui/ui_collect_complete";

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _textHeading, _textTitle, _textStat;

  // Queues the message of a completed collection.
  static void ShowCompleteCollection(CollectionInfo& collection);
  void SetData(float seconds, const std::string& heading, const std::string& title, const std::string& stat);
  void OnFinish();
  float CurTime() const { return _curTime; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _curTime = 0.0f;
  float _maxTime = 4.0f;
  bool _shown = false;
};
