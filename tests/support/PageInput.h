#pragma once
// Real input on a page window's elements: the element is found by a selector, scrolled into view, and
// pressed in its middle through the program's own input path, as the learner's mouse would.
#include "Input.h"

#include <gtest/gtest.h>

#include <string>

class CDHtmlDialog;

namespace testsupport {

class TestHost;

// Fails (with the selector) when the page has no such element or the view takes no input yet.
::testing::AssertionResult clickPageElement(TestHost& host, CDHtmlDialog& page, const std::string& selector,
                                            platform::MouseButton button = platform::MouseButton::Left);
// The wheel turned by `delta` (120 a notch, negative toward the learner: down the page) over the element's
// middle as it stands, without bringing it into view: the learner's way down a long list.
::testing::AssertionResult wheelOverPageElement(TestHost& host, CDHtmlDialog& page, const std::string& selector,
                                                int delta);

}  // namespace testsupport
