#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/store/NullableString.h"
#include "engine/core/Ref.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

class UIDetailStatusListItem;

namespace engine {
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

class UIViewAbilityItem;

// The ability tab of the private land window, drawn from one answer to
// the ability request: the character stats the placed furniture gives,
// each against its limit, and the placed objects that give stats (those
// with a stat first, then by how many are placed). Main thread only.
class UIViewAbility : public UIWindow {
 public:
  static UIViewAbility* Build(engine::Transform* parent);
  void Set(const KVNF::sc_housing_info_res& info);
  // Objects with at least one property first, then by use count, most first.
  static void SortPlacementObjects(std::vector<KVNF::Housing_info_items_stat>& stats);
  // The value text of a total-ability line.
  static std::string TotalValueText(const KVNF::TextItem& stat, const NullableString& pattern);

  const std::vector<KVNF::TextItem>& Stats() const { return _stats; }
  const std::vector<KVNF::Housing_info_items_stat>& PlacementObjects() const { return _objects; }
  UIViewAbilityItem* ObjectRow(int index);
  UIDetailStatusListItem* StatRow(int index);

  engine::Ref<engine::RichTextLabel> _description;
  engine::Ref<engine::ScrollRect> _statScroll, _objectScroll;
  engine::Ref<engine::SceneObject> _statTemplate, _objectTemplate;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MakeLists();
  void UpdateStat(int index, UIDetailStatusListItem* row);
  void UpdateObject(int index, UIViewAbilityItem* row);

  std::vector<KVNF::TextItem> _stats;
  std::vector<KVNF::Housing_info_items_stat> _objects;
  std::unique_ptr<UICommonScrollView<UIDetailStatusListItem>> _statList;
  std::unique_ptr<UICommonScrollView<UIViewAbilityItem>> _objectList;
  bool _destroyed = false;
};

}  // namespace UI::PrivateLand
