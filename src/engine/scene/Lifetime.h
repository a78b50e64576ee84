#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The base of whatever a Handle can point at.
class Tracked {
public:
    /// Names one life in the table of lives. The generation goes up by one when the life ends and by one more when its
    /// memory is freed, after which the slot is used again.
    struct Life {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool Lasts() const { return mGenerations[slot] == generation; }
        bool IsInMemory() const { return mGenerations[slot] - generation <= 1; }
    };

    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life GetLife() const { return m_Life; }
    bool IsDestroyed() const { return !m_Life.Lasts(); }

protected:
    Tracked();
    ~Tracked();

    /// From here on every handle reads as absent.
    void EndLife();

private:
    static std::vector<std::uint32_t> mGenerations;
    static std::vector<std::uint32_t> mFreeSlots;

    Life m_Life;
};

}  // namespace engine
