#pragma once
// The favourites page: the questions the learner marked, with removal of ticked ones and a run over them.
#include "ReviewListDlg.h"

#include <functional>
#include <string>

class CFavoriteDlg : public CReviewListDlg {
public:
    explicit CFavoriteDlg(CWnd* pParent = nullptr);

    void BuildFavoritesPage();
    HRESULT RemoveCheckedFavorites(const HtmlElement& element = {});
    HRESULT StartFavoritesExercise(const HtmlElement& element = {});

    // Clears the flags of the ticked rows (row 0 is the header's box: every listed question) and drops them
    // from the list; `ticked` answers for a row's check box id.
    void RemoveTicked(const std::function<bool(const std::string& boxId)>& ticked);

protected:
    DECLARE_HTML_EVENTS()
};
