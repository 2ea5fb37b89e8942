// Question 3145: word art 16 of the gallery, its placeholder chosen by a hot spot and removed with Delete.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3145 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            wordArtGallery(m_pMenu, 1197);
        else if (n == 2)
            onLeftDown(hotSpot(0, 1));
        else if (n == 3)
            onKey(VK_DELETE, VK_DELETE, next(1));
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3145, 3145)
