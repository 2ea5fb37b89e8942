#pragma once
// The favourites page: the questions the learner marked, with removal of ticked ones and a run over them.
#include "DHtmlDialog.h"

#include <functional>
#include <string>
#include <vector>

class CTM;

class CFavoriteDlg : public CDHtmlDialog {
public:
    enum { IDD = 122, IDR_HTML = 123 };

    explicit CFavoriteDlg(CWnd* pParent = nullptr);

    void BuildFavoritesPage();
    HRESULT RemoveCheckedFavorites(const HtmlElement& element = {});
    HRESULT StartFavoritesExercise(const HtmlElement& element = {});
    HRESULT OnBtnHelp(const HtmlElement& element = {});

    // Clears the flags of the ticked rows (row 0 is the header's box: every listed question) and drops them
    // from the list; `ticked` answers for a row's check box id.
    void RemoveTicked(const std::function<bool(const std::string& boxId)>& ticked);

    std::vector<CTM*> m_arrTM;  // row k of the table shows entry k (from 1)
    std::string m_strSeq { "1" };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_HTML_EVENTS()
};
