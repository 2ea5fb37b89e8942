/*
 * Turns what the page script sends as JSON into plain C++ values and passes them to the handlers
 * the owner has set. Values travel under keys made of a kind letter, a colon and the id, built by
 * keyOf and taken apart in deliverValues. A report for which no handler is set is dropped.
 */
#include "HtmlBridge.h"

namespace {

// The inverse of kindLetter: both tables must change together, or values of a new kind are skipped
// on arrival.
bool kindOfLetter(char letter, HtmlBinding& kind)
{
    switch (letter) {
    case 'v': kind = HtmlBinding::Value; return true;
    case 'c': kind = HtmlBinding::Checked; return true;
    case 't': kind = HtmlBinding::InnerText; return true;
    case 'r': kind = HtmlBinding::RadioGroup; return true;
    default: return false;
    }
}

}  // namespace

HtmlBridge::HtmlBridge(QObject* parent) : QObject(parent) {}

char HtmlBridge::kindLetter(HtmlBinding kind)
{
    switch (kind) {
    case HtmlBinding::Value: return 'v';
    case HtmlBinding::Checked: return 'c';
    case HtmlBinding::InnerText: return 't';
    case HtmlBinding::RadioGroup: return 'r';
    }
    return 'v';
}

std::string HtmlBridge::keyOf(const std::string& id, HtmlBinding kind)
{
    return std::string(1, kindLetter(kind)) + ":" + id;
}

void HtmlBridge::elementEvent(const QString& event, const QJsonArray& path, int appliedWrite,
                              const QJsonObject& values)
{
    // Values first: the handler of the event reads the page and must see it as it was when the event fired.
    deliverValues(values, appliedWrite);
    if (!m_onEvent)
        return;
    std::vector<PathElement> elements;
    for (const QJsonValue& item : path) {
        // A missing or non-string part becomes "", the same as an absent attribute.
        QJsonArray pair = item.toArray();
        elements.push_back({ pair.at(0).toString().toStdString(), pair.at(1).toString().toStdString() });
    }
    m_onEvent(event.toStdString(), elements);
}

void HtmlBridge::valuesChanged(int appliedWrite, const QJsonObject& values)
{
    deliverValues(values, appliedWrite);
}

void HtmlBridge::framePainted(int load)
{
    if (m_onPainted)
        m_onPainted(load);
}

void HtmlBridge::deliverValues(const QJsonObject& values, int appliedWrite)
{
    if (!m_onValues || values.isEmpty())
        return;
    std::vector<HtmlMirror::Reported> reported;
    for (auto it = values.begin(); it != values.end(); ++it) {
        std::string key = it.key().toStdString();
        HtmlBinding kind;
        // "v:seat" gives the kind Value and the id "seat"; a key without the colon or with an
        // unknown letter is skipped, and the other values still go through.
        if (key.size() < 2 || key[1] != ':' || !kindOfLetter(key[0], kind))
            continue;
        reported.push_back({ key.substr(2), kind, it.value().toString().toStdString() });
    }
    m_onValues(reported, appliedWrite);
}
