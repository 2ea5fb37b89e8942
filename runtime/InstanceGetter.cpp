/*
 * Keeps a list of the living getters, so that all can be emptied, or recorded and put back, in one
 * call.
 */
#include "InstanceGetter.h"

#include "FrameMgr.h"
#include "Globals.h"

#include <algorithm>
#include <vector>

namespace {

// Getters are globals of many files; a function-local list exists before the first of them registers.
std::vector<CInstanceGetterBase*>& allGetters()
{
    static std::vector<CInstanceGetterBase*> getters;
    return getters;
}

}  // namespace

CInstanceGetterBase::CInstanceGetterBase()
{
    allGetters().push_back(this);
}

CInstanceGetterBase::~CInstanceGetterBase()
{
    auto& getters = allGetters();
    getters.erase(std::remove(getters.begin(), getters.end(), this), getters.end());
}

void CInstanceGetterBase::ResetAll()
{
    for (CInstanceGetterBase* getter : allGetters())
        getter->Reset();
}

// Each restore writes into its getter through a captured pointer, so the returned function must
// run while those getters still exist.
std::function<void()> CInstanceGetterBase::SaveAll()
{
    std::vector<std::function<void()>> restores;
    for (CInstanceGetterBase* getter : allGetters())
        restores.push_back(getter->Saved());
    return [restores = std::move(restores)] {
        for (const auto& restore : restores)
            restore();
    };
}

// Serial 0 never counts as a match, so a getter set while no question is current stays
// unanswering.
std::uint64_t CInstanceGetterBase::CurrentQuestion()
{
    return g_pCurTM ? g_pCurTM->Serial() : 0;
}
