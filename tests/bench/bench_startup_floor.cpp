// The floor bench_startup measures the program against: a bare page-engine window of the main window's size,
// centred on the screen, painting one local page (the file given as the argument).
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
    QWebEngineView view;
    view.setWindowFlag(Qt::FramelessWindowHint);
    view.resize(1017, 688);
    const QRect screen = view.screen()->geometry();
    view.move((screen.width() - view.width()) / 2, (screen.height() - view.height()) / 2);
    view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    view.show();
    return app.exec();
}
