#pragma once
// The groups of every tab's band: the name the band shows under each run of its items, centred on the
// band's foot with a thin line between groups, and the stretch of the band the group spans. The course
// build draws them on the band's background picture, found by its store name.
#include <span>
#include <string>

namespace ribbon {

struct BandGroup {
    const char* name;
    short left;
    short right;  // the first column past the group
};

// The groups of the band whose background picture has that store name ("menu_PPT07main\\bk_01.jpg", in
// any case); empty for a picture that is no band's.
std::span<const BandGroup> bandGroupsOf(const std::string& background);

}  // namespace ribbon
