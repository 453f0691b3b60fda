#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/ElementToggle.h"

namespace engine {
class Template;
}

namespace Core::UI::View::Element {

enum class ChildFindType : std::int32_t { OneDepth = 0, AllDepth = 1 };

// Finds (or makes from a template) element toggles under itself and keeps
// them in single or multiple selection. A single-select group never ends
// with nothing selected. Changes made by the user raise the group's events;
// changes made from code raise only the member toggles' own events.
class ElementToggleGroup : public engine::Behaviour {
 public:
  // One member: its index, its toggle and its group.
  class ToggleData {
   public:
    ToggleData(int index, ElementToggle* toggle, ElementToggleGroup* group);
    ~ToggleData();
    ToggleData(const ToggleData&) = delete;
    ToggleData& operator=(const ToggleData&) = delete;

    int Index = 0;
    engine::Ref<ElementToggle> Toggle;
    ElementToggleGroup* Group = nullptr;

    template <class M>
    M* GetComponent() const {
      ElementToggle* t = Toggle.Get();
      return t ? t->sceneObject()->GetComponent<M>() : nullptr;
    }
    // Sets the toggle without the group hearing it, then its interactable.
    void Set(bool state, bool raise);
    void Hook();
    void Unhook();

   private:
    engine::EventToken _change;
    engine::EventToken _click;
  };

  engine::Event<int, bool> OnToggleClick;
  engine::Event<int, bool> OnToggleChange;
  engine::Event<int> OnToggleChangeToTrue;
  engine::Event<int> OnToggleChangeToFalse;

  ChildFindType childFindType = ChildFindType::OneDepth;
  // The template of toggles made by CreateAndAddToggle.
  const engine::Template* resources = nullptr;
  bool isSelectToggleButtonDisable = true;
  bool includeInactive = false;
  bool selectFirstOnWake = true;

  ElementToggleGroup* Refresh();
  ElementToggleGroup* CreateAndAddToggle(int count);
  ElementToggleGroup* CreateAndAddToggle(const engine::Template* resource, int count);
  ElementToggleGroup* SetItemResources(const engine::Template* resource);
  ElementToggleGroup* SetToggle(int index, bool state, bool raise);
  ElementToggleGroup* Select(int index, bool raise);
  ElementToggleGroup* SelectFirst(bool raise);
  ElementToggleGroup* SelectAll(bool raise);
  ElementToggleGroup* SetToggleAll(bool state, bool raise);
  ElementToggleGroup* ExecuteOnToggleChange(int index, bool state);
  ElementToggleGroup* ExecuteOnToggleClick(int index, bool state);
  ElementToggleGroup* ExecuteOnToggleChangeOfSelectToggle();
  ElementToggleGroup* SetOnToggleClick(std::function<void(int, bool)> handler);
  ElementToggleGroup* SetOnToggleChange(std::function<void(int, bool)> handler);
  ElementToggleGroup* SetOnToggleChangeToTrue(std::function<void(int)> handler);
  ElementToggleGroup* SetOnToggleChangeToFalse(std::function<void(int)> handler);

  bool IsSingleSelect() const { return isSingleSelect; }
  void SetIsSingleSelect(bool value) { isSingleSelect = value; }
  // The index of the first selected member; 0 when none is selected.
  int SelectIndex() const;
  std::vector<int> SelectIndexs() const;
  ToggleData* SelectToggleData() const;
  std::vector<ToggleData*> SelectTogglesData() const;
  ElementToggle* SelectToggle() const;
  std::vector<ElementToggle*> SelectToggles() const;
  std::vector<ElementToggle*> Toggles() const;
  const std::vector<std::unique_ptr<ToggleData>>& TogglesData() const { return _toggleData; }
  bool IsSelect(const ToggleData& record) const;

  // A member's own change (the user changed it).
  void OnMemberChanged(ToggleData& record);

 protected:
  void Awake() override;

 private:
  ToggleData* Find(int index) const;
  bool interactableFor(bool on) const;
  friend class ToggleData;

  bool isSingleSelect = false;
  std::vector<std::unique_ptr<ToggleData>> _toggleData;
};

}  // namespace Core::UI::View::Element
