#pragma once

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The variable part of buffs, asked by the buff detail window before it
// shows a buff's tooltip. The sample world keeps the values of its buffs in
// its "sc_variable_buff_info_list_res" answer, one entry per buff key; a
// request answers, with result 0, the request's context and owner and the
// entries of the keys asked, in the order asked (a key the world has no
// values for gives no entry, so the client shows the tooltip with the
// buff's own values). A request without an owner or without keys answers
// kNoOwner and no entries.
class DevFieldBuffInfo {
 public:
  static constexpr int kNoOwner = 1;

  static void Register(DevFieldRegistry& registry);

 private:
  static void OnVariableInfoList(DevFieldCall& call);
};

}  // namespace devfield
