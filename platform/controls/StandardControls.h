#pragma once
// The standard controls, and their registration with the dialog-template control factory, so that a
// template's "BUTTON", "EDIT", "COMBOBOX", "STATIC", "SCROLLBAR", "msctls_trackbar32", "msctls_progress32"
// and rich-edit controls are real controls. Registration happens before main() in every program that
// includes this header (Afx.h does); calling it again is harmless.
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CImageList.h"
#include "CProgressCtrl.h"
#include "CRichEditCtrl.h"
#include "CScrollBar.h"
#include "CSliderCtrl.h"
#include "CStatic.h"
#include "CToolTipCtrl.h"

bool registerStandardControls();

namespace platform {
inline const bool g_standardControlsRegistered = registerStandardControls();
}
