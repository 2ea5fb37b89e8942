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

// The faces in one column of the frame as seen, between two rows: each face's top and foot edge.
struct Column {
    int x;
    int top;
    int bottom;
};

// A row of boxes, drop-down boxes beside numbers' boxes, live and drawn, shows its faces at one height from one
// top: a drop-down box's window is taller than its face, and its face centred in it stood lower than the
// boxes beside it. Each column crosses one box right of its words.
TEST_F(BoxFaces, DropDownBoxesStandInLineWithTheBoxesBesideThem)
{
    const struct Row {
        int question;
        int frame;
        std::vector<Column> columns;
    } rows[] = {
        // 段落: 文本之前 and 度量值 laid live round the live 特殊格式 box.
        {3111, 2, {{398, 270, 305}, {570, 270, 305}, {731, 270, 305}}},
        // 段落: the live 段前 box, the drawn 行距 and 设置值.
        {3113, 2, {{402, 326, 353}, {575, 326, 353}, {725, 326, 353}}},
        // 字体's 字符间距: the live 间距 box and the drawn 度量值, then the drawn 间距 and the live 度量值.
        {3092, 2, {{378, 178, 200}, {512, 178, 200}}},
        {3092, 3, {{378, 178, 200}, {512, 178, 200}}},
    };
    for (const Row& row : rows) {
        startBuilt(row.question, row.frame);
        m_host.pump();
        const QImage seen = frameAsSeen();
        std::vector<std::vector<int>> edges;
        for (const Column& column : row.columns) {
            edges.push_back(edgeRows(seen, column.x, column.top, column.bottom));
            ASSERT_EQ(edges.back().size(), 2u) << row.question << " f" << row.frame << " x " << column.x;
            EXPECT_EQ(edges.back()[1] - edges.back()[0] + 1, platform::look::kBoxHeight) << row.question << " x " << column.x;
        }
        for (const std::vector<int>& column : edges)
            EXPECT_EQ(column, edges.front()) << row.question << " f" << row.frame;
    }
}

// 3365: the minutes box and the folder box the class lays are taller than the inside of their faces: the faces'
// edges stay whole round them (the edits painted over them).
TEST_F(BoxFaces, AnEditTallerThanItsFaceLeavesTheFacesEdgesWhole)
{
    startBuilt(3365, 3);
    m_host.pump();
    const QImage seen = frameAsSeen();
    for (const Column& column : {Column {400, 152, 186}, Column {800, 186, 218}}) {
        const std::vector<int> rows = edgeRows(seen, column.x, column.top, column.bottom);
        ASSERT_EQ(rows.size(), 2u) << "x " << column.x;
        EXPECT_EQ(rows[1] - rows[0] + 1, platform::look::kBoxHeight) << "x " << column.x;
    }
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
