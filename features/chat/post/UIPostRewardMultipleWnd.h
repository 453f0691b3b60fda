#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/chat/post/UIPostGetItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

// The post box's result window for several received posts: the items
// merged by item key in the order their keys first came, one line per
// entry, or one line per unit of a non-stacking item received several
// times. Results given before its list is built show once it is.
class UIPostRewardMultipleWnd : public UIWindow {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  struct AllGetPostItem {
    std::int64_t Count = 0;
    Item invenItem;  // the first copy of the key, its count the running total
  };

  static engine::SceneObject* Build(engine::Transform* parent);

  UIPostRewardMultipleWnd();
  ~UIPostRewardMultipleWnd() override;

  void SetItems(const std::vector<Item>& items);
  void Show();
  void Hide();

  const std::vector<AllGetPostItem>& Entries() const { return _entries; }
  // The entry each line shows, in line order.
  const std::vector<Item>& Lines() const { return lstGetPostItems; }
  UIPostGetItem* Line(int index) { return _uiItemScrollView ? _uiItemScrollView->Get(index) : nullptr; }
  bool IsListBuilt() const { return _uiItemScrollView != nullptr; }

  engine::Ref<engine::Text> acTitleText, AlramMessageText;
  engine::Ref<engine::Button> acCloseButton;
  engine::Ref<engine::ScrollRect> GetItemsScrollView;
  engine::Ref<engine::SceneObject> AlramMessage;
  engine::Ref<UIPostGetItem> _lineTemplate;

 protected:
  void Awake() override { Init(); }
  void Start() override;

 private:
  void Init();
  void BuildList();

  std::unique_ptr<UICommonScrollView<UIPostGetItem>> _uiItemScrollView;
  std::vector<AllGetPostItem> _entries;
  std::vector<Item> lstGetPostItems;
  int _makeCount = 0;
  bool _isInit = false;
};
