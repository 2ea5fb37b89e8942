#pragma once
// What some questions do to a drop-down tool button besides judging its items: close only its drop-down
// (the open flag cleared first, as the questions clear it themselves) and give its bar button other faces
// from the shared picture store.
#include "Components.h"
#include "Outcome.h"

#include "ButtonST.h"
#include "Globals.h"
#include "KM.h"

#include <string>

namespace kit {

// Clears the tool's open flag, then hides every level of this instance (its class's getter answers with it
// meanwhile, so the hide operations reach it).
template <Component Tool>
Closer closeDropDown(Tool* tool)
{
    return [tool] {
        if (!tool)
            return;
        tool->m_bOpen = 0;
        Tool* const before = pinnedInstance<Tool>;
        pinnedInstance<Tool> = tool;
        tool->CloseDropDown();
        pinnedInstance<Tool> = before;
    };
}

// The button shows the shared pictures `folder\stem_in.jpg` (hover and pressed) and `folder\stem_out.jpg`
// and keeps its size: the faces are drawn into the place the bar gave it.
inline void sharedFaces(CButtonST* button, const std::string& folderAndStem)
{
    if (!button || !g_pCurKM)
        return;
    button->SetImages(g_pCurKM->GetSharedImage(folderAndStem + "_in.jpg"), 2,
                      g_pCurKM->GetSharedImage(folderAndStem + "_out.jpg"), 2);
    button->NamePictures(folderAndStem);
}

}  // namespace kit
