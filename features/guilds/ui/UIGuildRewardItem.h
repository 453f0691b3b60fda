#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/guilds/ui/GuildRwdResource.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One reward box of the guild rewards popup: the chest, the amount, the
// members it needs and the marks of a reached count; shown once its icon
// has loaded.
class UIGuildRewardItem : public engine::Behaviour {
 public:
  static UIGuildRewardItem* Build(engine::Transform* parent);

  void Set(const GuildRwdResource& info, int attandantCount);
  // Back to the pool: hidden, and an icon still on its way no longer shows it.
  void Clear();
  void SetAnchoredPosition(float x, float y);
  void SetOnClickListener(std::function<void()> callback) { _onClick = std::move(callback); }
  bool IsReached() const;

  engine::Ref<engine::Image> chestImage;
  engine::Ref<engine::SceneObject> reachedMark;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> personText;
  engine::Ref<engine::SceneObject> personReachedMark;
  engine::Ref<engine::Button> button;


 protected:
  // The icon asked for and not yet arrived is dropped with the item.
  void OnDestroy() override;

 private:
  std::function<void()> _onClick;
  bool _isInit = false;
  int _filling = 0;
};
