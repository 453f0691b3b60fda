/*
 * Switches the recorded items' query manager on before a test uses them.
 */
#include "features/enchant/succession/testing/SuccessionFaces.h"

SuccessionFaces::SuccessionFaces() { items.hasItemQueryManager = true; }

SuccessionFaces::~SuccessionFaces() = default;
