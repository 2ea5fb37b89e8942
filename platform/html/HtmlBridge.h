#pragma once
// The object our pages reach over the web channel. It only carries what the page script reports (element
// events with the path from the event's target upwards, and the exchanged values) to the view that owns it;
// the view decides whether the page may be heard at all.
#include "HtmlMirror.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

class HtmlBridge : public QObject {
    Q_OBJECT
public:
    // One element on the way from an event's target up to the document.
    struct PathElement {
        std::string id;
        std::string cls;
    };
    using ValuesHandler = std::function<void(const std::vector<HtmlMirror::Reported>&, int appliedWrite)>;
    using EventHandler = std::function<void(const std::string& event, const std::vector<PathElement>& path)>;
    using PaintedHandler = std::function<void(int load)>;

    explicit HtmlBridge(QObject* parent = nullptr);

    void setValuesHandler(ValuesHandler handler) { m_onValues = std::move(handler); }
    void setEventHandler(EventHandler handler) { m_onEvent = std::move(handler); }
    void setPaintedHandler(PaintedHandler handler) { m_onPainted = std::move(handler); }

    // The key a value travels under between page and program ("v:seat", "c:login", "t:tmdesc", "r:filter").
    static std::string keyOf(const std::string& id, HtmlBinding kind);
    static char kindLetter(HtmlBinding kind);

    // Called by the page script.
    Q_INVOKABLE void elementEvent(const QString& event, const QJsonArray& path, int appliedWrite,
                                  const QJsonObject& values);
    Q_INVOKABLE void valuesChanged(int appliedWrite, const QJsonObject& values);
    // The document of the load numbered `load` has shown a frame.
    Q_INVOKABLE void framePainted(int load);

private:
    void deliverValues(const QJsonObject& values, int appliedWrite);

    ValuesHandler m_onValues;
    EventHandler m_onEvent;
    PaintedHandler m_onPainted;
};
