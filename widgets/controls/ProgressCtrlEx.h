#pragma once
// A progress bar in the question's shared font; the component library keeps it though nothing creates it.
#include "CProgressCtrl.h"

class CProgressCtrlEx : public CProgressCtrl {
public:
    CProgressCtrlEx() = default;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
};
