#pragma once
// The keyboard layouts the bar's input-method menu offers. This system has no per-process layout switch:
// the list comes from the settings ("InputMethods/Layouts", each entry "identifier=display text"), and
// activating one only reports that the system's own input-method switcher does it.
#include <QMenu>
#include <QPointer>

#include <string>
#include <vector>

struct InputMethodEntry {
    std::string layoutId;
    std::string displayText;
    int menuId { 0 };
};

class InputMethodProvider {
public:
    virtual ~InputMethodProvider() = default;
    virtual std::vector<InputMethodEntry> Layouts() const = 0;
    // False when the layout could not be made the program's.
    virtual bool Activate(const InputMethodEntry& entry) = 0;

    static InputMethodProvider& Current();
    // Tests install their own; null restores the settings-based one.
    static void Install(InputMethodProvider* provider);
};


// The bars' input-method menu, opened under the cursor without a nested loop of its own: it lives among the
// program's windows and answers when chosen (activation failing shows "输入法切换失败!"), so a running
// replay or timer keeps going while it is open. One menu at a time; it goes with its holder.
class InputMethodMenu {
public:
    InputMethodMenu() = default;
    ~InputMethodMenu() { Close(); }
    InputMethodMenu(const InputMethodMenu&) = delete;
    InputMethodMenu& operator=(const InputMethodMenu&) = delete;

    void Open();
    void Close();
    QMenu* Menu() const;

private:
    QPointer<QMenu> m_menu;
};
