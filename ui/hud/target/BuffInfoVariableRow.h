#pragma once

#include <string>
#include <string_view>

#include "data/store/RowBase.h"
#include "net/connector/records/shared_items.pb.h"

// The server's current values of one buff, read by member name the way the
// tooltip templates read rows (numbers of the record's fields by name).
class BuffInfoVariableRow : public RowBase {
 public:
  explicit BuffInfoVariableRow(KVNF::Buff_Info_Variable record) : _record(std::move(record)) {}

  bool TryGetMemberText(std::string_view name, std::string& out) const override;
  bool TryGetMemberNumber(std::string_view name, double& out) const override;

 private:
  KVNF::Buff_Info_Variable _record;
};
