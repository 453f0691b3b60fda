#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/hud/field/ShowPKMessageData.h"
#include "util/MirelObjectPool.h"

class MirelActor;

// The item-count messages of a PK item steal over the actors on screen:
// "+n" for the actor that gains the items, "-n" for the one that loses
// them, each with the item's icon. Messages over one actor queue 0.3 s
// apart, show for a second and fade to 0.2. The play scene makes the layer
// from its template and runs the per-frame step. Main thread only.
class UICharacterShowPKMessage : public engine::Behaviour {
 public:
  static constexpr const char* kBuilder = "UICharacterShowPKMessage";
  static constexpr int kPoolBatch = 6;
  // At most this many messages are listed at once; a new one beyond it
  // retires the oldest.
  static constexpr std::size_t kMaxShown = 32;
  // How far above its actor's screen point a message stands.
  static constexpr float kRaise = 20.0f;

  static void BuildTemplate(engine::SceneObject& root);
  static void RegisterTemplates();

  void ShowPKMessage(MirelActor* character, int itemCount, ShowPKMessageType type, const std::string& iconName);
  void ShowPKMessage(MirelActor* actor, const std::string& message, ShowPKMessageType type,
                     const std::string& iconName);
  void UpdateShowMessage();

  const std::vector<ShowPKMessageData>& MessageList() const { return _messageDataList; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InitControl();
  UIPKAttribute* CreateMessage();
  void PushMessage(UIPKAttribute* message);
  void Place(ShowPKMessageData& data);

  bool _isInit = false;
  std::unique_ptr<engine::Template> _pkAttributeTemplate;
  std::unique_ptr<MirelObjectPool<engine::Ref<UIPKAttribute>>> _messagePool;
  std::vector<engine::Ref<engine::SceneObject>> _messageReleasePool;
  std::vector<ShowPKMessageData> _messageDataList;
};
