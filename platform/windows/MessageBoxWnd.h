#pragma once
// The drawn message box: a captioned pop-up with the text and a row of buttons, run modally.
#include "CWnd.h"
#include "MessageBox.h"

#include <vector>

class MessageBoxWnd : public CWnd {
public:
    explicit MessageBoxWnd(const MessageBoxRequest& request);

    // Creates the box over its owner, runs it modally and returns the button chosen.
    int run();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnClose() override;

private:
    struct Button {
        int id { IDOK };
        CRect rect;
    };

    void layout(CSize& clientSize);
    void finish(int id);
    int cancelAnswer() const;

    MessageBoxRequest m_request;
    std::vector<Button> m_buttons;
    CRect m_textRect;
    int m_nPressed { 0 };
    int m_nDefault { IDOK };
};
