#pragma once

#include <span>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/backend/View.h"

namespace engine {

class Batcher;
class Renderer;

/// Finds what a camera sees and puts it in order: by queue; within a queue the opaque first, grouped for batching, and
/// then the transparent from far to near, and in order of creation where equally far.
class CameraPass {
public:
    struct Item {
        const Renderer* renderer;
        std::uint32_t material;
        int queue;
        Blend blend;
        float distance;
        std::uint64_t batchKey;
        std::uint64_t serial;
    };

    void Collect(const Camera& camera);
    void Draw(Batcher& batcher) const;

    const View& GetView() const { return m_View; }
    std::span<const Item> Items() const { return m_Items; }

private:
    void Add(const Renderer& renderer, Vec3 sortPoint);
    void Sort();

    View m_View;
    std::vector<Item> m_Items;
};

}  // namespace engine
