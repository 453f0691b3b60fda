#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One cell of a stat list: a group title, or a stat's name and value with
// an optional detail button and the separator under it.
class UIDetailStatusListItem : public engine::Behaviour {
 public:
  static constexpr engine::Color highlightTextColor{0.0f, 144.0f / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color normalTextColor{26.0f / 255.0f, 26.0f / 255.0f, 26.0f / 255.0f, 1.0f};
  static constexpr int kHighlightDesign = 2;

  // A cell under `parent` with its parts.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetGroupData(const std::string& groupName);
  void SetData(const std::string& statName, const std::string& format, double fvalue, std::function<void()> buttonAction,
               int design, bool hasButton);
  void SetData(const std::string& statName, const std::string& svalue, std::function<void()> buttonAction, int design,
               bool hasButton);
  // Nothing shown (a stat whose view is switched off).
  void Clear();
  void ShowBar();
  void HideBar();

  engine::Ref<engine::SceneObject> _statRow;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _valueText;
  engine::Ref<engine::Button> _detailButton;
  engine::Ref<engine::SceneObject> _bar;
  engine::Ref<engine::SceneObject> _groupTitle;
  engine::Ref<engine::Text> _groupTitleText;
  int TextItemID = 0;

 protected:
  void Awake() override;

 private:
  void ShowStat(std::function<void()> buttonAction, bool hasButton, const engine::Color& colour);

  std::function<void()> _buttonAction;
};
