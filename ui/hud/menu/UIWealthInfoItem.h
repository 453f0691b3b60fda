#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListItem.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace UI::HUD::WealthInfo {

// One resource of the HUD's resource bar (and a row of its list popup):
// icon, name and the live amount of an item key. Subscribed to the
// amount while it shows an item and is enabled. Icons load once per item
// key for every item (a shared cache the play scene empties).
class UIWealthInfoItem : public engine::RecyclingListItem {
 public:
  // A new item's parts under `parent`; inactive when `active` is false.
  static UIWealthInfoItem* Build(engine::Transform* parent, bool active);

  virtual void SetData(int itemKey);
  virtual void Clear();
  virtual void InitControl();
  virtual void SetSubscribeItem(int itemKey);
  virtual void SetUnsubscribeItem(int itemKey);
  virtual void OnChangeItemCount(std::int64_t count);

  // Releases every cached icon and empties the cache.
  static void ClearSpriteCache();
  static std::size_t CachedSpriteCount() { return _imageCacheDic.size(); }

  int CurItemKey() const { return _curItemKey; }
  bool IsSubscribe() const { return _isSubscribe; }
  void OnClickTooltip();

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Button> _tooltipButton;

 protected:
  // The parts of the item (the sleep-mode item adds its own after them).
  static void AddParts(UIWealthInfoItem& item, engine::Transform* root);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LoadSprite(int itemKey, const std::string& iconPath);

  int _curItemKey = 0;

 private:
  bool _isSubscribe = false;
  bool _isInit = false;
  engine::EventToken _countToken;
  static inline std::map<int, engine::Ref<engine::Sprite>> _imageCacheDic;
};

}  // namespace UI::HUD::WealthInfo
