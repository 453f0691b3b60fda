#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "net/connector/records/shared_items.pb.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One line of the post box's notice list: the notice's title, its time
// left (set once), a red dot while unread and the selected look.
class UIPostBoxNoticeItem : public engine::Behaviour {
 public:
  using ClickListener = std::function<void(int index, const KVNF::CharacterPostItem& post)>;

  static engine::SceneObject* Build(engine::Transform* parent);
  // The remaining-time text of a notice line and whether it has expired.
  static std::string DurationText(std::int64_t seconds, bool* expired);

  void SetData(const KVNF::CharacterPostItem& post, std::int64_t remainSeconds, int index);
  void SetNoticeTitle(const std::string& title);
  void SetRedDot(bool show);
  void SetSelected(bool selected);
  void SetOnClickListener(ClickListener listener) { _onClickListener = std::move(listener); }
  int Index() const { return _index; }
  bool IsSelected() const;

  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::SceneObject> _activePanel, _inactivePanel, _noticeRedDotImage;
  engine::Ref<engine::Text> _noticeTitleText, _remainTimeText;
  engine::Color _remainTimeColor[2] = {engine::Color(1, 1, 1, 1), engine::Color(241 / 255.0f, 84 / 255.0f, 63 / 255.0f, 1)};

 protected:
  void Awake() override;

 private:
  ClickListener _onClickListener;
  int _index = -1;
  KVNF::CharacterPostItem _postItemInfo;
};
