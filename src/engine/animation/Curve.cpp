/*
 * Reads keyed values from data and evaluates them between keys. Reading puts its three layouts
 * through one step that insists on rising times; evaluation relies on that order to find its
 * segment and to divide by its span.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

float TimeOf(const DataNode& entry) {
    const std::string& key = entry.Key();
    float time = 0.f;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), time);
    // The whole key must be a number: "0.5s" leaves a rest and fails, and so does "inf", which
    // from_chars itself accepts.
    if (error != std::errc() || end != key.data() + key.size() || !std::isfinite(time)) entry.Fail("is not a time");
    return time;
}

/// A vector, and a colour too, may itself be written as a list of numbers.
template <class T>
bool IsOneValue(const DataNode& node) {
    if (!node.IsList()) return !node.IsMap();
    if (std::is_same_v<T, float> || node.Items().empty()) return false;
    const DataNode& first = node.Items().front();
    // A vector such as [1, 2, 3] is one value, as its first item is a scalar; [[0, 0, 0], [1, 1,
    // 1]] is two keys. Colours written as text with a leading # make a list of keys too.
    return first.IsScalar() && !first.AsString().starts_with('#');
}

}  // namespace

template <class T>
Keyframes<T> Keyframes<T>::Read(const DataNode& node) {
    Keyframes curve;
    const auto add = [&curve](float time, const DataNode& value) {
        if (!curve.IsEmpty() && time <= curve.m_Keys.back().time) value.Fail("must be later than the key before it");
        ReadField(value, curve.m_Keys.emplace_back(Key{time}).value, nullptr);
    };
    if (IsOneValue<T>(node)) {
        add(0.f, node);
    } else if (node.IsList()) {
        // Three items fall at 0, 0.5 and 1. The lower limit of 1 avoids dividing by zero for a
        // lone item, which falls at 0.
        const float gaps = std::max(static_cast<float>(node.Items().size()) - 1.f, 1.f);
        for (const DataNode& item : node.Items()) add(static_cast<float>(curve.m_Keys.size()) / gaps, item);
    } else {
        for (const DataNode& entry : node.Entries()) add(TimeOf(entry), entry);
    }
    if (curve.IsEmpty()) node.Fail("needs at least one value");
    return curve;
}

template <class T>
T Keyframes<T>::Slope(std::size_t key) const {
    const std::size_t last = m_Keys.size() - 1;
    if (key > 0 && key < last)
        return (m_Keys[key + 1].value - m_Keys[key - 1].value) * (1.f / (m_Keys[key + 1].time - m_Keys[key - 1].time));
    // A curve that ends where it began flows through the seam; any other starts and ends at rest.
    const float span = m_Keys[1].time - m_Keys[0].time + m_Keys[last].time - m_Keys[last - 1].time;
    return (m_Keys[1].value - m_Keys[last - 1].value) * (m_Keys[0].value == m_Keys[last].value ? 1.f / span : 0.f);
}

template <class T>
T Keyframes<T>::Evaluate(float time, Ease ease) const {
    if (m_Keys.empty()) return T();
    std::size_t next = 0;
    while (next < m_Keys.size() && m_Keys[next].time <= time) ++next;
    if (next == 0) return m_Keys.front().value;
    if (next == m_Keys.size() || ease == Ease::Step) return m_Keys[next - 1].value;

    const Key &from = m_Keys[next - 1], &to = m_Keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    const T value = from.value + (to.value - from.value) * (ease == Ease::Linear ? t : t * t * (3.f - 2.f * t));
    if (ease != Ease::Spline) return value;
    // A cubic Hermite curve: the added term is 0 at both keys, so they are met exactly. From 0 to
    // 1 over one second with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight
    // line.
    return value + (Slope(next - 1) * (1.f - t) - Slope(next) * t) * (t * (1.f - t) * span);
}

// The template's bodies live here, so a further value type needs its own line.
template class Keyframes<float>;
template class Keyframes<Vec3>;
template class Keyframes<Color>;

float Highest(const Curve& curve) {
    float highest = 0.f;
    for (const Curve::Key& key : curve.Keys()) highest = std::max(highest, key.value);
    return highest;
}

}  // namespace engine
