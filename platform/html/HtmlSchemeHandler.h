#pragma once
// Serves the files of the application folder to the web engine under our scheme: pages as GBK with their
// legacy conditional blocks made readable to the engine, everything else byte for byte. A missing or
// refused file fails the request as "not found", so the engine shows its own error page.
#include <QWebEngineUrlSchemeHandler>

class HtmlSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit HtmlSchemeHandler(QObject* parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob* job) override;
};
