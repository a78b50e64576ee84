#pragma once

#include "engine/math/Vector.h"

namespace engine {
class DataNode;
}

/// A range of whole numbers, written `[min, max]` in data. The ends are taken as they stand, even when crossed.
struct MinMax {
    int m_Min = 0;
    int m_Max = 0;

    static MinMax Read(const engine::DataNode& node);

    void Set(int min, int max) { *this = {min, max}; }
    void Set(const MinMax& other) { *this = other; }
    /// Never `m_Max` itself, unless the range is empty.
    int RandomInt() const;
    int Distance() const { return m_Min < m_Max ? m_Max - m_Min : m_Min - m_Max; }
    bool Empty() const { return m_Min == 0 && m_Max == 0; }
    bool Contains(int value) const { return m_Min <= value && value <= m_Max; }
    /// Shifts both ends.
    void Add(int value) { Set(m_Min + value, m_Max + value); }
};

/// A range of floats, written `[min, max]` in data.
struct MinMaxF {
    float m_Min = 0.f;
    float m_Max = 0.f;

    static MinMaxF Read(const engine::DataNode& node);

    void Set(float min, float max) { *this = {min, max}; }
    void Set(const MinMaxF& other) { *this = other; }
    /// Both ends are included.
    float RandomF() const;
    float Distance() const { return std::abs(m_Min - m_Max); }
    bool Contains(float value) const { return m_Min <= value && value <= m_Max; }
    /// Adds end to end.
    void Add(const MinMaxF& other) { Set(m_Min + other.m_Min, m_Max + other.m_Max); }
};

/// A box of vectors, written `[[x, y, z], [x, y, z]]` in data.
struct MinMaxVector3 {
    engine::Vec3 m_Min;
    engine::Vec3 m_Max;

    static MinMaxVector3 Read(const engine::DataNode& node);

    engine::Vec3 Direction() const { return m_Max - m_Min; }
    engine::Vec3 RandomVector3() const;
    float RandomX() const;
    float RandomY() const;
    float RandomZ() const;
};
