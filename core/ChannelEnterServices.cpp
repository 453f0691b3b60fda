#include "core/ChannelEnterServices.h"

#include "net/connector/records/shared_character.pb.h"

namespace {
ChannelEnterServices* installed = nullptr;
}

void ChannelEnterServices::CreateControlActor(const KVNF::PC& pc) {
  Note("CreateControlActor:" + pc.name());
  hasControlActor = true;
}

void ChannelEnterServices::SetPlayerData(const KVNF::PC& pc) { Note("SetPlayerData:" + pc.name()); }

void ChannelEnterServices::SetGroggy(int groggyTime, std::int64_t killerAid) {
  Note("SetGroggy:" + std::to_string(groggyTime) + ":" + std::to_string(killerAid));
}

void ChannelEnterServices::SetGuild(std::int64_t id, const std::string& name, int level, std::int64_t alliance) {
  guildId = id;
  guildName = name;
  guildLevel = level;
  allianceGroupId = alliance;
}

ChannelEnterServices& ChannelEnterServices::Get() {
  static ChannelEnterServices standIn;
  return installed ? *installed : standIn;
}

void ChannelEnterServices::Install(ChannelEnterServices* services) { installed = services; }
