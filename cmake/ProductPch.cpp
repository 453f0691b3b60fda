// The translation unit that builds the product's precompiled header
// (cmake/ProductPch.cmake); it holds no code of its own.
