#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Something of which the back end keeps a copy: made at the first draw, renewed when the version changes, and freed
/// once the original is gone. Always owned through a Ref.
class Uploadable : public std::enable_shared_from_this<Uploadable> {
public:
    Uploadable() = default;
    Uploadable(const Uploadable&) : Uploadable() {}
    Uploadable& operator=(const Uploadable&) = delete;

    /// Never 0, and never used twice.
    std::uint32_t Id() const { return m_Id; }
    std::uint32_t Version() const { return m_Version; }

protected:
    void MarkChanged() { ++m_Version; }

private:
    static inline std::uint32_t mLastId = 0;

    std::uint32_t m_Id = ++mLastId;
    std::uint32_t m_Version = 1;
};

}  // namespace engine
