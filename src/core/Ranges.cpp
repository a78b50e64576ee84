/*
 * Reads two-ended ranges from data and draws random values between their ends.
 */
#include "core/Ranges.h"

#include "engine/math/Random.h"
#include "engine/resources/DataNode.h"

using namespace engine;

namespace {

// The readers take items 0 and 1 without a check of their own, so anything but a list of two has
// to be stopped here.
const std::vector<DataNode>& Ends(const DataNode& node) {
    if (!node.IsList() || node.Items().size() != 2) node.Fail("a range is written as [min, max]");
    return node.Items();
}

}  // namespace

MinMax MinMax::Read(const DataNode& node) {
    return {Ends(node)[0].AsInt(), Ends(node)[1].AsInt()};
}

int MinMax::RandomInt() const {
    // The upper end is left out: [1, 4] gives 1, 2 or 3.
    return Random().Range(m_Min, m_Max);
}

MinMaxF MinMaxF::Read(const DataNode& node) {
    return {Ends(node)[0].AsFloat(), Ends(node)[1].AsFloat()};
}

float MinMaxF::RandomF() const {
    return Random().Range(m_Min, m_Max);
}

MinMaxVector3 MinMaxVector3::Read(const DataNode& node) {
    return {Ends(node)[0].AsVec3(), Ends(node)[1].AsVec3()};
}

Vec3 MinMaxVector3::RandomVector3() const {
    // Each axis has its own draw, so the result can lie anywhere in the box and not just on the
    // line between its corners. The draws are made in the order x, y, z.
    const float x = RandomX(), y = RandomY(), z = RandomZ();
    return {x, y, z};
}

float MinMaxVector3::RandomX() const {
    return Random().Range(m_Min.x, m_Max.x);
}

float MinMaxVector3::RandomY() const {
    return Random().Range(m_Min.y, m_Max.y);
}

float MinMaxVector3::RandomZ() const {
    return Random().Range(m_Min.z, m_Max.z);
}
