// The exam's rules that need no window: the score and time texts of the result page, the remaining minutes
// of the countdown, the login's length checks in GBK bytes and the random paper's draw and pools.
#include "ExamLogin.h"
#include "RandomTest.h"
#include "TM.h"
#include "Test4Dlg.h"
#include "Test5Dlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Feeds tables of inputs and worked results to the exam pages' helpers, with values on both sides
// of each boundary. The helpers are called without any page object. The pool tests at the end go
// further: their fixture builds CTM records in list order, and the tests read back the size and
// order of the pointers that BuildPool returns.
TEST(ExamRules, ScoreTextsShowTheHalfPointButTheStoredScoreDropsIt)
{
    // 40 answers make 100 points, 2.5 each: 39 give 97.5 on the page, while the stored whole
    // number is cut to 97, not rounded to 98.
    const struct {
        int answered;
        const char* text;
        int stored;
    } cases[] = {
        { 40, "100 分", 100 }, { 39, "97.5 分", 97 }, { 1, "2.5 分", 2 }, { 0, "0 分", 0 }, { 24, "60 分", 60 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTest5Dlg::ScoreText(c.answered), c.text) << c.answered;
        EXPECT_EQ(CTest5Dlg::StoredScore(c.answered), c.stored) << c.answered;
    }
}

TEST(ExamRules, TimeUsedIsInSecondsBelowAMinuteElseInWholeMinutes)
{
    // Minutes are cut, so 119 seconds read as 1; the countdown below rounds the other way.
    const std::pair<int, const char*> cases[] = {
        { 0, "用时:0秒(红色为错误)" }, { 59, "用时:59秒(红色为错误)" }, { 60, "用时:1分钟(红色为错误)" },
        { 119, "用时:1分钟(红色为错误)" }, { 3000, "用时:50分钟(红色为错误)" },
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CTest5Dlg::TimeUsedText(seconds), text) << seconds;
}

TEST(ExamRules, RemainingMinutesRoundTheSecondsUp)
{
    // 2941 seconds are 49 minutes and 1 second and show 50.
    const std::pair<int, int> cases[] = { { 3000, 50 }, { 2941, 50 }, { 2940, 49 }, { 61, 2 }, { 60, 1 }, { 1, 1 }, { 0, 0 } };
    for (const auto& [seconds, minutes] : cases)
        EXPECT_EQ(CTest4Dlg::RemainingMinutes(seconds), minutes) << seconds;
}

TEST(ExamRules, LoginLengthsAreCountedInGbkBytes)
{
    // A seat needs exactly two bytes: one Chinese character already fills it, two take four and
    // fail.
    const std::pair<const char*, bool> seats[] = {
        { "12", true }, { "ab", true }, { "座", true }, { "1", false }, { "100", false }, { "", false },
        { "座位", false },
        { "😀1", true },  // a character GBK lacks is written as one '?'
    };
    for (const auto& [seat, accepted] : seats)
        EXPECT_EQ(examlogin::SeatAccepted(seat), accepted) << seat;

    // Of the lengths tried, 15 and 18 bytes pass whatever they hold: nine Chinese characters make
    // 18, ten make 20.
    const std::pair<std::string, bool> numbers[] = {
        { "123456789012345678", true }, { "12345678901234X", true }, { "12345678901234567X", true },
        { std::string(14, '1'), false }, { std::string(16, '1'), false }, { std::string(17, '1'), false },
        { std::string(19, '1'), false }, { "身份证号码一二三四五", false }, { "身份证号码一二三四", true },
    };
    for (const auto& [number, accepted] : numbers)
        EXPECT_EQ(examlogin::IdentityNumberAccepted(number), accepted) << number;
}

TEST(ExamRules, DrawIndexCoversThePoolAndTheTopValueTakesTheLastRecord)
{
    // 10 * 16383 / 32767 lies just below 5 and gives 4. The same sum for 32767 gives 10, one past
    // the end, yet 9 is expected; an empty pool has no index and gives -1.
    const struct {
        int pool;
        int r;
        int index;
    } cases[] = {
        { 10, 0, 0 }, { 10, 32767, 9 }, { 10, 16383, 4 }, { 1, 32767, 0 }, { 455, 32766, 454 }, { 0, 5, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(randomtest::DrawIndex(c.pool, c.r), c.index) << c.pool << " " << c.r;
}

class PoolTest : public ::testing::Test {
protected:
    CTM* add(int number, int status)
    {
        auto record = std::make_unique<CTM>();
        record->m_nTmID = number;
        record->m_nStatus = status;
        // The raw pointer is taken before the move, which leaves record null; the CTM itself stays
        // in place when m_owned grows.
        m_questions.push_back(record.get());
        m_owned.push_back(std::move(record));
        return m_questions.back();
    }

    std::vector<std::unique_ptr<CTM>> m_owned;
    std::vector<CTM*> m_questions;
};

TEST_F(PoolTest, UnfinishedQuestionsComeFirstAndEachClassIsTakenWhole)
{
    for (int i = 0; i < 30; ++i)
        add(3000 + i, i % 2 ? 0 : -1);
    for (int i = 0; i < 200; ++i)
        add(4000 + i, 1);
    for (int i = 0; i < 5; ++i)
        add(5000 + i, 2);
    const std::vector<CTM*> pool = randomtest::BuildPool(m_questions);
    // 30 unfinished are too few, so all 200 of status 1 follow, and the five of status 2 stay out.
    ASSERT_EQ(pool.size(), 230u);
    // Walked from the end: the last unfinished question first.
    EXPECT_EQ(pool.front()->m_nTmID, 3029);
    for (std::size_t i = 0; i < 30; ++i)
        EXPECT_LE(pool[i]->m_nStatus, 0);
    EXPECT_EQ(pool[30]->m_nTmID, 4199);
}

TEST_F(PoolTest, FortyUnfinishedQuestionsLeaveTheOthersOut)
{
    for (int i = 0; i < 40; ++i)
        add(3000 + i, 0);
    add(4000, 1);
    add(5000, 2);
    EXPECT_EQ(randomtest::BuildPool(m_questions).size(), 40u);
}

TEST_F(PoolTest, ASmallListKeepsCatalogueOrderForTheRest)
{
    add(3001, 2);
    add(3002, 1);
    add(3003, 0);
    add(3004, 3);
    const std::vector<CTM*> pool = randomtest::BuildPool(m_questions);
    std::vector<int> numbers;
    for (const CTM* q : pool)
        numbers.push_back(q->m_nTmID);
    // Statuses 2 and 3 share the last group in list order; a walk from the end would put 3004
    // before 3001.
    EXPECT_EQ(numbers, (std::vector<int> { 3003, 3002, 3001, 3004 }));
}

}  // namespace
