// The ribbon shortcut and the ribbon frame, the pieces of the open and save dialogs, the named buttons the
// course build locates, and the decisions the presentation questions carry: a key judge closes the
// frame's menus, two menus of one class each close themselves.
#include "KitArchive.h"
#include "QuestionFixture.h"

#include "ArchiveWriter.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "CQuestion.h"
#include "ComponentPoints.h"
#include "PopupsApplyToObject.h"
#include "RibbonFrame.h"

#include <functional>

namespace {

using namespace kit;

CPopPPTClose* s_lastMenu = nullptr;
using M = CMenu_PPT07Main;

// A ribbon question whose frame 1 the test writes; it plays on the frames of question 3015's archive.
class CRibbonKitQuestion : public CRibbonQuestion {
public:
    static inline std::function<void(CRibbonKitQuestion&)> s_frame1;
    CMenu_PPT07Main* m_pMenu { nullptr };

    void SetupFrame(int n) override
    {
        if (BeginFrame(n) && n == 1 && s_frame1)
            s_frame1(*this);
    }
    using CRibbonQuestion::itemsCloseOwnMenu;
    using CRibbonQuestion::onKey;
    using CRibbonQuestion::ribbonFrame;
    using CRibbonQuestion::ribbonOf;
};

class RibbonFrameTest : public QuestionTest {
protected:
    void TearDown() override
    {
        QuestionTest::TearDown();
        if (m_number)
            CQuestionFactory::Unregister(m_number);
        CRibbonKitQuestion::s_frame1 = nullptr;
    }

    CRibbonKitQuestion& play(std::function<void(CRibbonKitQuestion&)> frame1)
    {
        m_number = kitarchive::kTestQuestionNumber;
        CQuestionFactory::Register(m_number, [] { return static_cast<CFrameMgr*>(new CRibbonKitQuestion); });
        std::filesystem::copy_file(std::string(PELORIN_BUILD_DIR) + "/dat/tmdb/3015.dat",
                                   m_folder + "/dat/tmdb/" + std::to_string(m_number) + ".dat",
                                   std::filesystem::copy_options::overwrite_existing);
        CRibbonKitQuestion::s_frame1 = std::move(frame1);
        addRecord(m_number);
        return static_cast<CRibbonKitQuestion&>(start(m_number));
    }

    // The centre of a named button, as the course build places it, on the screen.
    CPoint named(const std::string& name)
    {
        CPoint point;
        std::string error;
        EXPECT_TRUE(coursegen::componentPoint(name, point, error)) << error;
        return onScreen(point);
    }
    void click(CPoint screen)
    {
        m_ui.click(screen);
        m_ui.advance(600);
    }

