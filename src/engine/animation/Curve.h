#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class DataNode;

/// The way from one key to the next. InOut comes to rest at each key; Spline flows through them.
enum class Ease { Linear, InOut, Spline, Step };

/// A value that changes over time, and holds its first and last key beyond them. In data it is one value, a list of
/// values spread evenly from 0 to 1, or a map from times to values.
template <class T>
class Keyframes {
public:
    struct Key {
        float time;
        T value;
    };

    Keyframes() = default;
    explicit Keyframes(T constant) : m_Keys{{0.f, constant}} {}
    Keyframes(T atZero, T atOne) : m_Keys{{0.f, atZero}, {1.f, atOne}} {}
    static Keyframes Read(const DataNode& node);

    bool IsEmpty() const { return m_Keys.empty(); }
    /// In order of time.
    const std::vector<Key>& Keys() const { return m_Keys; }
    /// The default of T when there is no key.
    T Evaluate(float time, Ease ease = Ease::Linear) const;

private:
    T Slope(std::size_t key) const;

    std::vector<Key> m_Keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

/// The value of the highest key, and at least 0.
float Highest(const Curve& curve);

}  // namespace engine
