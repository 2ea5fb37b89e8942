#pragma once
// Dialog templates as data: the window's style, size in dialog units, font and caption, and its controls.
// Templates are registered by id (usually from constexpr tables at start-up) and looked up by CDialog.
//
// Dialog units map to pixels with fixed base units per template font (never measured from installed
// fonts, so layouts are the same everywhere): x px = x * baseX / 4, y px = y * baseY / 8, rounded.
#include "Messages.h"

#include <memory>
#include <span>

class CWnd;

struct DialogControl {
    const char* className { "STATIC" };   // "BUTTON", "EDIT", "STATIC", "COMBOBOX", "msctls_trackbar32", …
    const char* text { "" };
    int id { 0 };
    DWORD style { 0 };
    short x { 0 };
    short y { 0 };
    short cx { 0 };
    short cy { 0 };
    DWORD exStyle { 0 };
};

struct DialogTemplate {
    int id { 0 };
    DWORD style { 0 };
    DWORD exStyle { 0 };
    short x { 0 };
    short y { 0 };
    short cx { 0 };
    short cy { 0 };
    const char* font { "宋体" };
    int pointSize { 9 };
    const char* caption { "" };
    std::span<const DialogControl> controls {};
};

struct DialogBaseUnits {
    int x { 6 };
    int y { 12 };
};

// The template is copied (its strings and control table must outlive the program: static data).
void registerDialogTemplate(const DialogTemplate& tpl);
template <class... Templates> bool registerDialogTemplates(const Templates&... tpl)
{
    (registerDialogTemplate(tpl), ...);
    return true;
}
// A file's templates, registered at start-up: REGISTER_DIALOG_TEMPLATES(kPaneTemplate, kPopupTemplate);
// Each use declares a flag of its own name, so no two uses clash wherever they are compiled.
#define REGISTER_DIALOG_TEMPLATES(...) PELORIN_REGISTER_DIALOG_TEMPLATES_N(__COUNTER__, __VA_ARGS__)
#define PELORIN_REGISTER_DIALOG_TEMPLATES_N(n, ...) PELORIN_REGISTER_DIALOG_TEMPLATES_FLAG(n, __VA_ARGS__)
#define PELORIN_REGISTER_DIALOG_TEMPLATES_FLAG(n, ...) \
    [[maybe_unused]] static const bool s_dialogTemplatesRegistered##n = registerDialogTemplates(__VA_ARGS__)
const DialogTemplate* findDialogTemplate(int id);

DialogBaseUnits dialogBaseUnits(const char* font, int pointSize);
CRect mapDialogRect(const CRect& dialogUnits, DialogBaseUnits base);
// Pixel height of the template font (what the dialog's controls are given).
int dialogFontPixelHeight(const char* font, int pointSize);

// Template controls are made by the factory registered for their class name (case-insensitive), which
// returns an object that is not yet created; the dialog then creates it as a child window with the
// control's text, style, rectangle and id, and owns it. Without a factory the control is a plain CWnd.
using ControlFactory = std::unique_ptr<CWnd> (*)(const DialogControl& control);
void registerControlFactory(const char* className, ControlFactory factory);
ControlFactory findControlFactory(const char* className);
