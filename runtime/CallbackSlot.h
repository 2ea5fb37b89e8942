#pragma once
// A callback slot of a simulated window: one plain function pointer taking the sending window, whose int
// result every caller ignores; empty means "no action".
//
// A slot of a `CButtonST` accepts `int f(CButtonST*)` as well as a function written for any base of the
// sender (`int f(CWnd*)`, e.g. the engine's generic "next frame"), and captureless lambdas of either
// form, so that a question's judge takes its sender in the sender's own type and the engine's slot
// functions fit every slot without casts. Only bases are accepted: a function that expects a more
// derived sender could be handed the wrong window.
#include <cstddef>
#include <type_traits>

namespace callback_slot_detail {
template <class CallOperator>
struct LambdaSender {};
template <class Lambda, class Base>
struct LambdaSender<int (Lambda::*)(Base*) const> {
    using type = Base;
};
}  // namespace callback_slot_detail

template <class Sender>
class CallbackSlot {
public:
    constexpr CallbackSlot() = default;
    constexpr CallbackSlot(std::nullptr_t) {}

    template <class Base>
        requires std::is_base_of_v<Base, Sender>
    CallbackSlot(int (*function)(Base*))
        : m_function(function ? reinterpret_cast<Erased>(function) : nullptr), m_call(function ? &call<Base> : nullptr)
    {
    }

    template <class Lambda,
              class Base = typename callback_slot_detail::LambdaSender<decltype(&Lambda::operator())>::type>
        requires std::is_base_of_v<Base, Sender> && std::is_convertible_v<Lambda, int (*)(Base*)>
    CallbackSlot(Lambda lambda) : CallbackSlot(static_cast<int (*)(Base*)>(lambda))
    {
    }

    explicit operator bool() const { return m_function != nullptr; }
    bool operator==(std::nullptr_t) const { return m_function == nullptr; }
    bool operator==(const CallbackSlot&) const = default;

    template <class Base>
        requires std::is_base_of_v<Base, Sender>
    bool operator==(int (*function)(Base*)) const
    {
        return m_function == reinterpret_cast<Erased>(function) && m_call == &call<Base>;
    }

    // Calls the slot when it is set; the result is what the function returned (0 for an empty slot).
    int operator()(Sender* sender) const { return m_call ? m_call(m_function, sender) : 0; }

private:
    using Erased = void (*)();
    using Caller = int (*)(Erased, Sender*);

    template <class Base>
    static int call(Erased function, Sender* sender)
    {
        // Converting back to the pointer's own type before the call keeps it well defined.
        return reinterpret_cast<int (*)(Base*)>(function)(sender);
    }

    Erased m_function { nullptr };
    Caller m_call { nullptr };
};
