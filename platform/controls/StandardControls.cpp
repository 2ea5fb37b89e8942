/*
 * Ties dialog-template class names to functions that build the matching controls, and registers
 * each pair with the template code.
 */
#include "StandardControls.h"

#include "DialogTemplate.h"

namespace {

// The template entry is ignored; the control starts default-constructed.
template <class Control>
std::unique_ptr<CWnd> make(const DialogControl&)
{
    return std::make_unique<Control>();
}

struct FactoryRow {
    const char* className;
    ControlFactory factory;
};

// Being constexpr, the table is ready even when registration runs during another source file's
// static initialisation.
constexpr FactoryRow kFactories[] = {
    {"BUTTON", &make<CButton>},
    {"EDIT", &make<CEdit>},
    {"COMBOBOX", &make<CComboBox>},
    {"STATIC", &make<CStatic>},
    {"SCROLLBAR", &make<CScrollBar>},
    {"msctls_trackbar32", &make<CSliderCtrl>},
    {"msctls_progress32", &make<CProgressCtrl>},
    {"RichEdit", &make<CRichEditCtrl>},
    {"RichEdit20A", &make<CRichEditCtrl>},
    {"RichEdit20W", &make<CRichEditCtrl>},
    {"RICHEDIT50W", &make<CRichEditCtrl>},
};

}  // namespace

bool registerStandardControls()
{
    for (const FactoryRow& row : kFactories)
        registerControlFactory(row.className, row.factory);
    return true;
}
