/*
 * Returns a span over one static array of the two ribbons' models, so it stays valid after the
 * call.
 */
#include "PictureSharing.h"

#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"

std::span<const ribbon::RibbonModel* const> PictureSharingRibbons()
{
    static const ribbon::RibbonModel* const models[] = {&CMenu_PPT07Main::Tables().model(),
                                                        &CMenu_Excel07Main::Tables().model()};
    return models;
}
