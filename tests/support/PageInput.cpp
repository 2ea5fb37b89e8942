#include "PageInput.h"

#include "DHtmlDialog.h"
#include "HtmlTestEngine.h"
#include "HtmlView.h"
#include "QtInput.h"
#include "TestHost.h"

#include <QWebEngineView>

#include <optional>

namespace testsupport {

namespace {

// The middle of the element `selector` names, in the host's coordinates; brought into view first when
// `intoView`. Nothing when the page stands undrawn, has no such element or takes no input yet.
std::optional<CPoint> elementMiddle(TestHost& host, CDHtmlDialog& page, const std::string& selector, bool intoView,
                                    std::string& failure)
{
    // As the learner does, on a page that stands drawn: the view takes no click before.
    if (!waitUntil([&] { return page.GetHtmlView()->takesInput(); })) {
        failure = "the page has not loaded";
        return std::nullopt;
    }
    // A page may draw part of itself after its first frame (a long list's later rows): the learner clicks
    // only what stands drawn, so an element without a box yet is waited for.
    const std::string scroll = intoView ? "e.scrollIntoView({block:'nearest',inline:'nearest'});" : "";
    const std::string find = "(function(){var e=document.querySelector('" + selector + "');if(!e)return [];" + scroll
                             + "var r=e.getBoundingClientRect();if(!r.width||!r.height)return [0];"
                               "return [r.left+r.width/2,r.top+r.height/2];})()";
    QVariantList box;
    waitUntil([&] {
        box = evaluateInPage(page.GetHtmlView()->webView()->page(), find).toList();
        return box.size() != 1;
    });
    if (box.size() != 2) {
        failure = (box.empty() ? "no element " : "nothing drawn of ") + selector;
        return std::nullopt;
    }
    QWidget* input = page.GetHtmlView()->webView()->focusProxy();
    if (!input) {
        failure = "the page takes no input yet";
        return std::nullopt;
    }
    const QPoint at = input->mapTo(&host.host(), QPointF(box[0].toDouble(), box[1].toDouble()).toPoint());
    return CPoint(at.x(), at.y());
}

}  // namespace

::testing::AssertionResult clickPageElement(TestHost& host, CDHtmlDialog& page, const std::string& selector,
                                            platform::MouseButton button)
{
    std::string failure;
    const std::optional<CPoint> at = elementMiddle(host, page, selector, true, failure);
    if (!at)
        return ::testing::AssertionFailure() << failure;
    host.click(*at, button);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult wheelOverPageElement(TestHost& host, CDHtmlDialog& page, const std::string& selector,
                                                int delta)
{
    std::string failure;
    const std::optional<CPoint> at = elementMiddle(host, page, selector, false, failure);
    if (!at)
        return ::testing::AssertionFailure() << failure;
    qtinput::wheel(*at, delta);
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
