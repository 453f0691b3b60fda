/*
 * Gathers the toggles below it into indexed records that listen to them, and applies the selection
 * rules when one changes. A change raised by a member arrives in OnMemberChanged, passes through
 * SetToggle and ends in the group's own events, while a direct call to SetToggle stops short of
 * those events. Refresh destroys and renumbers the records, so a pointer to one must not be kept
 * across it.
 */
#include "ui/framework/ElementToggleGroup.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/ExtensionElementToggle.h"

namespace Core::UI::View::Element {

ElementToggleGroup::ToggleData::ToggleData(int index, ElementToggle* toggle, ElementToggleGroup* group)
    : Index(index), Toggle(toggle), Group(group) {
  Hook();
}

ElementToggleGroup::ToggleData::~ToggleData() { Unhook(); }

void ElementToggleGroup::ToggleData::Hook() {
  ElementToggle* t = Toggle.Get();
  if (!t) return;
  // The handler captures this record's address, which stays fixed because records cannot be copied
  // and are held by unique_ptr. The destructor detaches it.
  _change = t->OnToggleChange.Add([this](bool) { Group->OnMemberChanged(*this); });
  _click = t->OnToggleClick.Add([](bool) {});
}

void ElementToggleGroup::ToggleData::Unhook() {
  if (ElementToggle* t = Toggle.Get()) {
    t->OnToggleChange.Remove(_change);
    t->OnToggleClick.Remove(_click);
  }
  _change = {};
  _click = {};
}

void ElementToggleGroup::ToggleData::Set(bool state, bool raise) {
  ElementToggle* t = Toggle.Get();
  if (!t) return;
  // Detached during the change so that a raised event does not come back through OnMemberChanged
  // and start the selection again; the toggle's other listeners still hear it.
  Unhook();
  t->SetToggle(state, raise);
  Hook();
  // Reads the state back instead of using the argument, because the toggle may have refused the
  // change at its limit.
  t->Interactable = Group->interactableFor(t->IsToggle());
}

bool ElementToggleGroup::interactableFor(bool on) const {
  if (!isSingleSelect) return true;
  // In single selection the chosen toggle can be locked, so that a press cannot turn it off.
  return !(on && isSelectToggleButtonDisable);
}

void ElementToggleGroup::Awake() {
  // Must come first, since SelectFirst does nothing without records.
  Refresh();
  if (selectFirstOnWake) SelectFirst(true);
}

ElementToggleGroup* ElementToggleGroup::Refresh() {
  // Destroying the old records detaches their handlers before new ones are attached to the same
  // toggles. The new indexes run from 0 in the order found, and toggle states are left as they
  // are.
  _toggleData.clear();
  std::vector<ElementToggle*> found;
  if (childFindType == ChildFindType::AllDepth) {
    found = sceneObject()->GetComponentsInChildren<ElementToggle>(includeInactive);
  } else {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
      engine::SceneObject* child = t->GetChild(i)->sceneObject();
      if (!includeInactive && !child->activeInHierarchy()) continue;
      if (auto* toggle = child->GetComponent<ElementToggle>()) found.push_back(toggle);
    }
  }
  for (ElementToggle* toggle : found)
    _toggleData.push_back(std::make_unique<ToggleData>(static_cast<int>(_toggleData.size()), toggle, this));
  return this;
}

ElementToggleGroup* ElementToggleGroup::CreateAndAddToggle(int count) { return CreateAndAddToggle(resources, count); }

ElementToggleGroup* ElementToggleGroup::CreateAndAddToggle(const engine::Template* resource, int count) {
  for (int i = 0; resource && i < count; ++i) {
    engine::SceneObject* made = resource->Instantiate(transform());
    if (!made) continue;
    auto* toggle = made->GetComponent<ElementToggle>();
    if (!toggle) toggle = made->AddComponent<ElementToggle>();
    made->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    made->transform()->SetLocalRotation({});
    made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    made->SetLayer(engine::Layers::NameToLayer("UI"));
    // Activated before Refresh, which skips inactive toggles unless includeInactive is set.
    made->SetActive(true);
    ExtensionElementToggle::SetOnOffSceneObject(toggle);
    made->SetName(resource->rootName());
  }
  // Runs even when nothing was made, so existing records are rebuilt in that case too.
  return Refresh();
}

