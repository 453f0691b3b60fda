#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The whisper partners of a chat panel, oldest first and at most a given
// number, with the one the next whisper goes to. A name already listed
// keeps its place; a new name past the limit pushes out the oldest. The
// selected partner stays selected (and whisperable) when it is pushed out
// of the list.
class WhisperTargetList {
 public:
  explicit WhisperTargetList(std::size_t capacity) : capacity_(capacity) {}

  // Adds the name by the rule above; true when it was appended (the list's
  // rows changed), false when it was already there.
  bool Add(const std::string& nickname);
  // Adds the name and selects it when `select` is set or nothing is selected.
  bool AddAndSelect(const std::string& nickname, bool select);
  // Selects the partner at a list position; false (nothing changes) out of range.
  bool SelectAt(int index);
  void ClearSelection() { selected_.reset(); }

  const std::vector<std::string>& Names() const { return names_; }
  std::size_t Count() const { return names_.size(); }
  std::size_t Capacity() const { return capacity_; }
  bool HasSelection() const { return selected_.has_value(); }
  // The selected partner's name; empty with none.
  const std::string& SelectedName() const;
  // Whether the row at a position shows the selected partner.
  bool IsSelectedRow(int index) const;

 private:
  std::size_t capacity_;
  std::vector<std::string> names_;
  std::optional<std::string> selected_;
};
