/*
 * Gathers the addresses of the popup and tool bar specs in two constant tables. AllPictures walks
 * both, so a spec that is not entered here adds no pictures to its list.
 */
#include "WidgetTables.h"

#include "PopupColor.h"
#include "PopupPlay.h"
#include "PopupsApplyToObject.h"
#include "PopupsGallery.h"
#include "PopupsPizhuToZiti.h"
#include "ToolButtonsCascading.h"
#include "ToolButtonsPlain.h"

namespace popups {

std::span<const PopupSpec* const> AllPopupSpecs()
{
    // Static because the returned span only points at the array. When two specs share a picture
    // name, the earlier one sets its size.
    static const PopupSpec* const all[] = {
        &kPopPPTZiti, &kPopPPTZhuti, &kPopPPTYangshi, &kPopPPTTuxing, &kPopPPTTupian, &kPopPPTTubiao,
        &kPopPPTTool1, &kPopPPTTool, &kPopPPTTable, &kPopPPTPizhu, &kPopPPTPlay, &kPopPPTJjglq,
        &kPopPPTHdpyj, &kPopPPTHdp, &kPopPPTEffect, &kPopPPTClose, &kPopPPTCelltubiao, &kPopPPTCellshuju,
        &kPopPPTCellguanli, &kPopPPTCell, &kPopPPTDagang, &kPopPPT07Color, &kPopPPTFont, &kPopPPTLink,
        &kPopPPTHdpbj,
    };
    return all;
}

}  // namespace popups

namespace tools {

std::span<const ToolSpec* const> AllToolSpecs()
{
    // Walked after the popups, whose pictures therefore win over these.
    static const ToolSpec* const all[] = {
        &kTbPPTTool, &kTbPPTShuxing, &kTbPPTOpen, &kTbPPTMiao, &kTbPPTLiunan, &kTbPPTLine, &kTbPPTInsert,
        &kTbPPTGongshi, &kTbPPTFont, &kTbPPTChexiao, &kTbPPTBgColorDh, &kTbPPTJjglq, &kTbPPTEffect,
    };
    return all;
}

}  // namespace tools
