#pragma once
// Texts typed into the shapes of a drawing: each frame lays a box for the words on the shape's face
// (CQuestion::shapeWordsBox), and a press on the frame inside the confirming area, while the box holds
// exactly the text asked for, moves on. A press inside the box goes to the box and judges nothing.
#include "CQuestion.h"

#include "EditEx.h"

#include <array>
#include <cstddef>

namespace kit {

struct TextBoxStep {
    CRect box;
    Area confirm;
    const char* text;
};

}  // namespace kit

// The step over any question base.
template <class Base>
class CTextBoxSteps : public Base {
protected:
    CEditEx* textBoxStep(const kit::TextBoxStep& step)
    {
        CEditEx* box = this->shapeWordsBox(step.box);
        this->onLeftDown(this->areaClick(step.confirm, kit::next(1), kit::textIs(box, {step.text})));
        return box;
    }
};

namespace kit {

// The drawing selected by a hot spot on frame 1, then one text box a frame.
template <std::size_t N, const TextBoxStep (&Steps)[N]>
class TextBoxQuestion : public CTextBoxSteps<CQuestion> {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n - 2 < int(N))
            m_boxes[std::size_t(n - 2)] = textBoxStep(Steps[n - 2]);
    }

private:
    std::array<CEditEx*, N> m_boxes {};
};

}  // namespace kit
