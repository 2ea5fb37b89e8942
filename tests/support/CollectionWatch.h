#pragma once
// The program's requests to the page engine to collect garbage, seen from inside a page. A script of the
// watch's own runs in the world the view's own scripts use, in every new document of the page and in the
// one it shows now: it leaves a piece of garbage behind (reachable only through a weak reference), and it
// takes the place of the engine's collect function, counting each request and either passing it on or
// holding it back.
//
// Held back, a request shows whether the engine by itself had collected the garbage by the time the
// program asked (the control); passed on, whether the request itself collected it. Both are read at the
// request, not on a clock: the answer is the same on a quiet machine and a busy one.
#include <string>

class QWebEnginePage;

namespace testsupport {

class CollectionWatch {
public:
    enum class Requests { PassedOn, HeldBack };

    CollectionWatch(QWebEnginePage* page, Requests requests);
    ~CollectionWatch();
    CollectionWatch(const CollectionWatch&) = delete;
    CollectionWatch& operator=(const CollectionWatch&) = delete;

    // From now on, in the document shown and in those to come.
    void setRequests(Requests requests);
    // Fresh garbage in the document shown.
    void leaveGarbage();

    struct Seen {
        int requests { -1 };     // the program's requests in the document shown; -1 before the watch is in it
        bool collected { false };  // the document's latest garbage is gone
    };
    Seen seen() const;

private:
    void install();
    std::string source() const;

    QWebEnginePage* m_page;
    Requests m_requests;
};

}  // namespace testsupport
