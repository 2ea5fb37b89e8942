// The question kit: the template's prologue, the judge patterns driven through real input, the context
// menu's placement and the component getters.
#include "QuestionFixture.h"

#include "ArchiveWriter.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "CQuestion.h"
#include "EditEx.h"
#include "Gbk.h"
#include "Input.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <functional>

namespace {

using namespace kit;

// A pop-up menu as the pop-up classes are: a main panel laid over the frame, placed by ShowAt, owned by the
// question through its owned-object list.
class TestPopup : public CObject {
public:
    TestPopup(CBkDialog* pParent, int x, int y)
    {
        g_pCurTM->RegisterOwned(this);
        m_pPanel = new CBkDialog(pParent);
        m_pPanel->Create(CBkDialog::IDD_CHILD_PANEL, pParent);
        m_pPanel->SetWindowPos(static_cast<const CWnd*>(nullptr), x, y, 150, 360, SWP_NOZORDER | SWP_NOACTIVATE);
        m_pPanel->ShowWindow(SW_HIDE);
    }
    void ShowAt(int x, int y)
    {
        m_pPanel->SetWindowPos(static_cast<const CWnd*>(nullptr), x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_pPanel->ShowWindow(SW_SHOW);
    }
    static int OnCloseAll(CWnd*);

    CBkDialog* m_pPanel { nullptr };
    int m_bOpen { 1 };
};
CInstanceGetter<TestPopup> g_pfnGetTestPopup;

int TestPopup::OnCloseAll(CWnd*)
{
    if (TestPopup* popup = g_pfnGetTestPopup())
        popup->m_pPanel->ShowWindow(SW_HIDE);
    return 0;
}

// A kit question whose frame cases the test writes.
class CKitQuestion : public CQuestion {
public:
    static inline std::function<void(CKitQuestion&, int)> s_cases;
    std::vector<int> m_built;

    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        m_built.push_back(n);
        if (s_cases)
            s_cases(*this, n);
    }
    using CQuestion::accept;
    using CQuestion::areaClick;
    using CQuestion::blink;
    using CQuestion::closeOnClick;
    using CQuestion::component;
    using CQuestion::contextMenu;
    using CQuestion::edit;
    using CQuestion::hotSpot;
    using CQuestion::imageButton;
    using CQuestion::judge;
    using CQuestion::judgeChange;
    using CQuestion::onKey;
    using CQuestion::onLeftDown;
    using CQuestion::onRightDown;
};

std::string jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

class KitTest : public QuestionTest {
protected:
    void SetUp() override
    {
        QuestionTest::SetUp();
        for (m_number = 3001; CQuestionFactory::Find(m_number); ++m_number) {
        }
        CQuestionFactory::Register(m_number, [] { return static_cast<CFrameMgr*>(new CKitQuestion); });
        CKitQuestion::s_cases = nullptr;
        // Three frames, a hot spot (100, 100)-(200, 150) on each, two methods on frame 1 and one on the others.
        std::string script = "[Course]\r\n";
        CArchiveWriter archive;
        for (int j = 1; j <= 3; ++j) {
            const std::string n = std::to_string(j);
            script += "backG_" + n + "=bk_" + n + ".jpg\r\nfocus_" + n + "=<(255,0,0)a,4,100,100,200,150>\r\n";
            script += "TISHI_" + n + "_LC=" + (j == 1 ? "2" : "1") + "\r\nTISHI_" + n + "_LINE_1=(255,0,0),a\r\n";
            archive.AddFile("bk_" + n + ".jpg", jpeg(1024, 600));
        }
        script += "TISHI_1_LINE_2=(255,0,0),b\r\n";
        archive.AddFile("course.ini", gbk::fromUtf8(script));
        archive.AddFile("btn_ok_in.jpg", jpeg(60, 20)).AddFile("btn_ok_out.jpg", jpeg(60, 20));
        ASSERT_TRUE(archive.WriteFile(m_folder + "/dat/tmdb/" + std::to_string(m_number) + ".dat"));
    }
    void TearDown() override
    {
        QuestionTest::TearDown();
        CQuestionFactory::Unregister(m_number);
        CKitQuestion::s_cases = nullptr;
    }