ElementToggleGroup* ElementToggleGroup::SetItemResources(const engine::Template* resource) {
  resources = resource;
  return this;
}

ElementToggleGroup::ToggleData* ElementToggleGroup::Find(int index) const {
  for (const auto& d : _toggleData)
    if (d->Index == index) return d.get();
  return nullptr;
}

// Applies a state under the current selection mode; an unknown index is ignored.
ElementToggleGroup* ElementToggleGroup::SetToggle(int index, bool state, bool raise) {
  ToggleData* target = Find(index);
  if (!target) return this;
  if (!isSingleSelect) {
    target->Set(state, raise);
    return this;
  }
  if (state) {
    for (const auto& d : _toggleData) {
      ElementToggle* t = d->Toggle.Get();
      const bool wasOn = t && t->IsToggle();
      // Members already off also pass through Set, which updates their Interactable, but raise
      // nothing. With 0 on out of three and no change limits, choosing 2 with raise sends false
      // from 0, nothing from 1 and true from 2.
      d->Set(false, raise && wasOn);
    }
    target->Set(true, raise);
    return this;
  }
  target->Set(false, raise);
  // Another member is still on, so no replacement is needed.
  if (std::any_of(_toggleData.begin(), _toggleData.end(), [](const auto& d) { return d->Toggle && d->Toggle->IsToggle(); }))
    return this;
  ToggleData* lowest = nullptr;
  for (const auto& d : _toggleData)
    if (!lowest || d->Index < lowest->Index) lowest = d.get();
  // The lowest index takes over, and that may be the target itself: turning off 2 when it alone
  // was on selects 0, while turning off 0 turns it back on.
  if (lowest) lowest->Set(true, raise);
  return this;
}

// The toggle has already flipped when this runs; SetToggle then brings the other members into
// line. Group events are raised for this index alone, not for members switched off as a result.
void ElementToggleGroup::OnMemberChanged(ToggleData& record) {
  ElementToggle* t = record.Toggle.Get();
  if (!t) return;
  // Copied because listeners run by SetToggle may call Refresh and destroy the record; for the
  // same reason it is looked up again below. The state is also read again, as SetToggle may have
  // turned the toggle back on.
  const int index = record.Index;
  SetToggle(index, t->IsToggle(), true);
  if (ToggleData* after = Find(index))
    if (ElementToggle* now = after->Toggle.Get()) ExecuteOnToggleChange(index, now->IsToggle());
}

ElementToggleGroup* ElementToggleGroup::Select(int index, bool raise) { return SetToggle(index, true, raise); }

ElementToggleGroup* ElementToggleGroup::SelectFirst(bool raise) {
  if (_toggleData.empty()) return this;
  int lowest = _toggleData.front()->Index;
  for (const auto& d : _toggleData) lowest = std::min(lowest, d->Index);
  return SetToggle(lowest, true, raise);
}

ElementToggleGroup* ElementToggleGroup::SelectAll(bool raise) {
  // The group stays in multiple selection afterwards. In single selection each step of the loop
  // would clear the one before.
  isSingleSelect = false;
  for (int i = 0; i < static_cast<int>(_toggleData.size()); ++i) SetToggle(i, true, raise);
  return this;
}

// Keeps the selection mode. In single selection, without change limits, true leaves the last
// member on and false leaves the lowest on.
ElementToggleGroup* ElementToggleGroup::SetToggleAll(bool state, bool raise) {
  for (int i = 0; i < static_cast<int>(_toggleData.size()); ++i) SetToggle(i, state, raise);
  return this;
}

