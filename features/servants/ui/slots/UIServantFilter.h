#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/servants/ui/slots/UIViewFilterGroup.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The servant filter window: a group of icon toggles per filter type
// (element, rarity, fight type, range) and the test that lists use to keep
// a servant. A type with nothing chosen lets every servant pass. Closing it
// by its own button clears the choice first.
class UIServantFilter : public Core::UI::BaseUIView<UIServantFilter> {
 public:
  static constexpr const char* kBuilder = "UIServantFilter";
  static constexpr const char* Attribute = "attribute";
  static constexpr const char* Rank = "rank";
  static constexpr const char* FightType = "fight_type";
  static constexpr const char* DistanceType = "distance_type";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Servant/UIServantFilter",
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  using Table = std::vector<std::pair<std::string, UI::Servant::UIViewFilterGroup::Filters>>;
  // The filter types in their order, each with its title key and values.
  static const Table& _filterTable();
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::Button> _closeButton;
  std::vector<std::string> _ignoreViewTypes;

  // Fires whenever the choice changes (closing by the window's own button
  // clears it); the lists it filters observe it.
  engine::Event<> Changed;
  UIServantFilter* SetViewCloseButton(bool show);
  void SetIgnoreFilterGroup(std::vector<std::string> types);
  void Refresh();
  bool Contains(const std::string& type, const std::string& value);
  bool Contains(const std::vector<std::pair<std::string, std::string>>& pairs);
  const std::vector<std::string>& GetSelectFilter(const std::string& type);
  // The groups shown, in order.
  std::vector<UI::Servant::UIViewFilterGroup*> Groups() const;
  void OnClickClose();

 protected:
  void Awake() override;

 private:
  UI::Servant::UIViewFilterGroup* TakeGroup(int index);

  std::vector<engine::Ref<UI::Servant::UIViewFilterGroup>> _poolStorage;
  std::map<std::string, UI::Servant::UIViewFilterGroup::Selection> _selectFilter;
  int _shown = 0;
};
