#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GameActorData;

// One slot row of the lobby's character list: an empty look (a button that
// opens creation), a selected look and a normal look (level and name
// labels each), and the gender marks. The lobby fills it through Set or
// SetEmpty and hears its clicks through the two callbacks.
class UIActorListItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> EmptyBtn;
  engine::Ref<engine::Button> SelectedBtn;
  engine::Ref<engine::Button> NormalBtn;
  engine::Ref<engine::Text> EnableLevelText;
  engine::Ref<engine::Text> EnableNameText;
  engine::Ref<engine::Text> DisableLevelText;
  engine::Ref<engine::Text> DisableNameText;
  std::vector<engine::Ref<engine::SceneObject>> GenderMArray;
  std::vector<engine::Ref<engine::SceneObject>> GenderWArray;

  std::function<void()> OnClickNormalBtnEvent;
  std::function<void()> OnClickEmptyBtnEvent;

  int _Index = -1;
  // The row's own preview actor (instance id, 0 for none).
  std::int64_t _DummyActor = 0;
  std::shared_ptr<GameActorData> _ActorData;

  // A row object under `parent` with the named children the row expects
  // ("EmptyBtn", "SelectedBtn" with "EnableLevelText" and "EnableNameText",
  // "NormalBtn" with "DisableLevelText" and "DisableNameText", "GenderM",
  // "GenderW"), its component wired to them.
  static UIActorListItem* Build(engine::Transform* parent, const std::string& name);

  // Both names, both levels as "Lv.{0:D2}", and the selected or normal look.
  void Set(int level, const std::string& nickname, bool selected);
  void SetEmpty();
  // 0 shows the male marks, 1 the female ones.
  void SetGender(int gender);
  // An empty row stays empty.
  void SetSelected(bool selected);
  // Removes the row's own preview actor and forgets its actor row.
  void Clear();

  bool IsEmpty() const;
  static std::string LevelText(int level);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowLook(bool empty, bool selected);
};