// Only announces the given state without applying it, the combined event first and then the one
// for that state.
ElementToggleGroup* ElementToggleGroup::ExecuteOnToggleChange(int index, bool state) {
  OnToggleChange.Invoke(index, state);
  if (state) {
    OnToggleChangeToTrue.Invoke(index);
  } else {
    OnToggleChangeToFalse.Invoke(index);
  }
  return this;
}

ElementToggleGroup* ElementToggleGroup::ExecuteOnToggleClick(int index, bool state) {
  OnToggleClick.Invoke(index, state);
  return this;
}

// Lets a caller announce a selection made from code, which raises no group events by itself. With
// several selected, only the first is announced.
ElementToggleGroup* ElementToggleGroup::ExecuteOnToggleChangeOfSelectToggle() {
  if (ToggleData* d = SelectToggleData()) ExecuteOnToggleChange(d->Index, true);
  return this;
}

// Replaces all listeners of the event, including those added to it directly; an empty function
// just clears them. The three setters below work the same way.
ElementToggleGroup* ElementToggleGroup::SetOnToggleClick(std::function<void(int, bool)> handler) {
  OnToggleClick.Clear();
  if (handler) OnToggleClick.Add(std::move(handler));
  return this;
}
ElementToggleGroup* ElementToggleGroup::SetOnToggleChange(std::function<void(int, bool)> handler) {
  OnToggleChange.Clear();
  if (handler) OnToggleChange.Add(std::move(handler));
  return this;
}
ElementToggleGroup* ElementToggleGroup::SetOnToggleChangeToTrue(std::function<void(int)> handler) {
  OnToggleChangeToTrue.Clear();
  if (handler) OnToggleChangeToTrue.Add(std::move(handler));
  return this;
}
ElementToggleGroup* ElementToggleGroup::SetOnToggleChangeToFalse(std::function<void(int)> handler) {
  OnToggleChangeToFalse.Clear();
  if (handler) OnToggleChangeToFalse.Add(std::move(handler));
  return this;
}

// A record whose toggle is null counts as not selected.
bool ElementToggleGroup::IsSelect(const ToggleData& record) const { return record.Toggle && record.Toggle->IsToggle(); }

ElementToggleGroup::ToggleData* ElementToggleGroup::SelectToggleData() const {
  for (const auto& d : _toggleData)
    if (IsSelect(*d)) return d.get();
  return nullptr;
}

// To tell index 0 from no selection, check SelectToggleData for null.
int ElementToggleGroup::SelectIndex() const {
  ToggleData* d = SelectToggleData();
  return d ? d->Index : 0;
}

std::vector<int> ElementToggleGroup::SelectIndexs() const {
  std::vector<int> out;
  for (const auto& d : _toggleData)
    if (IsSelect(*d)) out.push_back(d->Index);
  return out;
}

// The group keeps ownership of the records returned.
std::vector<ElementToggleGroup::ToggleData*> ElementToggleGroup::SelectTogglesData() const {
  std::vector<ToggleData*> out;
  for (const auto& d : _toggleData)
    if (IsSelect(*d)) out.push_back(d.get());
  return out;
}

ElementToggle* ElementToggleGroup::SelectToggle() const {
  ToggleData* d = SelectToggleData();
  return d ? d->Toggle.Get() : nullptr;
}

std::vector<ElementToggle*> ElementToggleGroup::SelectToggles() const {
  std::vector<ElementToggle*> out;
  for (ToggleData* d : SelectTogglesData()) out.push_back(d->Toggle.Get());
  return out;
}

// May contain nulls, which keep the positions in step with the records.
std::vector<ElementToggle*> ElementToggleGroup::Toggles() const {
  std::vector<ElementToggle*> out;
  for (const auto& d : _toggleData) out.push_back(d->Toggle.Get());
  return out;
}

}  // namespace Core::UI::View::Element
