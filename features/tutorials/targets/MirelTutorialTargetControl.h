#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/tutorials/targets/TutorialTargetItem.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

// The tutorial target registry, owned by the tutorial manager: the
// registrations by tag id, the guide's cache of found targets per action
// and the current target of the forced and guide tutorials. Main thread only.
class MirelTutorialTargetControl {
 public:
  MirelTutorialTargetControl();
  ~MirelTutorialTargetControl();
  MirelTutorialTargetControl(const MirelTutorialTargetControl&) = delete;
  MirelTutorialTargetControl& operator=(const MirelTutorialTargetControl&) = delete;

  // The registry of the tutorial manager, which registrations reach; none
  // while no manager exists.
  static MirelTutorialTargetControl* Installed();

  void AddRegister(TutorialRegister* registration);
  void RemoveRegister(TutorialRegister* registration);
  // findIndex < 0, findKeyInt < 1 and an empty findKeyStr select nothing.
  TutorialRegister* GetRegister(const std::string& tagID, int findIndex, int findKeyInt, const std::string& findKeyStr,
                                bool is_include_inactive);
  std::shared_ptr<TutorialTargetItem> FindTarget(const std::shared_ptr<Data::Tutorial::DataAction>& action,
                                                 bool is_include_inactive);
  // True at once for an action without a target search, or when the current
  // target answers this very action; else searches active registrations.
  bool FindCurrentTarget(const std::shared_ptr<Data::Tutorial::DataAction>& action);
  // The cached target of the action (inactive registrations included); a
  // stale one is returned once and dropped from the cache.
  std::shared_ptr<TutorialTargetItem> GetTarget(const std::shared_ptr<Data::Tutorial::DataAction>& action);
  void Reset();

  const std::shared_ptr<TutorialTargetItem>& CurrentTarget() const { return _curFindTarget; }
  bool IsCurrentCanvasEnabled() const;
  engine::SceneObject* CurrentSceneObject() const;
  engine::RectTransform* CurrentRectFrame() const;

  // The overlay's 3D focus: told to follow a socket (manual scale -1), it
  // answers the rectangle that frames the projected object (a null socket
  // leaves the frame where it is); none without an overlay. Set by the
  // overlay's binding.
  std::function<engine::RectTransform*(engine::SceneObject* socket, float manualScale)> set3dObjectFocusRectFrame;

  // Whether a registration still stands for its action's selectors.
  static bool Matches(TutorialRegister& registration, int findIndex, int findKeyInt, const std::string& findKeyStr);

 private:
  std::map<std::string, std::vector<engine::Ref<TutorialRegister>>> _dicRegister;
  std::map<const Data::Tutorial::DataAction*, std::shared_ptr<TutorialTargetItem>> _dicActionGroupTarget;
  std::shared_ptr<TutorialTargetItem> _curFindTarget;
};
