#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/housing_exchange.pb.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One row of the private shops' channel window: the channel's number (its
// place in the list), how many shops it holds, the mark of the player's own
// channel and the move button (not pressable on the own channel); a row
// without a channel shows its placeholder.
class UIChannelListItem : public engine::Behaviour {
 public:
  using ChangeEvent = std::function<void(const KVNF::ChannelMove_Info&)>;
  static engine::SceneObject* Build(engine::Transform* parent);

  // No channel: an empty row.
  void SetData(int index, const std::optional<KVNF::ChannelMove_Info>& data);
  void OnClickMove();
  const std::optional<KVNF::ChannelMove_Info>& ChannelInfo() const { return _channelInfo; }

  engine::Ref<engine::Text> _channelText;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::SceneObject> _currentChannelMark;
  engine::Ref<engine::Button> _moveButton;
  engine::Ref<engine::SceneObject> _emptyRow;
  ChangeEvent OnChangeChannel;

 private:
  void InitControl();

  bool _isInit = false;
  std::optional<KVNF::ChannelMove_Info> _channelInfo;
};
