#pragma once
// The item locator of the question players in the tests: an "item NAME" point of a road or a demonstration
// is the centre of the live control of that name on the frame now shown, its component found the way the
// component's own callbacks find it (through the question's getter), its place taken from its window.
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "CQuestion.h"
#include "Frame.h"
#include "Globals.h"
#include "PopupColor.h"
#include "PopupsGallery.h"
#include "QuestionSource.h"
#include "ToolButtonsPlain.h"

#include <cstdio>
#include <map>
#include <span>
#include <string>

namespace liveitems {

// "Class::m_pArray[k]" or "Class::m_pMember".
struct ItemName {
    std::string component;
    std::string member;
    int index { -1 };
};

inline bool parseName(const std::string& text, ItemName& name)
{
    const auto colons = text.find("::");
    if (colons == std::string::npos)
        return false;
    name.component = text.substr(0, colons);
    name.member = text.substr(colons + 2);
    name.index = -1;
    const auto bracket = name.member.find('[');
    if (bracket != std::string::npos) {
        if (std::sscanf(name.member.c_str() + bracket, "[%d]", &name.index) != 1 || name.index < 0)
            return false;
        name.member.resize(bracket);
    }
    return true;
}

inline CButtonST* pick(std::span<CButtonST*> array, int index)
{
    return index >= 0 && index < int(array.size()) ? array[std::size_t(index)] : nullptr;
}

template <class C>
C* live()
{
    return CQuestion::ComponentGetter<C>();
}

inline CButtonST* find(const ItemName& name)
{
    if (name.component == "CMenu_PPT07Main") {
        CMenu_PPT07Main* menu = live<CMenu_PPT07Main>();
        if (!menu)
            return nullptr;
        if (name.member == "m_pItems")
            return pick(menu->m_pItems, name.index);
        if (name.member == "m_pTabButtons")
            return pick(menu->m_pTabButtons, name.index);
        if (name.member == "m_pBarButtons")
            return pick(menu->m_pBarButtons, name.index);
        return nullptr;
    }
    if (name.component == "CPopPPTFont") {
        CPopPPTFont* font = live<CPopPPTFont>();
        if (!font)
            return nullptr;
        if (name.member == "m_pItems")
            return pick(font->m_pItems, name.index);
        if (name.member == "m_pSubmenu07Items")
            return pick(font->m_pSubmenu07Items, name.index);
        return nullptr;
    }
    if (name.component == "CPopPPT07Color") {
        CPopPPT07Color* color = live<CPopPPT07Color>();
        return color && name.member == "m_pItems" ? pick(color->m_pItems, name.index) : nullptr;
    }
    auto tool = [&name](auto* bar) -> CButtonST* {
        if (!bar)
            return nullptr;
        if (name.member == "m_pButton")
            return bar->m_pButton;
        return name.member == "m_pItems" ? pick(bar->m_pItems, name.index) : nullptr;
    };
    if (name.component == "CTbPPTLine")
        return tool(live<CTbPPTLine>());
    if (name.component == "CTbPPTChexiao")
        return tool(live<CTbPPTChexiao>());
    return nullptr;
}

// The centre of the named control in client coordinates of the frame now shown.
inline bool locate(const std::string& text, CPoint& point)
{
    ItemName name;
    CButtonST* button = parseName(text, name) ? find(name) : nullptr;
    if (!button || !g_pCurFrame)
        return false;
    CRect rect;
    button->GetWindowRect(&rect);
    point = rect.CenterPoint();
    g_pCurFrame->ScreenToClient(&point);
    return true;
}

// Installs the locator for the life of a test.
class Installed {
public:
    Installed() { coursegen::setItemLocator(&locate); }
    ~Installed() { coursegen::setItemLocator({}); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

}  // namespace liveitems
