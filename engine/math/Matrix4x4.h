#pragma once

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Quaternion;

// 4x4 float matrix, stored column-major (m[col * 4 + row]); element m<row><col>
// is operator()(row, col). Vectors are columns: (A * B) * v applies B first.
//
// Cameras: view space is left-handed like the world (camera looks along +Z,
// Y up). Perspective and Ortho map view space to clip space whose normalised
// device coordinates run from -1 to 1 on every axis, near plane at z = -1
// and far plane at z = +1; clip w equals view z for Perspective.
struct Matrix4x4 {
    float m[16] = {0.0f};

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Element at (row, col), both 0..3 (unchecked).
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    // Element by column-major index 0..15; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    // Translation part (last column).
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Vertical field of view in degrees; see the class comment for the
    // clip-space convention.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world matrix of an object at `from` whose forward (+Z) points
    // at `to`, with `up` as in Quaternion::LookRotation. Its Inverse() is the
    // world-to-view matrix of a camera placed there.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    // Zero matrix when singular (determinant exactly 0).
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    // Full transform with the projective divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform (rotation, scale and translation; last row ignored).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction transform (upper 3x3 only; no translation).
    Vector3 MultiplyVector(const Vector3& vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
// Column by column with Vector4's approximate ==.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
