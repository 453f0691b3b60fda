/*
 * Builds and tears down the recorders out of line.
 */
#include "features/items/testing/ItemsTestFaces.h"

ItemsTestFaces::ItemsTestFaces() = default;

ItemsTestFaces::~ItemsTestFaces() = default;
