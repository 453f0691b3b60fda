/*
 * Keeps a table of which targets each block state covers, and a separate registry of components
 * per target. IsBlockTarget reads only the table and the current state; adding, removing and
 * clearing touch only the registry.
 */
#include "ui/framework/UIBlocker.h"

#include "engine/core/Engine.h"

UIBlocker::UIBlocker() {
  _blockTable[BlockState::NoneBlock] = {};
  auto& all = _blockTable[BlockState::JumpingCapsule];
  // Max is the count, not a target, so this state covers the seven values 0 to 6.
  for (int t = 0; t < static_cast<int>(BlockTarget::Max); ++t) all.insert(static_cast<BlockTarget>(t));
}

UIBlocker& UIBlocker::Instance() {
  // A static local is initialised once, so the reset handler is registered a single time however
  // often this is called.
  static const int reset = engine::Engine::AddResetHandler([] { ReleaseDefault(); });
  (void)reset;
  return *getDefault();
}

bool UIBlocker::IsBlockTarget(BlockTarget target) const {
  auto it = _blockTable.find(_blockState);
  return it != _blockTable.end() && it->second.count(target) > 0;
}

void UIBlocker::AddTargetObject(BlockTarget target, engine::Component* component) {
  const int index = static_cast<int>(target);
  // Null components and targets outside 0 to 6 are ignored, which keeps the array index in range.
  if (!component || index < 0 || index >= static_cast<int>(BlockTarget::Max)) return;
  // Keyed by instance ID, so adding a component twice under one target counts once.
  _blockTargetObjects[index].try_emplace(component->GetInstanceID(), component);
}

void UIBlocker::RemoveTargetObject(BlockTarget target, engine::Component* component) {
  const int index = static_cast<int>(target);
  if (!component || index < 0 || index >= static_cast<int>(BlockTarget::Max)) return;
  _blockTargetObjects[index].erase(component->GetInstanceID());
}

void UIBlocker::Clear() {
  for (auto& map : _blockTargetObjects) map.clear();
}

int UIBlocker::TargetCount(BlockTarget target) const {
  const int index = static_cast<int>(target);
  if (index < 0 || index >= static_cast<int>(BlockTarget::Max)) return 0;
  return static_cast<int>(_blockTargetObjects[index].size());
}
