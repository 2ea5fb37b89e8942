/*
 * Appends wrong question numbers to a fixed array behind a bounds check.
 */
#include "TestRecord.h"

bool CTestRecord::AddErrorTM(int nTmID)
{
    // The count is a public member, so a negative value is refused as well as a full array.
    if (m_nErrorCount < 0 || m_nErrorCount >= kMaxErrors)
        return false;
    m_arErrorTM[m_nErrorCount++] = nTmID;
    return true;
}
