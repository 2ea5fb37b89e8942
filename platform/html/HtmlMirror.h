#pragma once
// The program's copy of the page values it exchanges with a page (input values, check marks, inner texts,
// radio groups), so that reading the page is synchronous although the engine runs apart.
//
// Both sides write: the program's writes are numbered and sent to the page, the page reports its values with
// the number of the last write it has applied. A report made before the page saw a write is stale for the
// values that write touched and is ignored, so a value the program just set is never overwritten by an old one
// still on its way back.
#include <optional>
#include <string>
#include <vector>

enum class HtmlBinding { Value, Checked, InnerText, RadioGroup };

class HtmlMirror {
public:
    struct Entry {
        std::string id;  // element id; the group's name for a radio group
        HtmlBinding kind { HtmlBinding::Value };
        std::optional<std::string> text;  // unknown until either side has set it
        int writeNumber { 0 };            // the program's last write to it; 0 when none
    };
    struct Reported {
        std::string id;
        HtmlBinding kind { HtmlBinding::Value };
        std::string text;
    };

    // Makes the value one that is exchanged; a value bound again keeps what it has.
    void bind(const std::string& id, HtmlBinding kind);
    std::optional<std::string> text(const std::string& id, HtmlBinding kind) const;
    // The program's write; binds the value when needed. Returns the write's number.
    int write(const std::string& id, HtmlBinding kind, std::string text);
    // Values the page reported, made after it had applied the program's writes up to `appliedWrite`.
    void acceptFromPage(const std::vector<Reported>& values, int appliedWrite);

    const std::vector<Entry>& entries() const { return m_entries; }
    int lastWrite() const { return m_lastWrite; }

private:
    Entry* find(const std::string& id, HtmlBinding kind);
    const Entry* find(const std::string& id, HtmlBinding kind) const;

    std::vector<Entry> m_entries;
    int m_lastWrite { 0 };
};
