#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/chat/emoticon/UIEmoticonItemContext.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Toggle;
class Transform;
}  // namespace engine
class MirelActor;

// One emotion item: a cell of the emoticon picker, where a tap sends the
// emotion, or the emoticon shown above a character's head, which follows
// that actor's head on the screen and plays the row's effect on it.
class UIEmoticonItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find an emoticon by (its list position as INDEX).
  static constexpr const char* kTutorialTag = "d_emoticon_item";
  static constexpr float kTapInterval = 0.3f;
  static constexpr float kHeadRise = 50.0f;
  static constexpr float kEffectSeconds = 5.0f;
  static constexpr const char* kFailMessage = "systemMsg_emotion_Fail";

  engine::Ref<engine::Button> actionBtn;
  engine::Ref<engine::Image> thumbIconImg;
  engine::Ref<engine::SceneObject> backImage;
  engine::Ref<engine::Toggle> bookmarkToggle;
  std::int64_t onwer_id = 0;

  // The clock time of the last motion sent from any item; negative: none.
  static float onClickTick;

  // An item's children (button, back image, thumbnail, bookmark toggle) under `root`.
  static UIEmoticonItem* BuildTemplate(engine::SceneObject& root);

  engine::Button* ActionButton() const;
  void SetData(int index, const UIEmoticonItemContext& context, bool scrollItem, bool editBookmark);
  const UIEmoticonItemContext& Context() const { return _context; }
  int Index() const { return _index; }
  bool IsScrollItem() const { return _scrollItem; }
  // The item's position index for an "INDEX" request, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;
  void PlayEffect(MirelActor* actor, const std::string& socketName, const std::string& effRes);
  void Init() {}
  void Reset();
  void OnClickEmoticonItem();
  void OnBookmarkToggle(bool on);
  engine::Sprite* Thumbnail() const { return _thumbnail; }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void WireControls();
  void LoadThumbnail(const std::string& iconImage);
  void ReleaseThumbnail();
  bool SendMotionGate();

  UIEmoticonItemContext _context;
  int _index = 0;
  bool _scrollItem = true;
  int _loadGeneration = 0;
  bool _isWired = false;
  engine::Sprite* _thumbnail = nullptr;
};
