#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/guilds/ui/GuildAttendanceRewardInfo.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

// One reward icon of the attendance rewards popup with its count; shown
// once its icon has loaded, a touch tells the popup.
class UIGuildAttendanceRewardItem : public engine::Behaviour {
 public:
  static UIGuildAttendanceRewardItem* Build(engine::Transform* parent);

  void Set(const GuildAttendanceRewardInfo& info, int attandantCount = 0);
  // Back to the pool: hidden, and an icon still on its way no longer shows it.
  void Clear();
  void SetOnClickListener(std::function<void()> callback) { _onClickListener = std::move(callback); }
  const GuildAttendanceRewardInfo& Info() const { return _info; }

  engine::Ref<engine::Image> _imageRewardIcon;
  engine::Ref<engine::Text> _richTextLabelRewardCount;
  engine::Ref<engine::Button> _buttonInfo;


 protected:
  // The icon asked for and not yet arrived is dropped with the item.
  void OnDestroy() override;

 private:
  void InitOnce();

  GuildAttendanceRewardInfo _info;
  std::function<void()> _onClickListener;
  bool _isInit = false;
  // Counts the fillings: only the icon asked by the last one is shown.
  int _setting = 0;
};
