// The shared image store is filled here, apart from the rest of the subject record, because it belongs
// to the question runtime: until that store exists a subject carries no shared images.
#include "KM.h"

void CKM::LoadCommonArchives()
{
}
