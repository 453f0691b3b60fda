#pragma once

// The store a build is made for.
enum class TargetStoreType : int { None = 0, GooglePlay = 1, AppleAppStore = 2, Steam = 3, OneStore = 4 };
