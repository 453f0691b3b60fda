/*
 * Holds the selection as its own copy of a name and not as a position, so dropping the oldest
 * entry neither shifts nor loses the target.
 */
#include "features/chat/panel/WhisperTargetList.h"

#include <algorithm>

bool WhisperTargetList::Add(const std::string& nickname) {
  if (std::find(names_.begin(), names_.end(), nickname) != names_.end()) return false;
  // Without this return a zero capacity would reach the erase below with an empty vector, which is
  // undefined.
  if (capacity_ == 0) return false;
  if (names_.size() >= capacity_) names_.erase(names_.begin());
  names_.push_back(nickname);
  return true;
}

bool WhisperTargetList::AddAndSelect(const std::string& nickname, bool select) {
  const bool appended = Add(nickname);
  if (select || !selected_) selected_ = nickname;
  return appended;
}

bool WhisperTargetList::SelectAt(int index) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return false;
  selected_ = names_[index];
  return true;
}

const std::string& WhisperTargetList::SelectedName() const {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string none;
  return selected_ ? *selected_ : none;
}

bool WhisperTargetList::IsSelectedRow(int index) const {
  return selected_ && index >= 0 && index < static_cast<int>(names_.size()) && names_[index] == *selected_;
}
