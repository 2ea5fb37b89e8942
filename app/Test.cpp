/*
 * Deletes a paper's items with the paper; pointers to them end there.
 */
#include "Test.h"

#include "TestTM.h"

CTest::~CTest()
{
    for (CTestTM* item : m_arTestTM)
        delete item;
}
