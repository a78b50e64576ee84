#pragma once

/// The add-ins. The names are element names in the stored inventory.
enum class AddInType {
    skillpoints_1,
    skillpoints_5,
    skillpoints_10,
    skillpoints_25,
    skillreset,
    adfree,
    missionpack_1,
    scoremultiplier,
    capacityshards_1,
    ship_devastator,
    Length
};

/// A managed add-in is permanent and always active; an unmanaged one is used up.
enum class AddInCategory { Managed, Unmanaged };

constexpr AddInCategory GetAddInCategory(AddInType type) {
    using enum AddInType;
    const bool permanent =
        type == adfree || type == missionpack_1 || type == scoremultiplier || type == ship_devastator;
    return permanent ? AddInCategory::Managed : AddInCategory::Unmanaged;
}
