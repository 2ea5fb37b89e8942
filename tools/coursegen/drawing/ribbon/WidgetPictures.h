#pragma once
// The pictures of the simulated context menus, tool buttons and Start menu, drawn from the widgets' own
// tables (WidgetPictures.cpp tells how each looks).
#include "Labels.h"

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace coursegen {

// Every panel background and every item's normal and hover faces of the widgets' pictures under its store
// name, added to `pictures`; false with the reason in `error` where an entry has neither label nor icon.
bool drawWidgetPictures(const LabelTable& labels, std::vector<std::pair<std::string, QImage>>& pictures,
                        std::string& error);

// The Start button as the Start menu lays it on the task bar: every desktop the course draws shows the same.
QImage startButtonPicture(const LabelTable& labels);

}  // namespace coursegen
