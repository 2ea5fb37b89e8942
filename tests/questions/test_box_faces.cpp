// The boxes a question lays live over a dialog's picture look like the boxes the picture draws beside them, and
// a drop-down box shows its list as a list box does, through the window system's entry.
#include "CComboBox.h"
#include "DialogLook.h"
#include "QuestionFixture.h"
#include "support/QtInput.h"

#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

class BoxFaces : public QuestionTest {
protected:
    // The frame's drop-down box whose window has that corner.
    static CComboBox* comboAt(CPoint corner)
    {
        for (CWnd* child : g_pCurFrame->GetChildWindows()) {
            CRect rect;
            child->GetWindowRect(&rect);
            g_pCurFrame->ScreenToClient(&rect);
            if (auto* combo = dynamic_cast<CComboBox*>(child); combo && rect.TopLeft() == corner)
                return combo;
        }
        return nullptr;
    }

    // The rows of column `x` between `top` and `bottom` that show a box's edge, as the frame is seen: the
    // edge's ink as dark as the picture's compression leaves it, far darker than the faces round it.
    static std::vector<int> edgeRows(const QImage& seen, int x, int top, int bottom)
    {
        std::vector<int> rows;
        for (int y = top; y <= bottom; ++y)
            if (qGray(seen.pixel(x, y)) < 180)
                rows.push_back(y);
        return rows;
    }
};

// 字体: the live 中文字体 box under the painted 西文字体 box, one column of the frame crossing both right of their
// words: the two faces are as tall as each other.
TEST_F(BoxFaces, TheLiveDropDownIsAsTallAsThePaintedBoxAboveIt)
{
    startBuilt(3089, 2);
    m_host.pump();
    ASSERT_NE(comboAt(CPoint(283, 230)), nullptr);
    const std::vector<int> rows = edgeRows(frameAsSeen(), 465, 185, 262);
    ASSERT_EQ(rows.size(), 4u) << "the top and foot of the painted box, then of the live one";
    EXPECT_EQ(rows[1] - rows[0], rows[3] - rows[2]);
    EXPECT_EQ(rows[3] - rows[2] + 1, platform::look::kBoxHeight);
}

// 另存为: the 保存类型 box dropped with a click on its arrow shows its words selected and no caret; closed
// again, the box takes typing as before.
TEST_F(BoxFaces, AnOpenListLeavesItsBoxWordsSelectedWithoutACaret)
{
    startBuilt(3021, 2);
    m_host.pump();
    CComboBox* type = comboAt(CPoint(342, 454));
    ASSERT_NE(type, nullptr);
    auto* box = type->clientWidget()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    QLineEdit* line = box->lineEdit();
    ASSERT_NE(line, nullptr);
    clickOnFrame(CPoint(810, 466));
    ASSERT_TRUE(type->GetDroppedState());
    EXPECT_EQ(line->selectedText(), line->text());
    // Where a caret would stand, at the end of the words, the column shows the selection's ground, not ink.
    const QImage seen = frameAsSeen();
    const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(line->mapTo(g_pCurFrame->clientWidget(), QPoint(0, 0)));
    int ink = 0;
    for (int x = caret.left(); x <= caret.right(); ++x)
        for (int y = caret.top(); y <= caret.bottom(); ++y)
            ink += qGray(seen.pixel(x, y)) < 60 ? 1 : 0;
    EXPECT_LT(ink, 3) << "a caret in the box under its open list";

    // Closed again by a click on its arrow, as the learner closes it.
    clickOnFrame(CPoint(810, 466));
    ASSERT_FALSE(type->GetDroppedState());
    clickOnFrame(CPoint(700, 466));
    testsupport::qtinput::keyDown('X', std::string("x"));
    testsupport::qtinput::keyUp('X');
    m_host.pump();
    EXPECT_TRUE(line->text().contains(QLatin1Char('x'))) << line->text().toStdString();
}

}  // namespace
