#pragma once
// A question frame with a ribbon's pictures in the current subject's store: every picture the tables name,
// at its size, "in" pictures in one colour and the "ro" / "out" looks in others, so that a test can tell a
// button's look from its pixels. The ribbon made by ribbon() is the one the getter yields; windows and the
// ribbon object are deleted with the question at the end of the test.
#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "ItemNames.h"
#include "KM.h"
#include "NameTip.h"
#include "OpenerChains.h"
#include "RibbonPictures.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace ribbontest {

inline constexpr QRgb kInColour = qRgb(30, 60, 200);
inline constexpr QRgb kRoColour = qRgb(40, 170, 60);
inline constexpr QRgb kOutColour = qRgb(200, 200, 90);
inline constexpr QRgb kPanelColour = qRgb(235, 240, 250);

inline QRgb colourFor(const std::string& name)
{
    if (name.ends_with("_in.jpg"))
        return kInColour;
    if (name.ends_with("_ro.jpg"))
        return kRoColour;
    if (name.ends_with("_out.jpg"))
        return kOutColour;
    return kPanelColour;
}

// Where the window stands on the screen.
inline CRect screenRect(const CWnd* window)
{
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
}

// A judge for an item slot that counts its calls in judgements().
inline int& judgements()
{
    static int count = 0;
    return count;
}
inline int countingJudge(CButtonST*)
{
    ++judgements();
    return 0;
}

