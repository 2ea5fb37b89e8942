#pragma once
// Text needs the font database, which needs a GUI application; the build tool has none of its own, so a
// step that draws keeps one of these alive while it draws (it does nothing where an application exists).
#include <QGuiApplication>

#include <memory>

namespace coursegen {

class GuiForDrawing {
public:
    GuiForDrawing()
    {
        if (QGuiApplication::instance())
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    // The application keeps pointers to the argument members, so the object stays where it was made.
    GuiForDrawing(const GuiForDrawing&) = delete;
    GuiForDrawing& operator=(const GuiForDrawing&) = delete;

private:
    int m_argc { 1 };
    char m_name[10] { "coursegen" };
    char* m_argv[2] { m_name, nullptr };
    std::unique_ptr<QGuiApplication> m_app;
};

}  // namespace coursegen
