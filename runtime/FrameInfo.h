#pragma once
// One frame of a question as its frame script describes it. Registers with the current question, which
// deletes it.
#include "FrameScript.h"
#include "HelpInfo.h"
#include "Object.h"
#include "WinTypes.h"

#include <string>
#include <vector>

class CFrame;

class CFrameInfo : public CObject {
public:
    CFrameInfo();

    std::string m_strBkImage;    // backG_n
    std::string m_strViceImage;  // ViceG_n, may be empty
    CPoint m_ptBk;               // BGPos_n
    CPoint m_ptVice;             // VGPos_n
    std::string m_strFocus;      // focus_n, the hot-spot text
    CHelpInfo m_helpInfo;
    // RESULT_n: where the frame shows what its step changed (on the last frame, what the question changed),
    // in frame coordinates; the finish panel and the stage's bar keep off them.
    std::vector<CRect> m_arResult;
    // WINDOW_n: what the dialog windows the frame shows (an opener beneath its child too) give to read, their
    // titles, texts and controls, in frame coordinates; the stage's bar keeps off them where it finds room.
    std::vector<CRect> m_arDialogs;
    // DIALOG_n: the dialog windows themselves (an opener beneath its child too), in frame coordinates: a
    // learner reads a dialog whole, so the bar leaves them uncovered where the screen has room beside them.
    std::vector<CRect> m_arDialogWindows;
    // READ_n: what the frame shows to read besides its dialogs (the program window's title bar, tab row and
    // ribbon groups, the words, pictures and shapes of its work area; before the last frame, what the question
    // will have changed where no dialog of the frame hides it), in frame coordinates; the bar and the finish
    // panel keep off them where they find room.
    std::vector<CRect> m_arRead;
    // JUDGED_n: what the frame's judges watch, in frame coordinates; on an earlier frame the bar had rather
    // leave them in view than what no step needs.
    std::vector<CRect> m_arJudged;
    // WORK_n: the words the frame shows selected, which its step works on, in frame coordinates; the stage's
    // bar keeps them clear as it does the judged places.
    std::vector<CRect> m_arWorkedOn;
    // RIBBON_n: what the steps before the frame left in the ribbon's boxes and check boxes, each drawn over its
    // item's shared picture wherever a ribbon the class lays shows the item.
    std::vector<framescript::HeldItem> m_arHeldItems;
    // CHOSEN_n: the entries, cells and buttons that show the choice the frame's slide holds, marked wherever
    // a menu, gallery or ribbon the class lays shows them.
    std::vector<framescript::ChosenItem> m_arChosen;
    // NAMED_n: the areas of the frame's picture the program names in its tip on hover (a master view's
    // thumbnails by their layouts), in frame coordinates.
    std::vector<framescript::NamedArea> m_arNamed;
    // HEAD_n: the presentation ribbon the frame's picture shows where its class lays none, as the ribbon's
    // construction context and the tab its tab row marks (0: the picture shows no ribbon that answers: none,
    // or one under a dialog): a click on another of its tabs turns the ribbon as the program does.
    int m_nHeadContext { 0 };
    int m_nHeadTab { 0 };
    // LIVE_n and its lines: the defined dialog the frame opens, "X,Y,NAME[,same]", and the frame's state
    // statements of it, which the dialogs/ layer draws and lets answer (dialogs/FrameDialogs.h); empty for none.
    std::string m_strLiveDialog;
    std::vector<std::string> m_arLiveDialogLines;
    // PANE_n and its lines: the docked task pane the frame shows with no dialog over it, "X,Y,NAME", and every
    // state statement of it the frames set since it opened; empty for none.
    std::string m_strLivePane;
    std::vector<std::string> m_arLivePaneLines;
    // LAID_n: what the question's class lays over that dialog or pane on any frame, which the course build drew
    // the frame's picture with (dialogs/FrameDialogs.h); empty for none.
    std::string m_strLaid;
    int m_nFrame { 0 };          // 1 to 30
    int m_bInited { 0 };         // the question's SetupFrame has run for this frame
    CFrame* m_pFrame { nullptr };  // in the question's window list, not owned here
};
