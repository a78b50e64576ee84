#pragma once

#include "engine/scene/Scene.h"

/// Places the pieces of an attribute meter under it, from left to right.
class MeterLayout {
public:
    MeterLayout(engine::Object& meter, float indent)
        : m_Meter(meter), m_First(meter.Position() + engine::kRight * indent), m_Next(m_First) {}

    /// `count` copies, `pitch` apart. With `doubleRows` the second half starts again one line lower.
    template <class T>
    std::vector<engine::Handle<T>> AddRow(const T& prefab, int count, float pitch, float height, bool doubleRows) {
        std::vector<engine::Handle<T>> items;
        for (int i = 0; i < count; ++i) {
            if (doubleRows && i == count / 2) m_Next = m_First - engine::kUp * (1.15f * height);
            items.push_back(&Add(prefab, 0.f));
            m_Next.x += pitch;
        }
        return items;
    }

    /// One copy, `gap` further right.
    template <class T>
    T& Add(const T& prefab, float gap) {
        m_Next.x += gap;
        T& item = engine::Instantiate(prefab, m_Next, prefab.Owner().Rotation());
        item.Owner().SetParent(&m_Meter);
        item.Owner().SetLayerWithChildren(m_Meter.Layer());
        return item;
    }

private:
    engine::Object& m_Meter;
    engine::Vec3 m_First;
    engine::Vec3 m_Next;
};
