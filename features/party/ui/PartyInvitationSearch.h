#pragma once

#include <string>

namespace KVNF {
class sc_friend_list_res;
}

// The answer of a nickname search of the party invitation screens: the user
// summary popup of the first online player of exactly that name, else the
// top message that nobody was found.
class PartyInvitationSearch {
 public:
  static void OpenFoundUser(const KVNF::sc_friend_list_res& reply, const std::string& nickname);
};
