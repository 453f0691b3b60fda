#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One category slot of the pictorial book's select screen: the category's
// name, its points and a red dot; a click reports the category key.
class UIPictorialItemSlot : public engine::Behaviour {
 public:
  using Click = std::function<void(int filterKey)>;
  static constexpr int kPointItemKey = 115;
  static UIPictorialItemSlot* Build(engine::Transform* parent, const char* name, float x);

  engine::Ref<engine::SceneObject> _imageRedDot;
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::SceneObject> _ppPanel;
  engine::Ref<engine::Image> _ppIconImage;
  engine::Ref<engine::RichTextLabel> _ppTitleText;
  engine::Ref<engine::RichTextLabel> _ppAmountText;

  int FilterKey = -1;

  void SetData(int filterKey, const std::string& filterTabName, std::vector<std::string> groupTabName);
  void SetOnClickListener(Click callback) { _onClickListener = std::move(callback); }
  void SetPictorialPoint(int curPoint, int maxPoint);
  void ShowPictorialPointPanel(bool show);
  // Lights the red dot when the notice concerns one of the slot's tabs: a
  // monster notice (category 1) of an open tower for "monster", a book-skill
  // notice (3) for "pictorial_skill", a group notice (2) of a group on
  // another tab. The scan stops at the book-skill tab and, for a group
  // notice, at a group without a row.
  void SetNoti(int index, int category);
  void SetOffNoti();
  bool IsNotiOn() const;
  void OnClick();
  const std::vector<std::string>& GroupTabs() const { return _groupTabname; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetRedDot(bool on);

  Click _onClickListener;
  std::vector<std::string> _groupTabname;
  std::vector<std::int32_t> ttowerKeyArray;
  int _curPoint = 0;
  int _maxPoint = 0;
};
