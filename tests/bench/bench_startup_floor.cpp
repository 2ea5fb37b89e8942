// The floor bench_startup measures the program against: a bare page-engine window of the main window's size,
// at the scale the program takes on the screen, centred on it, painting one local page (the file given as the
// argument).
#include "ScreenScale.h"

#include <QApplication>
#include <QScreen>
#include <QUrl>
#include <QWebEngineView>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    // The main window and the stage, as the program fits them to the screen.
    screenscale::Apply(screenscale::Choose(screenscale::Measure(), { QSize(1017, 688), QSize(1024, 610) }));
    QWebEngineView view;
    view.setWindowFlag(Qt::FramelessWindowHint);
    view.resize(1017, 688);
    const QRect screen = view.screen()->geometry();
    view.move((screen.width() - view.width()) / 2, (screen.height() - view.height()) / 2);
    view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    view.show();
    return app.exec();
}
