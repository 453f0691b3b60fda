// The translation unit that builds the test frameworks' precompiled header
// (cmake/TestPch.cmake); it holds no code of its own.
