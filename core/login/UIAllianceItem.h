#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DimensionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One dimension row of the team-select window: its title, population
// state and count, the recommendation and the mark of dimensions that
// hold the account's characters. A full dimension cannot be chosen.
class UIAllianceItem : public engine::Behaviour {
 public:
  using Status = DimensionData::Status;

  engine::Ref<engine::SceneObject> _nonSelected;
  engine::Ref<engine::SceneObject> _selected;
  std::vector<engine::Ref<engine::Text>> _allianceTitleTextArray;
  std::vector<engine::Ref<engine::Image>> _status_greenImageArray;
  std::vector<engine::Ref<engine::Image>> _status_orangeImageArray;
  std::vector<engine::Ref<engine::Image>> _status_redImageArray;
  std::vector<engine::Ref<engine::Image>> _status_grayImageArray;
  std::vector<engine::Ref<engine::SceneObject>> _bestChoiceIconArray;
  std::vector<engine::Ref<engine::SceneObject>> _joindMarks;
  std::vector<engine::Ref<engine::Text>> _peopleCountTextArray;
  std::function<void(int)> _onClickItemEvent;

  void InitControl();
  void OnClickItem();
  void SetData(const DimensionData& data, bool isSelected, int index);
  void SetSelected();
  void SetNonSelected();
  void SetAllianceText(const std::string& text);
  void SetJoinMark(bool value);
  // The whole population, also beyond 32 bits.
  void SetPeopleCount(std::int64_t value);
  void SetBestChoice(bool value);
  void SetCongestion(Status status);

  int arrayIndex() const { return _arrayIndex; }
  Status status() const { return _status; }
  bool isSelectedLook() const;

 protected:
  void Awake() override { InitControl(); }

 private:
  int _arrayIndex = 0;
  engine::Ref<engine::Button> _onClickButton;
  Status _status = Status::NORMAL;
  bool initialized_ = false;
};
