/*
 * Notes the call, then forwards it to the capsule entry if one exists.
 */
#include "app/ClientChannelEnterServices.h"

#include "world/MirelEntryCapsule.h"

void ClientChannelEnterServices::OnPrepareChannelEnter() {
  Note("OnPrepareChannelEnter");
  if (MirelEntryCapsule* entry = MirelEntryCapsule::Instance()) entry->OnPrepareChannelEnter();
}
