#pragma once

#include <vector>

#include "core/Ranges.h"
#include "engine/scene/Component.h"

/// A far belt of rocks round the up axis of its object, strewn when it starts.
class AsteroidRing : public engine::Component {
public:
    static void Describe(engine::Description<AsteroidRing>& type);

    float m_Height = 1.f;  ///< The belt's thickness.

private:
    void OnStart() override;

    std::vector<engine::Handle<engine::Object>> m_Rocks;  ///< Templates, taken in turn.
    int m_Count = 100;
    MinMaxF m_Radius{40.f, 60.f};
    MinMaxF m_Size{0.1f, 1.f};  ///< Most rocks are near the small end.
};
