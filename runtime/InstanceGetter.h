#pragma once
// The instance getters `g_pfnGet<Class>` of the simulated widgets: a question that builds a ribbon, pop-up
// or tool bar stores a function returning it, and the widget's static callbacks fetch their instance
// through it.
//
//     extern CInstanceGetter<CMenu_PPT07Main> g_pfnGetMenu_PPT07Main;        // widget header
//     CInstanceGetter<CMenu_PPT07Main> g_pfnGetMenu_PPT07Main;               // widget source
//     g_pfnGetMenu_PPT07Main = &CTM3434::GetMenu;                            // question set-up
//     CMenu_PPT07Main* menu = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
//
// A getter answers only for the question object that set it: it yields null once that question is gone
// or another one is current, and every getter is emptied when a question is deleted. A stale getter
// would otherwise hand out a widget that died with the previous question.
#include <cstddef>
#include <cstdint>
#include <functional>

class CInstanceGetterBase {
public:
    // Empties every getter of the program; the question's destructor calls it.
    static void ResetAll();
    // What puts every getter back as it is now: for a stretch that makes and deletes a question of its own
    // while another question stays current (the course build's search for a named button).
    static std::function<void()> SaveAll();

protected:
    CInstanceGetterBase();
    ~CInstanceGetterBase();
    CInstanceGetterBase(const CInstanceGetterBase&) = delete;
    CInstanceGetterBase& operator=(const CInstanceGetterBase&) = delete;

    // The serial of the current question, 0 when none.
    static std::uint64_t CurrentQuestion();

    std::uint64_t m_nQuestion { 0 };  // serial of the question that set the getter; 0 when empty

private:
    virtual void Reset() = 0;
    virtual std::function<void()> Saved() = 0;
};

template <class T>
class CInstanceGetter : public CInstanceGetterBase {
public:
    using PFN = T* (*)();

    CInstanceGetter() = default;

    CInstanceGetter& operator=(PFN pfn)
    {
        m_pfn = pfn;
        m_nQuestion = pfn ? CurrentQuestion() : 0;
        return *this;
    }
    CInstanceGetter& operator=(std::nullptr_t) { return *this = PFN(nullptr); }

    // True while the getter can answer: set by the question that is current now.
    explicit operator bool() const { return m_pfn && m_nQuestion != 0 && m_nQuestion == CurrentQuestion(); }
    bool operator==(std::nullptr_t) const { return !bool(*this); }

    T* operator()() const { return *this ? m_pfn() : nullptr; }

private:
    void Reset() override
    {
        m_pfn = nullptr;
        m_nQuestion = 0;
    }
    std::function<void()> Saved() override
    {
        return [this, pfn = m_pfn, question = m_nQuestion] {
            m_pfn = pfn;
            m_nQuestion = question;
        };
    }

    PFN m_pfn { nullptr };
};
