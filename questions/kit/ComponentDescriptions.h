#pragma once
// The descriptions of the component classes the questions of 3067 to 3100 build: the ribbon, the text
// context menu, the colour palette and two tool buttons. With them the kit closes each component by
// itself: the judges of its items, the close on click and a key judge's first act.
#include "Components.h"

#include "CMenu_PPT07Main.h"
#include "PopupColor.h"
#include "PopupsGallery.h"
#include "ToolButtonsPlain.h"

KIT_COMPONENT(CMenu_PPT07Main, g_pfnGetMenu_PPT07Main, &CMenu_PPT07Main::OnCloseAll)
KIT_COMPONENT(CPopPPTFont, g_pfnGetPopPPTFont, &CPopPPTFont::OnCloseAll)
KIT_COMPONENT(CPopPPT07Color, g_pfnGetPopPPT07Color, &CPopPPT07Color::OnCloseAll)
KIT_COMPONENT(CTbPPTLine, g_pfnGetTbPPTLine, &CTbPPTLine::OnCloseAll)
KIT_COMPONENT(CTbPPTChexiao, g_pfnGetTbPPTChexiao, &CTbPPTChexiao::OnCloseAll)
