#pragma once
// What the lesson pages and the statistics pages need of the main window, in one place: the current
// subject, the two lesson pages, showing the player alone or the lesson page again, and the right pane
// that shows the statistics. Every call does nothing (or gives null) without a main window.
#include <string>

class CKM;
class CVideoDlg;
class CVideoPlayDlg;

namespace lessonhost {

CKM* CurrentSubject();
CVideoDlg* LessonPage();
CVideoPlayDlg* Player();
// Hides the left pane, shows the player alone and repaints it at once.
void ShowPlayerAlone();
// The main window's lesson button: the lesson page alone with the chapter links in the left pane.
void ShowLessonPage();
// Navigates the main window's right pane.
void ShowInRightPane(const std::string& target);

}  // namespace lessonhost
