/*
 * Keeps tutorial target registrations by tag id and resolves an action to the object it points at.
 * FindTarget turns the action's selectors into a GetRegister lookup, which filters by activity,
 * tag and Matches. FindCurrentTarget holds one result for the running step, while GetTarget caches
 * results per action. Reset drops both kinds of result but keeps the registrations.
 */
#include "features/tutorials/targets/MirelTutorialTargetControl.h"

#include <algorithm>

#include "util/SingleInstance.h"

namespace {

// An integer query answered with a string (or the reverse) counts as a
// mismatch.
bool IntMismatch(ITutorialDynamicItem& item, TutorialRegister::CompareValueType type, const std::string& tag, int want) {
  const TutorialDynamicValue value = item.GetTutorialDynamicItemValue(static_cast<int>(type), tag);
  const int* got = std::get_if<int>(&value);
  return !got || *got != want;
}

}  // namespace

// The first control made becomes the installed one; a later one leaves it in place.
MirelTutorialTargetControl::MirelTutorialTargetControl() {
  if (!SingleInstance<MirelTutorialTargetControl>::Has()) SingleInstance<MirelTutorialTargetControl>::Set(this);
}

MirelTutorialTargetControl::~MirelTutorialTargetControl() {
  SingleInstance<MirelTutorialTargetControl>::Release(this);
}

MirelTutorialTargetControl* MirelTutorialTargetControl::Installed() {
  return SingleInstance<MirelTutorialTargetControl>::Get();
}

void MirelTutorialTargetControl::AddRegister(TutorialRegister* registration) {
  if (!registration) return;
  auto& list = _dicRegister[registration->TagID()];
  for (const auto& entry : list) {
    // Adding the same component twice keeps one entry, so its place in the search order does not
    // change.
    if (entry.Get() == registration) return;
  }
  list.emplace_back(registration);
}

void MirelTutorialTargetControl::RemoveRegister(TutorialRegister* registration) {
  if (!registration) return;
  // The list is looked up by the tag id the registration has now, so an entry filed under an
  // earlier tag is not reached from here.
  auto found = _dicRegister.find(registration->TagID());
  if (found == _dicRegister.end()) return;
  auto& list = found->second;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == registration; }),
             list.end());
}

bool MirelTutorialTargetControl::Matches(TutorialRegister& registration, int findIndex, int findKeyInt,
                                         const std::string& findKeyStr) {
  ITutorialDynamicItem* item = registration.DynamicItem();
  // A registration without a dynamic item has no position or key to compare, so it passes whatever
  // the selectors ask.
  if (!item) return true;
  using C = TutorialRegister::CompareValueType;
  const std::string& tag = registration.TagID();
  // Positions count from 0, so only a negative index switches the test off; keys count from 1, so
  // 0 switches theirs off. All selectors that are set must agree.
  if (findIndex >= 0 && IntMismatch(*item, C::INDEX, tag, findIndex)) return false;
  if (findKeyInt >= 1 && IntMismatch(*item, C::KEY_INT, tag, findKeyInt)) return false;
  if (!findKeyStr.empty()) {
    const TutorialDynamicValue value = item->GetTutorialDynamicItemValue(static_cast<int>(C::KEY_STRING), tag);
    const std::string* got = std::get_if<std::string>(&value);
    if (!got || *got != findKeyStr) return false;
  }
  return true;
}

TutorialRegister* MirelTutorialTargetControl::GetRegister(const std::string& tagID, int findIndex, int findKeyInt,
                                                          const std::string& findKeyStr, bool is_include_inactive) {
  auto found = _dicRegister.find(tagID);
  if (found == _dicRegister.end()) return nullptr;
  bool sawDestroyed = false;
  for (const auto& entry : found->second) {
    TutorialRegister* registration = entry.Get();
    if (!registration) {
      // Only noted here, since erasing inside the loop would invalidate its iterators.
      sawDestroyed = true;
      continue;
    }
    engine::SceneObject* object = registration->targetObject();
    if (!is_include_inactive && (!object || !object->activeSelf())) continue;
    // The registration's tag can differ from the one it was filed under, so the present tag is
    // checked again.
    if (registration->TagID() != tagID) continue;
    if (Matches(*registration, findIndex, findKeyInt, findKeyStr)) return registration;
  }
  // Reached only when nothing matched, so a successful lookup leaves destroyed entries in the
  // list.
  if (sawDestroyed) {
    auto& list = found->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& entry) { return !entry.Get(); }), list.end());
  }
  return nullptr;
}

std::shared_ptr<TutorialTargetItem> MirelTutorialTargetControl::FindTarget(
    const std::shared_ptr<Data::Tutorial::DataAction>& action, bool is_include_inactive) {
  if (!action || !action->IsTargetObjectSearch()) return nullptr;
  // TargetOrder counts from 1 and the index from 0: order 2 asks for index 1, and order 0 gives
  // -1, which accepts any position.
  TutorialRegister* registration = GetRegister(action->TargetTagid, action->TargetOrder - 1, action->TargetKey_Int,
                                               action->TargetKey_Str, is_include_inactive);
  if (!registration) return nullptr;
  return std::make_shared<TutorialTargetItem>(action, registration);
}

bool MirelTutorialTargetControl::FindCurrentTarget(const std::shared_ptr<Data::Tutorial::DataAction>& action) {
  if (!action || !action->IsTargetObjectSearch()) return true;
  // Compares the action pointer, not its content: an equal copy of the action starts a new search.
  if (_curFindTarget && _curFindTarget->DataAction() == action) return true;
  // A failed search also replaces the previous current target with none.
  _curFindTarget = FindTarget(action, false);
  return _curFindTarget != nullptr;
}

std::shared_ptr<TutorialTargetItem> MirelTutorialTargetControl::GetTarget(
    const std::shared_ptr<Data::Tutorial::DataAction>& action) {
  if (!action) return nullptr;
  auto cached = _dicActionGroupTarget.find(action.get());
  if (cached == _dicActionGroupTarget.end()) {
    // Inactive objects are included, and a search that finds nothing is stored as null for the
    // moment.
    cached = _dicActionGroupTarget.emplace(action.get(), FindTarget(action, true)).first;
  }
  // The pointer is copied out first, because the erase below destroys the map's own. A null result
  // is erased too, so the next call searches again.
  std::shared_ptr<TutorialTargetItem> result = cached->second;
  if (!result || !result->IsExistTarget() || !result->IsValidation()) _dicActionGroupTarget.erase(cached);
  return result;
}

void MirelTutorialTargetControl::Reset() {
  _dicActionGroupTarget.clear();
  // Clears the item itself as well, so others that share the pointer see it cleared.
  if (_curFindTarget) _curFindTarget->Clear();
  _curFindTarget.reset();
}

bool MirelTutorialTargetControl::IsCurrentCanvasEnabled() const {
  return _curFindTarget && _curFindTarget->IsCanvasEnabled();
}

engine::SceneObject* MirelTutorialTargetControl::CurrentSceneObject() const {
  return _curFindTarget ? _curFindTarget->Target() : nullptr;
}

engine::RectTransform* MirelTutorialTargetControl::CurrentRectFrame() const {
  return _curFindTarget ? _curFindTarget->TargetRectFrame() : nullptr;
}
