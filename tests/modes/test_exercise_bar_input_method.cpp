// The exercise bar's input-method menu: the layouts it lists from the settings (the list stops at the
// first entry it cannot read), the learner's choice through the open menu, and the empty menu.
#include "ExerCtrlDlg.h"
#include "support/TestHost.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the exercise bar inside a test host and drives it as a learner would, with clicks and keys.
// The fixture points the user settings at a temporary folder before it creates the bar; a test
// then sets its layout list, presses the button through openMenu and inspects the QMenu it gets.
// The list is read after the bar is created, so one bar can show several lists in turn.
constexpr const char* kLayoutsKey = "InputMethods/Layouts";
constexpr const char* kSwitchFailed = "输入法切换失败!";

class ExerciseBarInputMethodTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settingsFolder.isValid());
        // Qt applies this path only to QSettings objects made afterwards, so it comes before the
        // bar is created.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
        ASSERT_TRUE(m_bar.Create(CExerCtrlDlg::IDD, nullptr));
        m_bar.ShowWindow(SW_SHOW);
        m_host.pump();
    }

    void TearDown() override
    {
        m_bar.DestroyWindow();
        // The path holds for the whole process; without this line later tests would use a folder
        // that is deleted with the fixture.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    static void configure(const QStringList& layouts)
    {
        QSettings settings;
        settings.setValue(kLayoutsKey, layouts);
        settings.sync();
    }

    // The learner's press on the bar's 输入法 button; the menu it opens.
    QMenu* openMenu()
    {
        CRect button;
        m_bar.GetDlgItem(CExerCtrlDlg::IDC_INPUT_METHOD)->GetWindowRect(&button);
        m_host.click(button.CenterPoint());
        m_host.pump();
        return m_bar.InputMethodMenu();
    }

    static std::vector<std::string> itemsOf(const QMenu& menu)
    {
        std::vector<std::string> items;
        for (const QAction* action : menu.actions())
            items.push_back(action->text().toStdString());
        return items;
    }

    // Members are destroyed in reverse order: the bar first, then the host it runs in, the
    // settings folder last.
    QTemporaryDir m_settingsFolder;
    testsupport::TestHost m_host { 1024, 768 };
    CExerCtrlDlg m_bar { nullptr };
};

TEST_F(ExerciseBarInputMethodTest, MenuListsTheLayoutsUpToTheFirstUnreadableEntry)
{
    // The entry without an equals sign ends the second list, so the readable 日语 after it is left
    // out; an empty identifier at the front leaves the third menu without items.
    const struct {
        QStringList layouts;
        std::vector<std::string> items;
    } cases[] = {
        { { "00000804=中文(简体) - 美式键盘", "00000409=美国英语" }, { "中文(简体) - 美式键盘", "美国英语" } },
        { { "00000804=中文(简体)", "00000409=美国英语", "no layout here", "00000411=日语" },
          { "中文(简体)", "美国英语" } },
        { { "=no identifier", "00000409=美国英语" }, {} },
    };
    for (const auto& c : cases) {
        configure(c.layouts);
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr) << c.layouts.join('|').toStdString();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(itemsOf(*menu), c.items) << c.layouts.join('|').toStdString();
        QTest::keyClick(menu, Qt::Key_Escape);  // dismissed: the next press reaches the bar again
        m_host.pump();
    }
}

TEST_F(ExerciseBarInputMethodTest, ChoosingALayoutSaysTheSwitchFailed)
{
    configure({ "00000804=中文(简体) - 美式键盘", "00000409=美国英语" });
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_TRUE(m_host.messageBoxes().empty());  // opening alone activates nothing

    QAction* english = menu->actions().at(1);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(english).center());
    m_host.pump();
    ASSERT_EQ(m_host.messageBoxes().size(), 1u);
    EXPECT_EQ(m_host.messageBoxes().back().text, kSwitchFailed);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ExerciseBarInputMethodTest, WithoutLayoutsTheMenuIsEmptyAndNothingHappens)
{
    QSettings().remove(kLayoutsKey);
    QMenu* menu = openMenu();
    // Without the setting a menu still opens; only its actions are missing.
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().isEmpty());
    menu->close();  // the learner dismisses it
    m_host.pump();
    EXPECT_TRUE(m_host.messageBoxes().empty());
}

TEST_F(ExerciseBarInputMethodTest, MenuGoesWithTheBar)
{
    configure({ "00000409=美国英语" });
    // QPointer turns null when its menu is deleted, so the last check reads no stale address.
    // TearDown destroys the bar a second time after this test, which the bar has to bear.
    QPointer<QMenu> menu = openMenu();
    ASSERT_FALSE(menu.isNull());
    m_bar.DestroyWindow();
    m_host.pump();
    EXPECT_TRUE(menu.isNull());
}

}  // namespace
