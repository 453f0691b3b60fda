#include "services/NullCrafting.h"

CraftingFace& CraftingFace::Null() {
  static NullCrafting instance;
  return instance;
}

void NullCrafting::OpenFusion() { absent_.Note(); }
