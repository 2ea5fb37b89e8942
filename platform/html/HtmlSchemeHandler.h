#pragma once
// Serves the files of the application folder to the web engine under our scheme: pages as GBK with their
// legacy conditional blocks made readable to the engine, everything else byte for byte. A missing or
// refused file fails the request as "not found", so the engine shows its own error page.
#include <QWebEngineUrlSchemeHandler>

#include <cstddef>

class HtmlSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit HtmlSchemeHandler(QObject* parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // Pages and their pictures are small; a larger file is refused before it is read into memory.
    static constexpr std::size_t kMaxServedBytes = 64 * 1024 * 1024;
};
