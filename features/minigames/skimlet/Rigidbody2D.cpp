/*
 * Enters each body into the physics scene as it wakes.
 */
#include "features/minigames/skimlet/Rigidbody2D.h"

#include "features/minigames/skimlet/Physics2DScene.h"

void Rigidbody2D::Awake() { Physics2DScene::Join(*this); }
