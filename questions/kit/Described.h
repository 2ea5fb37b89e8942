#pragma once
// The description of every component class a question can build: its getter and its close-all, so that
// the judge of one of its items, a key judge and a close on click close it by naming it alone. A class
// added to a widget family gets its line here.
#include "Components.h"

#include "CMenu_PPT07Main.h"
#include "PopupColor.h"
#include "PopupPlay.h"
#include "PopupsApplyToObject.h"
#include "PopupsGallery.h"
#include "PopupsPizhuToZiti.h"
#include "TbXPSMenu.h"
#include "ToolButtonsCascading.h"
#include "ToolButtonsPlain.h"

#define KIT_DESCRIBED_BY_STEM(Stem) KIT_COMPONENT(C##Stem, g_pfnGet##Stem, &C##Stem::OnCloseAll)

KIT_DESCRIBED_BY_STEM(Menu_PPT07Main)
KIT_DESCRIBED_BY_STEM(TbXPSMenu)

KIT_DESCRIBED_BY_STEM(PopPPT07Color)
KIT_DESCRIBED_BY_STEM(PopPPTCell)
KIT_DESCRIBED_BY_STEM(PopPPTCellguanli)
KIT_DESCRIBED_BY_STEM(PopPPTCellshuju)
KIT_DESCRIBED_BY_STEM(PopPPTCelltubiao)
KIT_DESCRIBED_BY_STEM(PopPPTClose)
KIT_DESCRIBED_BY_STEM(PopPPTDagang)
KIT_DESCRIBED_BY_STEM(PopPPTEffect)
KIT_DESCRIBED_BY_STEM(PopPPTFont)
KIT_DESCRIBED_BY_STEM(PopPPTHdp)
KIT_DESCRIBED_BY_STEM(PopPPTHdpbj)
KIT_DESCRIBED_BY_STEM(PopPPTHdpyj)
KIT_DESCRIBED_BY_STEM(PopPPTJjglq)
KIT_DESCRIBED_BY_STEM(PopPPTLink)
KIT_DESCRIBED_BY_STEM(PopPPTPizhu)
KIT_DESCRIBED_BY_STEM(PopPPTPlay)
KIT_DESCRIBED_BY_STEM(PopPPTTable)
KIT_DESCRIBED_BY_STEM(PopPPTTool)
KIT_DESCRIBED_BY_STEM(PopPPTTool1)
KIT_DESCRIBED_BY_STEM(PopPPTTubiao)
KIT_DESCRIBED_BY_STEM(PopPPTTupian)
KIT_DESCRIBED_BY_STEM(PopPPTTuxing)
KIT_DESCRIBED_BY_STEM(PopPPTYangshi)
KIT_DESCRIBED_BY_STEM(PopPPTZhuti)
KIT_DESCRIBED_BY_STEM(PopPPTZiti)

KIT_DESCRIBED_BY_STEM(TbPPTBgColorDh)
KIT_DESCRIBED_BY_STEM(TbPPTChexiao)
KIT_DESCRIBED_BY_STEM(TbPPTEffect)
KIT_DESCRIBED_BY_STEM(TbPPTFont)
KIT_DESCRIBED_BY_STEM(TbPPTGongshi)
KIT_DESCRIBED_BY_STEM(TbPPTInsert)
KIT_DESCRIBED_BY_STEM(TbPPTJjglq)
KIT_DESCRIBED_BY_STEM(TbPPTLine)
KIT_DESCRIBED_BY_STEM(TbPPTLiunan)
KIT_DESCRIBED_BY_STEM(TbPPTMiao)
KIT_DESCRIBED_BY_STEM(TbPPTOpen)
KIT_DESCRIBED_BY_STEM(TbPPTShuxing)
KIT_DESCRIBED_BY_STEM(TbPPTTool)

#undef KIT_DESCRIBED_BY_STEM
