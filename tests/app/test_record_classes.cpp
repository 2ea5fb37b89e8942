// The exam-history record holds at most the 40 wrong questions of one exam.
#include "TestRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(TestRecord, KeepsFortyWrongQuestionsAndDropsTheRest)
{
    CTestRecord record;
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(record.AddErrorTM(3001 + i), i < 40) << i;
    EXPECT_EQ(record.m_nErrorCount, 40);
    EXPECT_EQ(record.m_arErrorTM[0], 3001);
    EXPECT_EQ(record.m_arErrorTM[39], 3040);
}

}  // namespace
