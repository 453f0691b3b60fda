#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/privateland/ui/GatherObjectOrder.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RecyclingListItem;
class SceneObject;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementSaveLayout;
class ElementToggle;
}

namespace Data::PrivateLand {
class StructureCapsule;
class TargetPrivateLandCapsules;
}  // namespace Data::PrivateLand

class UICommonLoopListView;

namespace UI::PrivateLand {

class UIViewGatherObjectItem;

// The land HUD's foldable crop list: every crop of the current capsule in a
// recycling list, kept in the order the player saw it while the capsule
// stays (new crops at the end), sorted anew when the capsule changes or the
// sort button is pressed. Each time it shows it takes the HUD layout of the
// settings (its saved layouts: 0 on the right, 1 mirrored to the left). In the own land it keeps the local push that tells when the
// last crop ripens, scheduled while the list is hidden. Opened on entering
// a land, closed on leaving it. Main thread only.
class UIHUDPrivateLandGatherObjectList : public Core::UI::BaseUIView<UIHUDPrivateLandGatherObjectList> {
 public:
  static constexpr const char* kBuilder = "UIHUDPrivateLandGatherObjectList";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDPrivateLandGatherObjectList",
            .Path = "GUI/Templates/HUD/PrivateLand/UIHUDPrivateLandGatherObjectList",
            .Layer = Core::UI::Layer::Hud,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr int kPushId = 1001;
  static constexpr const char* kPushText = "housing_gather_push_alert";
  static constexpr std::int64_t kPushMarginSeconds = 60;

  void UpdateGatherObject(Data::PrivateLand::TargetPrivateLandCapsules& target);
  void Sort();
  void RefreshList();
  // Applies a saved layout; nothing without the layout element or for an
  // index it does not keep.
  void SetLayout(int index);
  // The row provider of the recycling list: the row of crop `index`.
  void RefreshGatherObjectListItem(engine::RecyclingListItem* item, int index);

  const std::vector<GatherObjectOrder::Crop>& GatherObjects() const { return _gatherObject; }
  // The rows shown, in list order.
  std::vector<engine::Ref<UIViewGatherObjectItem>> Rows() const;
  // The push delay the list keeps for when it is hidden, none without one.
  std::optional<std::int64_t> PushDelaySeconds() const { return _pushDelay; }

  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleFold;
  engine::Ref<engine::Button> _buttonSort;
  engine::Ref<UICommonLoopListView> _listViewGatherObjectList;
  // The list's click effect, moved onto the row last clicked.
  engine::Ref<engine::SceneObject> _clickEffect;
  engine::Ref<Core::UI::View::Element::ElementSaveLayout> _elementSaveLayout;

 protected:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  static GatherObjectOrder::Rules CurrentRules();
  static void SaveLayouts(UIHUDPrivateLandGatherObjectList& view);

  std::shared_ptr<Data::PrivateLand::StructureCapsule> _currentCapsule;
  std::vector<GatherObjectOrder::Crop> _gatherObject;
  engine::EventToken _token;
  std::optional<std::int64_t> _pushDelay;
};

}  // namespace UI::PrivateLand
