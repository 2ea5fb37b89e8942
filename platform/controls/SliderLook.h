#pragma once
// The look of a scroll bar or trackbar: the Qt widget with its style geometry reachable, so the control's
// own mouse handling hit-tests the parts the widget shows.
#include "WinTypes.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace platform {

template <class Widget, QStyle::ComplexControl kControl>
class SliderLook : public Widget {
public:
    using Widget::Widget;

    QStyleOptionSlider option() const
    {
        QStyleOptionSlider opt;
        this->initStyleOption(&opt);
        return opt;
    }
    QRect part(QStyle::SubControl sc) const
    {
        const QStyleOptionSlider opt = option();
        return this->style()->subControlRect(kControl, &opt, sc, this);
    }
    QStyle::SubControl hit(CPoint p) const
    {
        const QStyleOptionSlider opt = option();
        return this->style()->hitTestComplexControl(kControl, &opt, QPoint(p.x, p.y), this);
    }
};

}  // namespace platform
