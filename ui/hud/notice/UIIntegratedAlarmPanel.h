#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RecyclingListItem;
class RecyclingListView;
class SceneObject;
class ScrollRect;
}  // namespace engine

class MirelIntegratedAlarmItem;

// The action center's list: one recycled row per listed entry. A release
// of the pointer outside the panel after a press that also began outside
// closes it.
class UIIntegratedAlarmPanel : public Core::UI::BaseUIView<UIIntegratedAlarmPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIIntegratedAlarmPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIIntegratedAlarmPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud,
            .OpenMode = Core::UI::OpenMode::Single, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Refresh(const std::vector<MirelIntegratedAlarmItem*>& listAlarmItem);
  const std::vector<MirelIntegratedAlarmItem*>& Items() const { return _listItem; }

  engine::Ref<engine::ScrollRect> _alarmScrollRect;
  engine::Ref<engine::SceneObject> _alarmScrollRectItem;

  void OnOpen() override;

 protected:
  void Update() override;

 private:
  void InitList();
  void MakeRow(engine::RecyclingListItem* cell, int index);
  bool IsPointerInside() const;

  engine::Ref<engine::RecyclingListView> _alarmListView;
  std::vector<MirelIntegratedAlarmItem*> _listItem;
  bool _isInit = false;
  bool _isTouchIn = false;
};
