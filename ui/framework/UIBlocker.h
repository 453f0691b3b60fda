#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "util/Default.h"

// A registry of UI components that a block state may switch off, and the
// table of what each state blocks. Nothing in the client changes the state
// yet; the registry and the table are in place for it.
class UIBlocker : public Default<UIBlocker> {
 public:
  enum class BlockState : std::int32_t { NoneBlock = 0, JumpingCapsule = 1, Max = 2 };
  enum class BlockTarget : std::int32_t {
    ChangeCameraButton = 0,
    ReturnButton = 1,
    OptionButton = 2,
    ActorSkillButton = 3,
    SummonSkillButton = 4,
    UsePotionButton = 5,
    FastMoveButton = 6,
    Max = 7
  };

  // The one blocker, made on first use; an engine reset starts a fresh one.
  static UIBlocker& Instance();

  UIBlocker();

  BlockState State() const { return _blockState; }
  bool IsBlockTarget(BlockTarget target) const;
  void AddTargetObject(BlockTarget target, engine::Component* component);
  void RemoveTargetObject(BlockTarget target, engine::Component* component);
  void Clear();
  // Components registered under a target.
  int TargetCount(BlockTarget target) const;

 private:
  BlockState _blockState = BlockState::NoneBlock;
  std::map<BlockState, std::set<BlockTarget>> _blockTable;
  std::array<std::map<int, engine::Ref<engine::Component>>, 7> _blockTargetObjects;
};
