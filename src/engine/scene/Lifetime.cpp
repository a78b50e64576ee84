/*
 * Keeps the table of generations by which a handle tells whether its target still lives, and
 * reuses the slots of freed targets.
 */
#include "engine/scene/Lifetime.h"

#include <cstdlib>

#include "engine/platform/Log.h"

namespace engine {

void FailOnAbsentHandle() {
    Log::Error("an absent object or component was used");
    std::abort();
}

constinit std::vector<std::uint32_t> Tracked::mGenerations;
constinit std::vector<std::uint32_t> Tracked::mFreeSlots;

Tracked::Tracked() {
    if (mFreeSlots.empty()) {
        m_Life.slot = static_cast<std::uint32_t>(mGenerations.size());
        mGenerations.push_back(0);
    } else {
        m_Life.slot = mFreeSlots.back();
        mFreeSlots.pop_back();
    }
    m_Life.generation = mGenerations[m_Life.slot];
}

Tracked::~Tracked() {
    // Counts from the life's own generation, so 4 becomes 6 whether or not EndLife has made it 5
    // before.
    mGenerations[m_Life.slot] = m_Life.generation + 2;
    mFreeSlots.push_back(m_Life.slot);
}

void Tracked::EndLife() {
    mGenerations[m_Life.slot] = m_Life.generation + 1;
}

}  // namespace engine
