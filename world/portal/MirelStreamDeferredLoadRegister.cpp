/*
 * Hands the addresses of its list's entries to the loader, so objectEntryDatas must not change
 * between Regist and UnRegist.
 */
#include "world/portal/MirelStreamDeferredLoadRegister.h"

#include "world/portal/MirelStreamDeferredLoadManager.h"

void MirelStreamDeferredLoadRegister::Regist() {
  MirelStreamDeferredLoadManager* manager = MirelStreamDeferredLoadManager::Instance();
  if (manager == nullptr) return;
  for (const SavedStreamObjectEntryData& entry : objectEntryDatas) manager->AddNode(entry);
}

void MirelStreamDeferredLoadRegister::UnRegist() {
  if (!MirelStreamDeferredLoadManager::IsCheckInstance()) return;
  MirelStreamDeferredLoadManager* manager = MirelStreamDeferredLoadManager::Instance();
  for (const SavedStreamObjectEntryData& entry : objectEntryDatas) manager->RemoveNode(entry);
}

// The loader's nodes point into this object's list, so they must go first; entries already removed
// are simply not found.
void MirelStreamDeferredLoadRegister::OnDestroy() { UnRegist(); }
