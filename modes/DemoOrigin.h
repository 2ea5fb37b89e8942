#pragma once
// Where a demonstration's MoveTo coordinates start: the current frame's client origin on the screen,
// corrected per module and question, because the scripts were recorded against screenshots placed a few
// pixels differently from the frames.
#include "WinTypes.h"

class CWnd;

// The correction added to the frame's origin. Module 32 moves it up by 0, 6 or 10 pixels depending on the
// question; other modules ship no scripts of their own here and are left uncorrected.
CSize DemoOriginCorrection(int nModuleID, int nQuestionID);

// UI thread. The client origin of `frame` on the screen, or of `stage` while no frame is shown (the frames
// sit there), plus the correction.
CPoint DemoOrigin(const CWnd* frame, const CWnd* stage, int nModuleID, int nQuestionID);
