// Question 3202: a picture inserted into each of four SmartArt shapes: the shape's picture spot, the
// file, btn_insert.
#include "DialogControls.h"
#include "QuestionFactory.h"

class CTM3202 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n))
            insertChain(n, 1, 12);
    }
};

REGISTER_QUESTION(CTM3202, 3202)
