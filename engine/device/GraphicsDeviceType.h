#pragma once

namespace engine {

// The graphics interface of the device. Screen read-backs come out upright
// on the OpenGL family, Vulkan and the headless device (Null), and upside
// down on the others.
enum class GraphicsDeviceType { Null = 0, Direct3D11, Direct3D12, Metal, OpenGLCore, OpenGLES2, OpenGLES3, Vulkan };

}  // namespace engine
