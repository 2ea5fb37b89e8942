/*
 * Works out the screen point that a demonstration script's coordinates are counted from.
 * DemoOrigin maps a window's client corner to the screen and adds DemoOriginCorrection, which
 * looks the question up in two range tables and falls back to a default when neither lists it.
 */
#include "DemoOrigin.h"

#include "CWnd.h"

#include <algorithm>

namespace {

constexpr int kCorrectedModule = 32;

struct QuestionRange {
    int first;
    int last;
};

// Questions of module 32 whose scripts need no vertical correction.
constexpr QuestionRange kNoCorrection[] = {
    {3006, 3006}, {3021, 3022}, {3024, 3024}, {3030, 3031}, {3053, 3053}, {3060, 3060}, {3062, 3062},
    {3082, 3085}, {3088, 3088}, {3092, 3092}, {3100, 3100}, {3108, 3108}, {3111, 3111}, {3122, 3122},
    {3128, 3128}, {3132, 3133}, {3136, 3136}, {3149, 3149}, {3153, 3153}, {3165, 3165}, {3182, 3182},
    {3193, 3193}, {3202, 3202}, {3209, 3209}, {3229, 3229}, {3234, 3234}, {3236, 3236}, {3252, 3252},
    {3263, 3263}, {3276, 3278}, {3283, 3283}, {3285, 3285}, {3297, 3297}, {3315, 3315}, {3317, 3317},
    {3322, 3322}, {3325, 3325}, {3330, 3330}, {3332, 3334}, {3340, 3340}, {3345, 3345}, {3347, 3347},
    {3355, 3356}, {3360, 3360}, {3411, 3411}, {3414, 3421}, {3423, 3427}, {3429, 3434}, {3441, 3441},
    {3448, 3448}, {3456, 3456}, {3458, 3458},
};

// Questions of module 32 whose scripts were recorded 10 pixels low.
constexpr QuestionRange kUpTen[] = {
    {3139, 3140}, {3224, 3224}, {3227, 3227}, {3241, 3241}, {3304, 3304}, {3310, 3310}, {3314, 3314},
    {3348, 3348}, {3367, 3368}, {3373, 3373}, {3379, 3380}, {3386, 3387}, {3389, 3390}, {3401, 3401},
    {3404, 3404}, {3410, 3410}, {3413, 3413}, {3422, 3422}, {3428, 3428},
};

// Every other question of module 32.
constexpr int kDefaultCorrection = -6;

// Both ends of a range count, so {3021, 3022} matches 3021 and 3022, and a lone question is
// written with its number twice. The scan is linear, so the tables need no sorting.
template <std::size_t N>
bool listed(const QuestionRange (&ranges)[N], int id)
{
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [id](const QuestionRange& r) { return id >= r.first && id <= r.last; });
}

}  // namespace

CSize DemoOriginCorrection(int nModuleID, int nQuestionID)
{
    if (nModuleID != kCorrectedModule)
        return {};
    // This table is asked first, so a question listed in both would get no correction.
    if (listed(kNoCorrection, nQuestionID))
        return {};
    if (listed(kUpTen, nQuestionID))
        return {0, -10};
    // Screen y grows downwards, so a negative height moves the origin up: from y 200, question
    // 3139 gets 190 and question 3001, in neither table, gets 194.
    return {0, kDefaultCorrection};
}

CPoint DemoOrigin(const CWnd* frame, const CWnd* stage, int nModuleID, int nQuestionID)
{
    CPoint origin;
    // The stage is asked only when frame is null; a window without a handle adds no offset.
    if (const CWnd* shown = frame ? frame : stage; shown && shown->GetSafeHwnd())
        shown->ClientToScreen(&origin);
    return origin + DemoOriginCorrection(nModuleID, nQuestionID);
}
