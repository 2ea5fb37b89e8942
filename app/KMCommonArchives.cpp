// The shared image archives are read by the question runtime, which sits above the catalogue; it installs
// its reader through the store's hook at start-up. Without it a subject carries no shared images.
#include "KM.h"

#include "Globals.h"

// Only the current subject's store is ever looked up, so that is where the images go, whichever subject
// the catalogue reader is adding.
void CKM::LoadCommonArchives()
{
    if (CSharedImageStore::s_pfnLoadCommonArchives && g_pCurKM)
        CSharedImageStore::s_pfnLoadCommonArchives(*g_pCurKM);
}
