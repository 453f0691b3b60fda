#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/enchant/fusion/FusionServantControlContext.h"

namespace engine {
class SceneObject;
}

// The list of the player's owned servants, shared by the servant fusion
// tab and the enchant window: the servants the servant information lists,
// a selection (the first one by itself when the owner asks for it) and
// the selected servant's handler. The owned servants come from the
// servants' model (ServantsFace).
class UIServantInventoryControl : public engine::Behaviour {
 public:
  using Servant = FusionServantControlContext::Servant;
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIServantInventoryControl";
  static UIServantInventoryControl* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> listRoot;
  bool IsUpdateSelectedItem = true;
  std::function<void(const Servant&)> OnSelectServantItem;

  void Show();
  void Hide();
  void InitControl();
  // Asks for the owned servants again and lists them.
  void RequestServerDataAndUpdate();
  void UpdateServantList();
  void UpdateServantEquipments();
  void OnSelect(const Servant& servant);
  const std::optional<Servant>& SelectedServant() const { return _selectServant; }
  void ClearSelectedServant() { _selectServant.reset(); }
  const std::vector<Servant>& ViewServantList() const { return _viewServantList; }

 private:
  std::vector<Servant> _viewServantList;
  std::optional<Servant> _selectServant;
  bool isInit = false;
};
