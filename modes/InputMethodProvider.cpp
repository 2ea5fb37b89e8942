#include "InputMethodProvider.h"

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
