#pragma once
// One description per component class (pop-up menu, tool button, Start menu, ribbon): how its live
// instance is found and how everything it has open closes. A component family states it once, next to its
// class, with
//
//     KIT_COMPONENT(CMenuCut, g_pfnGetMenuCut, &CMenuCut::OnCloseAll)
//
// and every question then closes the component by naming its class (`closerOf<CMenuCut>()`), or one
// instance of it when a question built two of one class (`closerOf(menu)`): the class's close-all finds its
// instance through its getter, and while a named closer runs the getter answers with that instance.
#include "Outcome.h"

namespace kit {

template <class C>
struct ComponentTraits;

template <class C>
concept Component = requires {
    { ComponentTraits<C>::get() };
    ComponentTraits<C>::closeAll();
};

// The instance a named closer stands for while it runs; null otherwise.
template <class C>
inline C* pinnedInstance = nullptr;

// Clears the live instance's open flag (when the class has one), then runs the class's close-all.
template <Component C>
void closeAllOf()
{
    if (C* component = ComponentTraits<C>::get()) {
        if constexpr (requires { component->m_bOpen; })
            component->m_bOpen = 0;
    }
    ComponentTraits<C>::closeAll();
}

template <Component C>
Closer closerOf()
{
    return &closeAllOf<C>;
}

// Closes one instance: its class's getter answers with it while the close-all runs.
template <Component C>
Closer closerOf(C* instance)
{
    return [instance] {
        C* const before = pinnedInstance<C>;
        pinnedInstance<C> = instance;
        closeAllOf<C>();
        pinnedInstance<C> = before;
    };
}

}  // namespace kit

// At namespace scope, after the class and its getter are declared. The getter is a getter object or a
// plain function pointer; an empty one yields no instance.
#define KIT_COMPONENT(Class, getterObject, closeAllFunction)                     \
    template <>                                                                  \
    struct kit::ComponentTraits<Class> {                                         \
        static Class* get() { return getterObject ? getterObject() : nullptr; }  \
        static void closeAll() { (closeAllFunction)(nullptr); }                  \
    };
