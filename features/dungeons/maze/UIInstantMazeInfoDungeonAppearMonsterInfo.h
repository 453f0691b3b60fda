#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/UICommonScrollView.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf
namespace engine {
class RectTransform;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// The maze floor's appearing monsters: one servant-style portrait per
// monster (its actor row, with attribute and outline), highest grade
// first. No list keeps the monsters shown before.
class UIInstantMazeInfoDungeonAppearMonsterInfo : public engine::Behaviour {
 public:
  static UIInstantMazeInfoDungeonAppearMonsterInfo* Build(engine::Transform* parent, engine::Vector2 position);

  engine::Ref<engine::RichTextLabel> _titleLabel;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _servantItemTemplate;

  UIInstantMazeInfoDungeonAppearMonsterInfo();
  ~UIInstantMazeInfoDungeonAppearMonsterInfo() override;

  void SetData(const google::protobuf::RepeatedPtrField<KVNF::NPCStat>* list);
  const std::vector<KVNF::NPCStat>& AppearMonsterList() const { return _appearMonsterList; }
  engine::RectTransform* Cell(int index);

 protected:
  void Awake() override;

 private:
  void Init();
  void OnUpdateItem(int index, engine::RectTransform* cell);

  bool _isInit = false;
  std::unique_ptr<UICommonScrollView<engine::RectTransform>> _uiAppearMonsterScrollView;
  std::vector<KVNF::NPCStat> _appearMonsterList;
};
