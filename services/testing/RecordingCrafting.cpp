#include "services/testing/RecordingCrafting.h"

void RecordingCrafting::OpenFusion() { Note("OpenFusion"); }
