#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Ends the program with a message: an absent handle was used as if it were there.
[[noreturn]] void FailOnAbsentHandle();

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

    /// While a tree is being copied, this one's counterpart in the copy; null for whatever lies outside the tree.
    Tracked* Counterpart() const { return m_Counterpart; }

protected:
    Tracked();
    ~Tracked();

    /// From here on every handle reads as absent.
    void EndLife();

private:
    friend class TreeBuilder;

    static std::vector<std::uint32_t> mGenerations;
    static std::vector<std::uint32_t> mFreeSlots;

    Life m_Life;
    mutable Tracked* m_Counterpart = nullptr;
};

}  // namespace engine
