/*
 * Finds which running colliders overlap and answers casts against them. Colliders join and leave
 * one unordered list through Add and Remove, and both jobs read it afresh on each call. Each tick,
 * DeliverContacts has FindOverlaps sweep the list along x into pairs sorted by serial, then merges
 * these with the last tick's pairs to tell enters, stays and exits apart. Casts test the list one
 * by one, with the caller's layer mask in place of the layer pairing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {

std::vector<Collider*> running;

/// A collider as the sweep along x sees it.
struct Candidate {
    // Edges of the world bounds in x and y; z is left to the exact volume test.
    float left, right, bottom, top;
    std::uint32_t layerBit, meets;
    Collider* collider;
};

std::optional<RayHit> CastAt(Collider& collider, const Ray& ray, float maxDistance, LayerMask mask) {
    if (!mask.Contains(collider.Owner().Layer())) return std::nullopt;
    const std::optional<Volume::Hit> hit = collider.WorldVolume().Cast(ray, maxDistance);
    if (!hit) return std::nullopt;
    return RayHit{&collider, ray.PointAt(hit->distance), hit->normal, hit->distance};
}

// Equal distances fall back to the serial, because Remove reorders the list and its order would
// otherwise pick the winner.
bool IsNearer(const RayHit& a, const RayHit& b) {
    return std::pair(a.distance, a.collider->Serial()) < std::pair(b.distance, b.collider->Serial());
}

}  // namespace

struct Physics::Overlap {
    std::pair<std::uint64_t, std::uint64_t> serials;
    // Handles rather than pointers, because an overlap is kept until the next tick and a collider
    // may be gone by then.
    Handle<Collider> first, second;
    std::uint32_t switches;

    Overlap(Collider& a, Collider& b)
        : serials(a.Serial(), b.Serial()), first(&a), second(&b), switches(a.m_Switches + b.m_Switches) {}

    // Remove raises a collider's count, so a pair recorded before either was switched off stays
    // void even when both run again. Counts of 2 and 3 are stored as 5; one removal makes the sum
    // 6.
    bool Holds() const { return first && second && first->m_Switches + second->m_Switches == switches; }

    void Deliver(Contact contact) const {
        if (!Holds()) return;
        World::Current().DeliverContact(first->Owner(), contact, *second);
        World::Current().DeliverContact(second->Owner(), contact, *first);
    }
};

void Physics::Add(Collider& collider) {
    collider.m_Place = running.size();
    running.push_back(&collider);
}

// Fills the gap with the last collider, which avoids shifting the rest but changes their order.
// The moved collider must learn its new place, or its own removal would take out another one.
void Physics::Remove(Collider& collider) {
    ++collider.m_Switches;
    running.back()->m_Place = collider.m_Place;
    running[collider.m_Place] = running.back();
    running.pop_back();
}

const std::vector<Collider*>& Physics::RunningColliders() {
    return running;
}

void Physics::FindOverlaps(std::vector<Overlap>& overlaps) {
    static std::vector<Candidate> candidates;
    candidates.clear();
    for (Collider* collider : running) {
        const int layer = collider->Owner().Layer();
        const LayerMask meets = LayerMask::Meeting(layer);
        if (meets.bits == 0) continue;
        const Bounds bounds = collider->WorldBounds();
        const Vec3 min = bounds.Min(), max = bounds.Max();
        // A position that is not a number would break the sort.
        if (min.x <= max.x) candidates.push_back({min.x, max.x, min.y, max.y, 1u << layer, meets.bits, collider});
    }
    // With the left edges in order, the inner loop can stop at the first b beyond a's right edge:
    // if a spans 0 to 2, a b that starts at 2.5 ends it, since those after it start no earlier.
    std::ranges::sort(candidates, {}, &Candidate::left);

    for (auto a = candidates.begin(); a != candidates.end(); ++a) {
        for (auto b = a + 1; b != candidates.end() && b->left <= a->right; ++b) {
            // Tests a's mask alone, and a is whichever sorts first, so this counts on the layer
            // pairing being the same both ways.
            if (b->bottom > a->top || b->top < a->bottom || !(a->meets & b->layerBit)) continue;
            // The lower serial goes first, so that a pair has the same key in every tick,
            // whichever collider lies further left.
            const auto [first, second] = std::ranges::minmax(a->collider, b->collider, {}, &Collider::Serial);
            if (&first->Owner() != &second->Owner() && first->WorldVolume().Overlaps(second->WorldVolume()))
                overlaps.emplace_back(*first, *second);
        }
    }
    std::ranges::sort(overlaps, {}, &Overlap::serials);
}

void Physics::DeliverContacts() {
    static std::vector<Overlap> present, previous;
    // Swapped, not copied: a copy would reallocate at each new largest count, and both keep their room this way.
    std::swap(present, previous);
    present.clear();
    FindOverlaps(present);

    auto old = previous.begin();
    // Both lists are sorted by serials, so one pass compares them. With (1,2) and (1,4) before and
    // (1,3) and (1,4) now, (1,2) exits, (1,3) enters and stays, and (1,4) just stays.
    for (const Overlap& overlap : present) {
        for (; old != previous.end() && old->serials < overlap.serials; ++old) old->Deliver(Contact::Exit);
        const bool known = old != previous.end() && old->serials == overlap.serials;
        // Different switches mean that a collider was off in between, so the pair enters anew,
        // without an exit for the old overlap.
        if (!known || old->switches != overlap.switches) overlap.Deliver(Contact::Enter);
        if (known) ++old;
        overlap.Deliver(Contact::Stay);
    }
    for (; old != previous.end(); ++old) old->Deliver(Contact::Exit);
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    // Unit length makes the distances and the limit count in world units.
    const Ray ray{origin, Normalized(direction)};
    std::optional<RayHit> nearest;
    for (Collider* collider : running) {
        const std::optional<RayHit> hit = CastAt(*collider, ray, maxDistance, mask);
        if (hit && (!nearest || IsNearer(*hit, *nearest))) nearest = hit;
    }
    return nearest;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RayHit> hits;
    for (Collider* collider : running)
        if (const std::optional<RayHit> hit = CastAt(*collider, ray, maxDistance, mask)) hits.push_back(*hit);
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask) {
    return Raycast(from, to - from, Distance(from, to), mask);
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask) {
    const Volume sphere{.center = center, .radius = radius};
    return std::ranges::any_of(running, [&](const Collider* collider) {
        return mask.Contains(collider->Owner().Layer()) && collider->WorldVolume().Overlaps(sphere);
    });
}

}  // namespace engine