    int m_number { 0 };
};

TEST_F(RibbonFrameTest, TheShortcutBuildsInEitherOrderAndSelectsTheTabOnlyWhenAsked)
{
    struct Case {
        bool buildersFirst;
        bool selectTab;
        int expectedTab;
    };
    for (const Case c : {Case {false, true, 5}, Case {true, true, 5}, Case {false, false, 2}}) {
        CRibbonKitQuestion& question = play([c](CRibbonKitQuestion& q) {
            q.ribbonOf(q.m_pMenu, {.builders = {&M::BuildPanel_08}, .shownPanel = 40, .tab = 5,
                                   .buildersFirst = c.buildersFirst, .selectTab = c.selectTab});
        });
        ASSERT_NE(question.m_pMenu, nullptr);
        EXPECT_EQ(question.m_pMenu->m_nCurTab, c.expectedTab);
        EXPECT_NE(question.m_pMenu->m_pItems[1540], nullptr) << "the builders ran";
        EXPECT_EQ(g_pfnGetMenu_PPT07Main(), question.m_pMenu);
        // Either order leaves the Office-button menu where its row attaches it to the frame.
        CBkDialog* office = question.m_pMenu->m_pPanels[CMenu_PPT07Main::Tables().model().panels[CMenu_PPT07Main::kPanel_08].slot];
        CRect frame, menu;
        question.m_arFrames[0]->m_pFrame->GetWindowRect(&frame);
        office->GetWindowRect(&menu);
        EXPECT_EQ(menu.TopLeft() - frame.TopLeft(), CSize(0, 25));
        closeQuestion();
        CQuestionFactory::Unregister(m_number);
    }
}

TEST_F(RibbonFrameTest, AJudgedItemAndAKeyJudgeBothCloseTheOpenMenuBeforeTheNextFrame)
{
    for (const bool byKey : {false, true}) {
        CRibbonKitQuestion& question = play([](CRibbonKitQuestion& q) {
            q.ribbonFrame(q.m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_02}}, {{item(1540), next(1)}},
                          {item(1540), tabButton(7)});
            q.onKey('S', VK_CONTROL, next(1));
        });
        CBkDialog* office = question.m_pMenu->m_pPanels[CMenu_PPT07Main::Tables().model().panels[CMenu_PPT07Main::kPanel_08].slot];
        office->ShowWindow(SW_SHOW);  // as the Office button opens it
        if (byKey)
            m_ui.keyCombo({VK_CONTROL, 'S'});
        else
            click(named("ribbon item 1540"));
        EXPECT_EQ(question.m_nCurFrame, 2) << byKey;
        EXPECT_FALSE(office->IsWindowVisible()) << "no menu floats over the next frame";
        EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = 1 and f_method = 1"), 1);
        closeQuestion();
        CQuestionFactory::Unregister(m_number);
        if (auto connection = db::Connection::open(m_folder + "/oprecord.mdb"))
            connection->execute("delete from tb_op_tm_detail");
    }
}

TEST_F(RibbonFrameTest, TwoMenusOfOneClassEachCloseThemselvesAndSurviveTheSearchForANamedButton)
{
    CPopPPTClose* menus[2] {};
    CRibbonKitQuestion& question = play([&menus](CRibbonKitQuestion& q) {
        q.ribbonOf(q.m_pMenu, {.builders = {&M::BuildPanel_02}});
        for (CPopPPTClose*& menu : menus) {
            menu = new CPopPPTClose(q.m_arFrames[0]->m_pFrame, 23, 361);
            q.itemsCloseOwnMenu(menu);
        }
        // As in a question with two menus of one class, the class's getter reaches the one made last.
        s_lastMenu = menus[1];
        g_pfnGetPopPPTClose = +[] { return s_lastMenu; };
    });
    ASSERT_EQ(question.m_nCurFrame, 1);
    for (int first = 0; first < 2; ++first) {
        CPopPPTClose* own = menus[first];
        CPopPPTClose* other = menus[1 - first];
        menus[0]->ShowAt(300, 200);
        menus[1]->ShowAt(600, 200);
        // Placing a named button leaves the live menus and their getters alone.
        named("popup CPopPPTClose item " + std::to_string(first + 3) + " at 300,200");
        click(first == 0 ? named("popup CPopPPTClose item 2 at 300,200")
                         : named("popup CPopPPTClose item 2 at 600,200"));
        EXPECT_EQ(own->m_pPanel->IsWindowVisible(), FALSE) << first;
        EXPECT_EQ(other->m_pPanel->IsWindowVisible(), TRUE) << first;
        other->ClosePopup();
    }
}

// Questions whose first frame shows the Insert panel before the learner clicks the step's tab: the panel
// stands under its own tab, marked, not under a tab row that marks none.
TEST_F(RibbonFrameTest, TheInsertPanelAQuestionShowsFirstStandsUnderItsMarkedTab)
{
    for (const int number : {3302, 3179, 3344, 3051, 3333}) {
        installBuiltArchive(number);
        addRecord(number);
        start(number);
        CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
        ASSERT_NE(ribbon, nullptr) << number;
        ASSERT_NE(ribbon->m_pPanels[40], nullptr) << number;
        EXPECT_TRUE(ribbon->m_pPanels[40]->IsWindowVisible()) << number;
        EXPECT_EQ(ribbon->MarkedTab(), 2) << number;
        delete g_pCurTM;  // the stage stays for the next question
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
    }
}

}  // namespace
