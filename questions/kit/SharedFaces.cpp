/*
 * Puts a hover and a normal picture from the shared store on an existing button.
 */
#include "SharedFaces.h"

#include "ButtonST.h"
#include "Globals.h"
#include "KM.h"

namespace kit {

bool giveSharedFaces(CButtonST* button, const std::string& stem)
{
    if (!button || !g_pCurKM)
        return false;
    const QImage hover = g_pCurKM->GetSharedImage(stem + "_in.jpg");
    const QImage plain = g_pCurKM->GetSharedImage(stem + "_out.jpg");
    // Both are checked before SetImages, so half a pair never reaches the button.
    if (hover.isNull() || plain.isNull())
        return false;
    button->SetImages(hover, 2, plain, 2);
    button->NamePictures(stem);
    return true;
}

}  // namespace kit
