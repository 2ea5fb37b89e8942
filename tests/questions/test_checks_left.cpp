// A child dialog stands over the check boxes and radio buttons of the dialog beneath as the step that opened
// it left them: the course build sets what the step's first way asks while it takes their looks, and puts
// every control back for the demonstration that plays the step afterwards.
#include "QuestionFixture.h"

#include "CButton.h"
#include "CQuestion.h"
#include "ChecksLeft.h"

#include <vector>

namespace {

class ChecksLeftTest : public QuestionTest {
protected:
    CQuestion& open(int number, int frame)
    {
        EXPECT_TRUE(installBuiltArchive(number)) << "the course build makes the archive of " << number;
        addRecord(number);
        auto& question = dynamic_cast<CQuestion&>(start(number));
        question.ShowFrame(frame);
        return question;
    }

    static std::vector<int> checksOf(const std::vector<CButton*>& buttons)
    {
        std::vector<int> states;
        for (const CButton* button : buttons)
            states.push_back(button->GetCheck());
        return states;
    }
};

// 3083's step ticks 区分大小写 and types into both boxes before 全部替换 opens the message: the box is the one
// check asked, ticked while the rule holds and clear again after.
TEST_F(ChecksLeftTest, ABoxTheStepTicksIsTickedWhileTheLooksAreTakenAndClearAfter)
{
    CQuestion& question = open(3083, 2);
    const auto asked = coursegen::checksAsked(question.manifest(), 2);
    ASSERT_EQ(asked.size(), 1u);
    CButton* box = asked.front().first;
    EXPECT_EQ(asked.front().second, BST_CHECKED);
    ASSERT_EQ(box->GetCheck(), BST_UNCHECKED);
    {
        const coursegen::ChecksLeft left(question.manifest(), 2);
        EXPECT_EQ(box->GetCheck(), BST_CHECKED);
    }
    EXPECT_EQ(box->GetCheck(), BST_UNCHECKED);
    // A frame whose judges ask no check leaves every box as it is.
    EXPECT_TRUE(coursegen::checksAsked(question.manifest(), 3).empty());
}

// 3395's step picks the second of two radio buttons (the first set as the dialog opens): the first clears
// while the second holds, and both come back as they were.
TEST_F(ChecksLeftTest, ARadioButtonTheStepPicksClearsTheOthersOfItsGroupUntilPutBack)
{
    CQuestion& question = open(3395, 2);
    const auto asked = coursegen::checksAsked(question.manifest(), 2);
    ASSERT_EQ(asked.size(), 1u);
    const std::vector<CButton*> group = asked.front().first->RadioGroup();
    ASSERT_EQ(checksOf(group), (std::vector<int> {1, 0}));
    {
        const coursegen::ChecksLeft left(question.manifest(), 2);
        EXPECT_EQ(checksOf(group), (std::vector<int> {0, 1}));
    }
    EXPECT_EQ(checksOf(group), (std::vector<int> {1, 0}));
}

}  // namespace
