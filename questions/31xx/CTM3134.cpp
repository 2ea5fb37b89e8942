// Question 3134: a picture inserted from Insert item 2 through the drawn file dialog, cropped from the
// picture tools, then its crop handle dragged across the slide.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3134 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            insertPicture(m_pMenu, GetterStyle::FrameSelecting);
            break;
        case 2:
        case 3:
        case 4:
            m_pCancels[n - 2] = jumpButton("btn_quxiao", 816, 488, 1);
            if (n == 3)
                onDoubleClick(hotSpot(0, 1));
            else
                onLeftDown(hotSpot(0, 1));
            break;
        case 5:
            std::tie(m_pInsert, m_pCancel) = insertStep(6);
            break;
        case 6:
            pictureTools(m_pMenu2, {&M::BuildPanel_Image_10}, 9, 1598, {item(1598), tabButton(9)});
            break;
        case 7:
            dragImage({.size = {63, 174}, .source = range(488, 547, 268, 436), .drop = range(555, 790, 188, 483),
                       .outcome = next(1)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonST* m_pCancels[3] {};  // of frames 2 to 4
    CButtonST* m_pInsert { nullptr };
    CButtonST* m_pCancel { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3134, 3134)
