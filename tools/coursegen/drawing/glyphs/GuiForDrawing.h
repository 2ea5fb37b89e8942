#pragma once
// Text needs the font database, which needs a GUI application, and locating named buttons builds windows,
// which need a widget application; the build tool has none of its own, so a
// step that draws keeps one of these alive while it draws (it does nothing where an application exists).
#include "DrawnThings.h"

#include <QApplication>

#include <memory>

namespace coursegen {

// The family the pictures' words are drawn in, the dialogs' alike.
constexpr const char* kFontFamily = dialogs::kFontFamily;

class GuiForDrawing {
public:
    GuiForDrawing()
    {
        if (QGuiApplication::instance())
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    // The application keeps pointers to the argument members, so the object stays where it was made.
    GuiForDrawing(const GuiForDrawing&) = delete;
    GuiForDrawing& operator=(const GuiForDrawing&) = delete;

private:
    int m_argc { 1 };
    char m_name[10] { "coursegen" };
    char* m_argv[2] { m_name, nullptr };
    std::unique_ptr<QApplication> m_app;
};

}  // namespace coursegen
