/*
 * Keeps one entry per pair of id and kind in a list searched from the front, and uses write
 * numbers to decide whether a page report may replace an entry's text.
 */
#include "HtmlMirror.h"

#include <algorithm>

void HtmlMirror::bind(const std::string& id, HtmlBinding kind)
{
    if (!find(id, kind))
        m_entries.push_back(Entry { .id = id, .kind = kind, .text = std::nullopt, .writeNumber = 0 });
}

std::optional<std::string> HtmlMirror::text(const std::string& id, HtmlBinding kind) const
{
    const Entry* entry = find(id, kind);
    return entry ? entry->text : std::nullopt;
}

int HtmlMirror::write(const std::string& id, HtmlBinding kind, std::string text)
{
    bind(id, kind);
    // Looked up only after bind, which may grow the vector and move its entries.
    Entry* entry = find(id, kind);
    entry->text = std::move(text);
    entry->writeNumber = ++m_lastWrite;
    return entry->writeNumber;
}

void HtmlMirror::acceptFromPage(const std::vector<Reported>& values, int appliedWrite)
{
    for (const Reported& value : values) {
        Entry* entry = find(value.id, value.kind);
        // After write 5 to an entry, a report with appliedWrite 4 is ignored and one with 5 is
        // taken; values never bound are skipped.
        if (entry && appliedWrite >= entry->writeNumber)
            entry->text = value.text;
    }
}

HtmlMirror::Entry* HtmlMirror::find(const std::string& id, HtmlBinding kind)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry& entry) { return entry.kind == kind && entry.id == id; });
    return it == m_entries.end() ? nullptr : &*it;
}

const HtmlMirror::Entry* HtmlMirror::find(const std::string& id, HtmlBinding kind) const
{
    return const_cast<HtmlMirror*>(this)->find(id, kind);
}
