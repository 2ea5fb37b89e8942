/*
 * Reads the keyboard layouts from the settings and offers them in a pop-up menu under the cursor.
 * Open takes the list from the current provider, and a choice goes to whichever provider is
 * current at that moment, matched by menu number. An installed provider is held by plain pointer,
 * so it has to live until another one or null replaces it.
 */
#include "InputMethodProvider.h"

#include "DesktopHost.h"
#include "Input.h"
#include "MessageBox.h"

#include <QSettings>
#include <QStringList>

namespace {

class SettingsInputMethods : public InputMethodProvider {
public:
    std::vector<InputMethodEntry> Layouts() const override
    {
        QSettings settings;
        const QStringList layouts = settings.value("InputMethods/Layouts").toStringList();
        std::vector<InputMethodEntry> entries;
        int menuId = 1;
        for (const QString& layout : layouts) {
            const qsizetype split = layout.indexOf('=');
            // At 0 the identifier is empty, at -1 there is no '='. Only the first '=' splits, so
            // "a=b=c" gives "a" and "b=c".
            if (split <= 0)
                break;  // the list stops at the first entry that cannot be read
            entries.push_back({ layout.left(split).left(15).toStdString(), layout.mid(split + 1).toStdString(), menuId++ });
        }
        return entries;
    }

    bool Activate(const InputMethodEntry&) override { return false; }
};

InputMethodProvider*& installed()
{
    static InputMethodProvider* provider = nullptr;
    return provider;
}

}  // namespace

InputMethodProvider& InputMethodProvider::Current()
{
    static SettingsInputMethods settingsBased;
    return installed() ? *installed() : settingsBased;
}

void InputMethodProvider::Install(InputMethodProvider* provider)
{
    installed() = provider;
}

void InputMethodMenu::Open()
{
    Close();
    DesktopHost* host = DesktopHost::instance();
    if (!host)
        return;
    const std::vector<InputMethodEntry> entries = InputMethodProvider::Current().Layouts();
    auto* menu = new QMenu(host);  // owned by the host's widget tree, deleted by Close
    for (const InputMethodEntry& entry : entries)
        menu->addAction(QString::fromStdString(entry.displayText))->setData(entry.menuId);
    // The lambda keeps its own copy of the entries, since the local list is gone when a choice
    // arrives.
    QObject::connect(menu, &QMenu::triggered, menu, [entries](QAction* chosen) {
        for (const InputMethodEntry& entry : entries)
            if (entry.menuId == chosen->data().toInt() && !InputMethodProvider::Current().Activate(entry))
                AfxMessageBox("输入法切换失败!");
    });
    m_menu = menu;
    CPoint cursor;
    GetCursorPos(&cursor);
    menu->popup(host->mapToGlobal(QPoint(cursor.x, cursor.y + 1)));
}

void InputMethodMenu::Close()
{
    if (QMenu* menu = m_menu) {
        // Cleared before hiding, so Menu() already gives null while the old menu goes away.
        m_menu = nullptr;
        menu->hide();
        menu->deleteLater();  // it may be inside its own choice's message box
    }
}

QMenu* InputMethodMenu::Menu() const
{
    return m_menu;
}
