#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class UIDialogBoxSmall;

namespace engine {
class SceneObject;
}

// The view that hosts the small dialog boxes: one box per box type, made
// on first use and reused, showing the NPC scene lines of a quest and
// state. A type outside the box kinds (it may come from the server) is
// refused and logged. Main thread only.
class UIScenarioSimpleDialog : public Core::UI::BaseUIView<UIScenarioSimpleDialog> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIScenarioSimpleDialog";
  static constexpr const char* kBuilder = "UIScenarioSimpleDialog";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIScenarioSimpleDialog", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents,
            .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // DialogBoxSmallType.
  enum DialogBoxSmallType : int { MiddleCenterBottom = 0, MiddleBottom = 1, LeftTop = 2, RightTop = 3, Count = 4 };

  void Set(bool isShow, const std::string& sceneDataKey, const std::string& questStat, int typeInt, int show_time_ms);
  void GetDialogBoxLoadAsync(int type, const std::function<void(UIDialogBoxSmall*)>& onFinishedLoad);
  void HideCachedDialogBox();
  // Closes every open view of this type at once.
  static void Hide();

  UIDialogBoxSmall* CachedBox(int type) const;

 protected:
  void OnDestroy() override;

 private:
  std::map<int, engine::Ref<UIDialogBoxSmall>> _cachedDialogBoxDic;
  std::string _sceneDataKey;
};
