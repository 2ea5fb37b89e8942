#include "PageInput.h"

#include "DHtmlDialog.h"
#include "HtmlTestEngine.h"
#include "HtmlView.h"
#include "TestHost.h"

#include <QWebEngineView>

namespace testsupport {

::testing::AssertionResult clickPageElement(TestHost& host, CDHtmlDialog& page, const std::string& selector,
                                            platform::MouseButton button)
{
    // As the learner does, on a page that stands drawn: the view takes no click before.
    if (!waitUntil([&] { return page.GetHtmlView()->takesInput(); }))
        return ::testing::AssertionFailure() << "the page has not loaded";
    QVariantList box = evaluateInPage(page.GetHtmlView()->webView()->page(),
                                      "(function(){var e=document.querySelector('" + selector
                                          + "');if(!e)return [];e.scrollIntoView({block:'nearest',inline:'nearest'});"
                                            "var r=e.getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                           .toList();
    if (box.size() != 2)
        return ::testing::AssertionFailure() << "no element " << selector;
    QWidget* input = page.GetHtmlView()->webView()->focusProxy();
    if (!input)
        return ::testing::AssertionFailure() << "the page takes no input yet";
    QPoint at = input->mapTo(&host.host(), QPointF(box[0].toDouble(), box[1].toDouble()).toPoint());
    host.click(CPoint(at.x(), at.y()), button);
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