    CKitQuestion& play(std::function<void(CKitQuestion&, int)> cases)
    {
        CKitQuestion::s_cases = std::move(cases);
        return static_cast<CKitQuestion&>(start(m_number));
    }
    std::int64_t detailRows(int frame, int method) const
    {
        return countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = " + std::to_string(frame) +
                         " and f_method = " + std::to_string(method));
    }
    void click(CPoint client)
    {
        m_ui.click(onScreen(client));
        m_ui.advance(600);
    }

    int m_number { 0 };
};

TEST_F(KitTest, ThePrologueInstallsTheHooksOnlyForFramesOfTheQuestion)
{
    CKitQuestion& question = play(nullptr);
    CFrame& first = *question.m_arFrames[0]->m_pFrame;
    EXPECT_TRUE(first.m_pfnOnLButtonDown == &CQuestion::OnFrameLButtonDown);
    EXPECT_TRUE(first.m_pfnOnRButtonUp == &CQuestion::OnFrameRButtonUp);
    EXPECT_EQ(question.m_pfnOnKey, &CQuestion::OnKey);
    CFrame& second = *question.m_arFrames[1]->m_pFrame;
    for (const int outside : {0, -1, 4}) {
        question.m_pfnOnKey = nullptr;
        question.SetupFrame(outside);
        EXPECT_EQ(question.m_pfnOnKey, nullptr) << outside;
    }
    EXPECT_TRUE(second.m_pfnOnLButtonDown == nullptr) << "frame 2 is set up on its first display only";
    EXPECT_EQ(question.m_built, std::vector<int> {1});
}

TEST_F(KitTest, ButtonsRecordTheCurrentFrameAndJumpBackToAFrameKeptAsItWasLeft)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        switch (n) {
        case 1:
            q.judge(q.imageButton("btn_ok", 300, 300), next(2));
            break;
        case 2:
            q.judge(q.imageButton("btn_ok", 400, 300), go(1, 1));
            break;
        }
    });
    click({305, 305});
    ASSERT_EQ(question.m_nCurFrame, 2);
    click({405, 305});
    EXPECT_EQ(question.m_nCurFrame, 1);
    EXPECT_EQ(detailRows(1, 2), 1);
    EXPECT_EQ(detailRows(2, 1), 1) << "the way back records the frame it leaves";
    click({305, 305});
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(question.m_built, (std::vector<int> {1, 2})) << "no frame is built twice";
    const auto buttons = std::count_if(question.m_arWindows.begin(), question.m_arWindows.end(),
                                       [](CWnd* w) { return dynamic_cast<CButtonST*>(w) != nullptr; });
    EXPECT_EQ(buttons, 2);
}

TEST_F(KitTest, AKeyJudgeNeedsItsFrameItsKeyAndItsModifierAndMovesOneFrame)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1 || n == 2)
            q.onKey('S', VK_CONTROL, next(1));
    });
    m_ui.key('S');
    EXPECT_EQ(question.m_nCurFrame, 1) << "without Ctrl";
    m_ui.keyCombo({VK_CONTROL, 'A'});
    EXPECT_EQ(question.m_nCurFrame, 1) << "another key";
    m_ui.keyCombo({VK_CONTROL, 'S'});
    EXPECT_EQ(question.m_nCurFrame, 2) << "one press, one frame, though frame 2 judges the same key";
    EXPECT_EQ(detailRows(1, 1), 1);
}

TEST_F(KitTest, CloseOnClickRunsBeforeTheHotSpotAndRecordsNothing)
{
    static int closed = 0;
    closed = 0;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1)
            q.onLeftDown(q.closeOnClick({[] { ++closed; }}));
        if (n == 1)
            q.onLeftDown(q.hotSpot(0, 1));
    });
    click({50, 50});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(question.m_nCurFrame, 1);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 0);
    click({100, 100});
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(question.m_nCurFrame, 2);
}

