#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameDimensionData;
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One row of the dimension change window: the dimension's name, the mark of
// the player's current dimension and the change button; an empty row shows
// its dummy.
class UIChannelDimensionListItem : public engine::Behaviour {
 public:
  using ChangeEvent = std::function<void(const std::shared_ptr<const GameDimensionData>&)>;

  // A row under `parent`, with the widgets the row looks up.
  static engine::SceneObject* Build(engine::Transform* parent);

  void InitControl();
  // `data` null: an empty row.
  void SetData(int index, std::shared_ptr<const GameDimensionData> data);
  void OnClickChangeChannel();
  const std::shared_ptr<const GameDimensionData>& ChannelInfo() const { return _channelInfo; }

  engine::Ref<engine::Text> _channelText;
  engine::Ref<engine::Text> _channelCountText;
  engine::Ref<engine::SceneObject> _currentChannelIconImage;
  engine::Ref<engine::Button> _changeChannelButton;
  engine::Ref<engine::SceneObject> _noChannelDummy;
  ChangeEvent OnChangeChannel;

 private:
  bool _bInit = false;
  std::shared_ptr<const GameDimensionData> _channelInfo;
};
