#include "core/ChannelEnterServices.h"

namespace {
ChannelEnterServices* installed = nullptr;
}

ChannelEnterServices& ChannelEnterServices::Get() {
  static ChannelEnterServices standIn;
  return installed ? *installed : standIn;
}

void ChannelEnterServices::Install(ChannelEnterServices* services) { installed = services; }