TEST_F(KitTest, ATypedTextJudgeAcceptsOnlyAnExactLiteral)
{
    static CEditEx* field = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            field = q.edit(CRect(300, 300, 400, 320), "32");
            q.judgeChange(field, next(1), textIs(field, {"255", "2 55"}));
        }
    });
    field->SetFocus();
    field->SetWindowText("");
    m_ui.type("2 5");
    EXPECT_EQ(question.m_nCurFrame, 1);
    field->SetWindowText("");
    m_ui.type("25");
    EXPECT_EQ(question.m_nCurFrame, 1);
    m_ui.type("5");
    EXPECT_EQ(question.m_nCurFrame, 2) << "the change that makes the text 255";
    EXPECT_EQ(detailRows(1, 1), 1);
}

TEST(KitPlacement, ContextMenusStayOnTheStage)
{
    struct Case {
        const char* name;
        CPoint cursor;
        CSize menu;
        Placement placement;
        CPoint at;
    } const cases[] = {
        {"past the right and the bottom", {700, 300}, {150, 360}, kStagePlacement, {550, 240}},
        {"near the top snaps to the top edge", {640, 239}, {150, 360}, kStagePlacement, {640, 0}},
        {"fits", {500, 300}, {150, 200}, kStagePlacement, {500, 300}},
        {"ends exactly at the bottom edge", {10, 500}, {150, 200}, kStagePlacement, {10, 400}},
        {"x + w equal to the limit stays", {649, 300}, {150, 200}, kStagePlacement, {649, 300}},
        {"keep on stage does not snap", {640, 239}, {150, 360}, {799, Bottom::KeepOnStage}, {640, 239}},
        {"upward ends at the cursor", {500, 400}, {150, 360}, {799, Bottom::OpenUpward}, {500, 40}},
        {"wide stage limit", {900, 300}, {150, 200}, {1021, Bottom::KeepOnStageSnapTop}, {750, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeMenu(c.cursor, c.menu, c.placement), c.at) << c.name;
}

TEST(KitAreas, EdgesFollowTheNamedRule)
{
    struct Case {
        Area area;
        CPoint point;
        bool inside;
    } const cases[] = {
        {range(403, 774, 244, 460), {403, 244}, true},  {range(403, 774, 244, 460), {774, 460}, true},
        {range(403, 774, 244, 460), {402, 300}, false}, {range(403, 774, 244, 460), {500, 461}, false},
        {openLeftTop(10, 10, 20, 20), {10, 15}, false}, {openLeftTop(10, 10, 20, 20), {20, 20}, true},
        {square({100, 100}, 30), {130, 70}, true},      {square({100, 100}, 30), {131, 100}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.area.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(KitTest, AContextMenuOpensAtThePlacedPointAndItsGetterFollowsTheFrame)
{
    static TestPopup* popup = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            popup = q.component<TestPopup>(g_pfnGetTestPopup, GetterStyle::FrameSelecting, 23, 361);
            q.onRightDown(q.contextMenu(popup, {range(300, 900, 200, 599)}));
            q.judge(q.imageButton("btn_ok", 10, 10), next(1).closing(&closeComponent<g_pfnGetTestPopup, &TestPopup::OnCloseAll>));
        }
    });
    m_ui.rclick(onScreen({250, 300}));
    EXPECT_FALSE(popup->m_pPanel->IsWindowVisible()) << "outside the trigger area";
    m_ui.rclick(onScreen({700, 300}));
    ASSERT_TRUE(popup->m_pPanel->IsWindowVisible());
    CRect rect;
    popup->m_pPanel->GetWindowRect(&rect);
    question.m_arFrames[0]->m_pFrame->ScreenToClient(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(550, 240));
    EXPECT_EQ(g_pfnGetTestPopup(), popup);

    click({15, 15});
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_FALSE(popup->m_pPanel->IsWindowVisible()) << "the judge closed the menu before it moved on";
    EXPECT_EQ(popup->m_bOpen, 0);
    EXPECT_EQ(g_pfnGetTestPopup(), nullptr) << "a frame-selecting getter answers on its own frame only";
}

}  // namespace
