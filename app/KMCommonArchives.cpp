// The shared image archives are read by the question runtime, which sits above the catalogue; it installs
// its reader through the store's hook at start-up. Without it a subject carries no shared images.
#include "KM.h"

void CKM::LoadCommonArchives()
{
    if (CSharedImageStore::s_pfnLoadCommonArchives)
        CSharedImageStore::s_pfnLoadCommonArchives(*this);
}
