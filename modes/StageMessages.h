#pragma once
// Messages of the two stages on which questions are played, the exercise player and the exam stage. The
// demonstration replay and the control bars drive the stages with them. WM_EXERPLAY comes with the
// question engine, WM_SHOWCLICK and WM_HIDECLICK with the click indicator.
#include "FrameMgr.h"
#include "TransCycleWnd.h"

// Exam stage: go to an item (wParam 1…40, 1000 ends the exam); lParam 1 after a demonstration.
constexpr UINT WM_TESTGOTO = WM_USER + 1002;
// Either stage: show frame wParam of the current question, 0 for the next frame.
constexpr UINT WM_GOTOFRAME = WM_USER + 1006;
// Either stage: wParam is a NUL-terminated UTF-8 text for the focused control, valid while the message
// is handled.
constexpr UINT WM_INPUTTEXT = WM_USER + 1007;
