/*
 * Declares a clickable skill tile whose parts are public references filled by the builder. The
 * owner calls Set and SetOnClickListener in either order, as neither touches what the other
 * stores.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UITemplateBehaviour.h"

// A skill's portrait, attribute and selection mark, clickable.
class UISkillThumbnail : public KVUI::UITemplateBehaviour<UISkillThumbnail> {
 public:
  enum class ShowType : std::int32_t { Default = 0, Monster = 1 };
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Common/UISkillThumbnail");
  }
  // The template builder: the portrait with its attribute corner, the
  // selection frame and the button over them.
  static constexpr const char* kBuilder = "UISkillThumbnail";
  static void BuildTemplate(engine::SceneObject& root);

  // Chooses the icon path: Monster takes the monster skill path, Default the ordinary one. It is
  // read inside Set, so a change shows at the next Set.
  ShowType _showType = ShowType::Monster;
  engine::Ref<engine::Image> ImagePortrait;
  engine::Ref<engine::Image> ImageAttribute;
  engine::Ref<engine::Image> ImageSelected;
  engine::Ref<engine::Button> Button;

  void Set(std::int32_t skillKey);
  void SetSelected(bool selected);
  // Replaces the previous listener; with an empty function, clicks do nothing.
  void SetOnClickListener(std::function<void()> listener) { _onClickListener = std::move(listener); }
  // None until SetUp has run, through Awake or the first Set.
  engine::RectTransform* GetRectFrame() const { return _rectFrame.Get(); }
  void OnClickButton();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetUp();

  std::function<void()> _onClickListener;
  engine::Ref<engine::RectTransform> _rectFrame;
  // Never cleared once set, so a Button assigned afterwards gets no click handler.
  bool _isInit = false;
};