inline QByteArray encoded(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// One store per ribbon for the whole binary: the pictures are many and never change.
template <class Ribbon>
CKM& pictureStoreOf()
{
    static CKM* store = [] {
        auto* made = new CKM;
        for (const ribbon::PictureSpec& picture : Ribbon::Pictures())
            made->AddRawImage(picture.name, encoded(picture.size, colourFor(picture.name)));
        return made;
    }();
    return *store;
}

inline CKM& pictureStore()
{
    return pictureStoreOf<CMenu_PPT07Main>();
}

// What a walk over every panel of a ribbon needs to know of it (see RibbonQuestionTest::walkEveryPanel).
struct PanelWalk {
    short officeSlot { 0 };       // the Office-button menu's slot
    short quickAccessSlot { 0 };  // the quick-access drop-down's slot
    short firstSlot { 0 };        // panels in lower slots are left out
    int firstContext { 0 };       // the contexts whose tab rows hold the tab buttons: these two and between
    int lastContext { 0 };
    // An opener is found among its panel's windows rather than at its item slot (runs that reuse their
    // slots leave the slot to another panel's item).
    bool openersOnTheirPanel { false };
    // Panels up to this slot have their first item at their run's first item slot; -1: not checked.
    short lastSlotWithItsOwnRun { -1 };
    // How an opened panel is closed and checked: an ordinary item click closes every drop-down and sub-menu,
    // and then either the judge's close-all closes the Office and quick-access menus too, or the check is
    // that the click leaves a tab panel shown.
    enum class Closing : unsigned char { ItemClickThenCloseAll, ItemClickLeavesTabPanels };
    Closing closing { Closing::ItemClickThenCloseAll };
};

// The presentation ribbon's panels as a walk over them meets them.
inline constexpr PanelWalk kPresentationPanels { .officeSlot = 69, .quickAccessSlot = 75, .lastContext = 14 };

// An entry of a drop-down or sub-menu and the name the program gives it on hover.
struct NamedEntry {
    const char* panel;    // the panel's key
    const char* picture;  // the entry's picture ("folder\\btn_...")
    const char* name;
};

// A stage with a question frame, the ribbon's pictures in the current subject's store and a pointer to
// drive: ribbon() makes the ribbon the getter yields; a new question ends the one before (its windows and
// ribbon) and the test's end ends the last.
template <class Ribbon, Ribbon* (*&getter)()>
class RibbonQuestionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKM = g_pCurKM;
        g_pCurKM = &pictureStoreOf<Ribbon>();
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 768), nullptr, 0);
        newQuestion();
    }

    void TearDown() override
    {
        endQuestion();
        g_pCurKM = m_savedKM;
        m_stage.DestroyWindow();
    }

    // A new question with its own frame: every window and ribbon of the one before is gone.
    void newQuestion()
    {
        endQuestion();
        g_pCurTM = new CFrameMgr;
        m_frame = new CBkDialog(&m_stage);
        m_frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        QImage face(1024, 700, QImage::Format_RGB32);
        face.fill(qRgb(255, 255, 255));
        m_frame->SetBackground(face, TRUE, TRUE);
        m_frame->FitToBackground();
        m_frame->ShowWindow(SW_SHOW);
        m_ui.moveTo({1020, 764});
    }

    // A ribbon of the context on the frame, made current the way a question does it.
    Ribbon& ribbon(int context = 0)
    {
        s_current = new Ribbon(m_frame, 0, 0, context);
        getter = [] { return s_current; };
        m_frame->MoveAttached();
        return *s_current;
    }

    void click(CWnd* window)
    {
        ASSERT_NE(window, nullptr);
        m_ui.click(m_ui.centreOf(*window));
    }

    // Comes to rest on the window: a move onto it and a short wait, as the hover tracking needs.
    void hover(CWnd* window)
    {
        ASSERT_NE(window, nullptr);
        const CPoint centre = m_ui.centreOf(*window);
        m_ui.moveTo(centre);
        m_ui.advance(10);
        m_ui.moveTo({centre.x + 1, centre.y});
        m_ui.advance(10);
    }

    // Away from the ribbon, so that the next hover is a new entry.
    void moveAway()
    {
        m_ui.moveTo({1020, 764});
        m_ui.advance(10);
    }

    static bool shown(const CWnd* window) { return window && window->IsWindowVisible(); }

    // Opens the panel of `row` the way a learner opens it: the tab button (the other tabs' panels built before),
    // then each opener item on the way, clicked or rested on as its callbacks say; the ribbon it opened on, or
    // null with the failure added. `contextOfTab` keeps the context found for each tab across calls.
    template <class Target, class MakeRibbon>
    Target* openPanel(const PanelWalk& walk, std::size_t row, MakeRibbon ribbonOf,
                      std::map<ribbon::Callback, int>& contextOfTab)
    {
        const ribbon::RibbonModel& model = Target::Tables().model();
        const ribbon::PanelRow& panel = model.panels[row];
        const std::vector<Step> chain = chainTo(model, Target::OpenCallbacks(), int(row));
        const short top = chain.empty() ? panel.slot : model.panels[std::size_t(chain.front().panelRow)].slot;
        const ribbon::Callback tabClick = tabButtonCallback<Target>(top, walk.officeSlot, walk.quickAccessSlot);
        if (!tabClick) {
            ADD_FAILURE() << panel.key << ": no tab opens slot " << top;
            return nullptr;
        }

        // The context whose tab row has the button, looked for once per tab.
        Target* menu = nullptr;
        CButtonST* tabButton = nullptr;
        const auto known = contextOfTab.find(tabClick);
        for (int context = known != contextOfTab.end() ? known->second : walk.firstContext; context <= walk.lastContext; ++context) {
            menu = &ribbonOf(context);
            for (CButtonST* button : menu->m_pTabButtons)
                if (button && button->m_pfnOnClick == tabClick)
                    tabButton = button;
            if (tabButton) {
                contextOfTab[tabClick] = context;
                break;
            }
        }
        if (!tabButton) {
            ADD_FAILURE() << panel.key << ": no context's tab row has its tab";
            return nullptr;
        }

        // The other tabs' panels built first, as questions build them in advance: opening a drop-down
        // must leave them hidden under its own tab.
        for (CButtonST* other : menu->m_pTabButtons)
            if (other && other != tabButton && other->m_pfnOnClick != &Target::OnOfficeButton &&
                other->m_pfnOnClick != &Target::OnQuickAccessArrow && other->m_pfnOnClick)
                other->m_pfnOnClick(other);
        click(tabButton);
        for (const Step& step : chain) {
            const ribbon::PanelRow& holder = model.panels[std::size_t(step.panelRow)];
            CWnd* opener = nullptr;
            if (walk.openersOnTheirPanel) {
                CBkDialog* holderPanel = menu->m_pPanels[holder.slot];
                if (!holderPanel || std::size_t(step.item) > holderPanel->m_arChildren.size()) {
                    ADD_FAILURE() << panel.key << ": no opener " << holder.key << " item " << step.item;
                    return nullptr;
                }
                opener = holderPanel->m_arChildren[std::size_t(step.item - 1)];
            } else {
                opener = menu->m_pItems[holder.firstItem + step.item - 1];
            }
            if (!shown(opener)) {
                ADD_FAILURE() << panel.key << ": opener " << holder.key << " item " << step.item << " not shown";
                return nullptr;
            }
            if (step.hover)
                hover(opener);
            else
                click(opener);
        }
        return menu;
    }

    // The entry of the panel keyed `panelKey` that shows `picture` ("folder\\btn_...", any case), the panel
    // opened as a learner opens it (openPanel); null with the failure added.
    template <class Target, class MakeRibbon>
    CButtonST* openToEntry(const PanelWalk& walk, std::string_view panelKey, std::string_view picture, MakeRibbon ribbonOf)
    {
        const ribbon::RibbonModel& model = Target::Tables().model();
        const auto row = std::find_if(model.panels.begin(), model.panels.end(),
                                      [&](const ribbon::PanelRow& panel) { return panel.key == panelKey; });
        if (row == model.panels.end()) {
            ADD_FAILURE() << "no panel " << panelKey;
            return nullptr;
        }
        std::map<ribbon::Callback, int> contextOfTab;
        Target* menu = openPanel<Target>(walk, std::size_t(row - model.panels.begin()), ribbonOf, contextOfTab);
        CBkDialog* opened = menu ? menu->m_pPanels[row->slot] : nullptr;
        if (!shown(opened)) {
            ADD_FAILURE() << panelKey << " did not open";
            return nullptr;
        }
        const QString wanted = QString::fromStdString(std::string(picture));
        for (CWnd* child : opened->m_arChildren)
            if (auto* entry = dynamic_cast<CButtonST*>(child);
                entry && QString::fromStdString(entry->PictureStem()).compare(wanted, Qt::CaseInsensitive) == 0)
                return entry;
        ADD_FAILURE() << panelKey << " has no entry " << picture;
        return nullptr;
    }

    // Rests the pointer on each entry, its panel opened as a learner opens it, and expects the screen's name tip
    // to read the name the course build's table gives it.
    template <class Target, class MakeRibbon>
    void expectNamedOnRest(const PanelWalk& walk, std::span<const NamedEntry> entries, MakeRibbon ribbonOf)
    {
        const std::string table = std::string(PELORIN_BUILD_DIR) + "/" + runtime::ItemNames::kFile;
        runtime::NameTip::instance().setNames(runtime::ItemNames::load(table));
        for (const NamedEntry& entry : entries) {
            SCOPED_TRACE(std::string(entry.panel) + " " + entry.picture);
            CButtonST* item = openToEntry<Target>(walk, entry.panel, entry.picture, ribbonOf);
            if (!item)
                continue;
            hover(item);
            m_ui.advance(runtime::NameTip::kDelayMs);
            EXPECT_EQ(runtime::NameTip::instance().shownText(), entry.name);
            moveAway();
        }
        runtime::NameTip::instance().setNames(runtime::ItemNames());
    }

    // Every panel of `Target` opened the way a learner opens it (openPanel). Each panel must appear at its place
    // with all its items inside it, under the marked tab's body alone, and close again. `ribbonOf(context)`
    // makes the current ribbon of a context in a new question; m_panelsWalked counts the panels walked to the end.
    template <class Target, class MakeRibbon>
    void walkEveryPanel(const PanelWalk& walk, MakeRibbon ribbonOf)
    {
        const ribbon::RibbonModel& model = Target::Tables().model();
        std::map<ribbon::Callback, int> contextOfTab;
        m_panelsWalked = 0;
        for (std::size_t row = 0; row < model.panels.size(); ++row) {
            const ribbon::PanelRow& panel = model.panels[row];
            if (panel.slot < walk.firstSlot)
                continue;
            const std::vector<Step> chain = chainTo(model, Target::OpenCallbacks(), int(row));
            // A drop-down whose opener is a slot the program keeps without a picture opens from nowhere.
            if (std::any_of(chain.begin(), chain.end(), [&model](const Step& step) {
                    const auto places = ribbon::expandLayout(model.panels[std::size_t(step.panelRow)], nullptr);
                    return step.item >= 1 && std::size_t(step.item) <= places.size() && !places[std::size_t(step.item - 1)].shown;
                }))
                continue;
            Target* menu = openPanel<Target>(walk, row, ribbonOf, contextOfTab);
            if (!menu)
                return;
            CBkDialog* opened = menu->m_pPanels[panel.slot];
            ASSERT_TRUE(shown(opened)) << panel.key;
            EXPECT_TRUE(menu->TabAndBodyAgree()) << panel.key << ": the body shown is not the marked tab's";
            const CRect place = screenRect(opened);
            // A drop-down that would run past the screen's right edge opens shifted left to end there, one that
            // would run past the frame's foot raised to end there.
            CRect frame;
            m_frame->GetWindowRect(&frame);
            const bool band = ribbon::isBand(panel);
            const int left = band ? panel.dx : CBkDialog::LeftOnScreen(panel.dx, place.Width(), ribbon::kScreenWidth);
            const int risen = band ? panel.dy : panel.dy - CBkDialog::RiseToFit(panel.dy, place.Height(), frame.Height());
            EXPECT_EQ(place.TopLeft(), CPoint(left, risen)) << panel.key;
            if (!band) {
                EXPECT_LE(place.right, ribbon::kScreenWidth) << panel.key << ": past the screen's right edge";
                EXPECT_LE(place.bottom, frame.Height()) << panel.key << ": past the frame's foot";
            }
            EXPECT_EQ(int(opened->m_arChildren.size()), ribbon::itemCount(panel)) << panel.key;
            const std::vector<ribbon::ItemPlace> places = ribbon::expandLayout(panel, nullptr);
            for (std::size_t k = 0; k < opened->m_arChildren.size(); ++k) {
                // A slot past the entries the program shows holds a button without a picture.
                if (k < places.size() && !places[k].shown) {
                    EXPECT_FALSE(shown(opened->m_arChildren[k])) << panel.key << " item " << k + 1;
                    continue;
                }
                const CRect item = screenRect(opened->m_arChildren[k]);
                EXPECT_TRUE(item.Width() > 0 && item.left >= place.left && item.top >= place.top &&
                            item.right <= place.right && item.bottom <= place.bottom)
                    << panel.key << " item " << k + 1;
            }
            if (panel.slot <= walk.lastSlotWithItsOwnRun && panel.firstItem != ribbon::kPanelOnly &&
                !opened->m_arChildren.empty()) {
                EXPECT_EQ(menu->m_pItems[panel.firstItem], opened->m_arChildren[0]) << panel.key;
            }

            Target::OnItemClick(nullptr);
            if (walk.closing == PanelWalk::Closing::ItemClickLeavesTabPanels) {
                EXPECT_EQ(shown(opened), ribbon::hideListOf(panel) == 1) << panel.key;
            } else {
                Target::OnCloseAll(nullptr);
                if (ribbon::hideListOf(panel) > 1 || panel.slot == walk.officeSlot ||
                    panel.slot == walk.quickAccessSlot) {
                    EXPECT_FALSE(shown(opened)) << panel.key;
                }
            }
            moveAway();
            ++m_panelsWalked;
        }
    }

    // The walk over this fixture's own ribbon, each context's in a new question.
    void walkEveryPanel(const PanelWalk& walk)
    {
        walkEveryPanel<Ribbon>(walk, [this](int context) -> Ribbon& {
            newQuestion();
            return ribbon(context);
        });
    }

    static inline Ribbon* s_current { nullptr };
    int m_panelsWalked { 0 };
    testsupport::TestHost m_host { 1024, 768 };
    testsupport::UiDriver m_ui { m_host };
    CWnd m_stage;
    CBkDialog* m_frame { nullptr };
    CKM* m_savedKM { nullptr };

private:
    void endQuestion()
    {
        getter = nullptr;
        s_current = nullptr;
        delete g_pCurTM;
        g_pCurTM = nullptr;
        pictureStoreOf<Ribbon>().FreeDecodedImages();
    }
};

// The presentation ribbon's test frame, with the pictures' colours to tell a button's look.
class RibbonTest : public RibbonQuestionTest<CMenu_PPT07Main, g_pfnGetMenu_PPT07Main> {
protected:
    // The colour a button shows when the pointer is not on it.
    static QRgb restingColour(const CButtonST* button)
    {
        return button->m_hBmpOut.isNull() ? 0 : button->m_hBmpOut.pixel(button->m_hBmpOut.width() / 2, 1) | 0xFF000000u;
    }
};

}  // namespace ribbontest
