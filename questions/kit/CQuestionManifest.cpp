// What each frame's set-up declares, into the manifest: the judges with what satisfies them, the menus
// the frame's rules open, and every frame set up at once for the course build and the tests.
#include "CQuestion.h"

#include "Derivation.h"
#include "FrameInfo.h"

using namespace kit;

// ---- manifest -------------------------------------------------------------------------------------------

namespace {

std::vector<CRect> judgedOnScreen(std::vector<CRect> places)
{
    for (CRect& place : places)
        g_pCurFrame->ClientToScreen(&place);
    return places;
}

}  // namespace

std::vector<CRect> CQuestion::JudgedPlaces() const
{
    return g_pCurTM == this && g_pCurFrame ? judgedOnScreen(judgedPlaces(*this)) : std::vector<CRect> {};
}

std::vector<CRect> CQuestion::ForwardPlaces() const
{
    return g_pCurTM == this && g_pCurFrame ? judgedOnScreen(forwardPlaces(*this)) : std::vector<CRect> {};
}

void CQuestion::NoteOutcome(const Outcome& outcome, Satisfier satisfier)
{
    SetupManifest().methods.insert(outcome.method);
    if (outcome.frame != kNextFrame)
        SetupManifest().jumps.insert(outcome.frame);
    satisfier.method = outcome.method;
    satisfier.jump = outcome.frame;
    satisfier.thenNext = outcome.thenNext;
    m_manifest.judges[m_nSetupFrame].push_back(std::move(satisfier));
}

int CQuestion::NoteOpening(const CWnd* panel, std::vector<Area> triggers, Want want)
{
    std::vector<Opening>& openings = m_manifest.openings[m_nSetupFrame];
    openings.push_back({.panel = panel, .triggers = std::move(triggers), .want = std::move(want)});
    return int(openings.size() - 1);
}

void CQuestion::AssignPending(Act act, const CWnd* window, int opening)
{
    std::vector<Opening>& openings = m_manifest.openings[m_nSetupFrame];
    // A rule handed to a second event or slot opens its menu that way too.
    if (opening >= 0 && opening < int(openings.size()) && openings[std::size_t(opening)].act != Act::Unknown) {
        Opening again = openings[std::size_t(opening)];
        again.act = act;
        again.button = window;
        openings.push_back(std::move(again));
    }
    for (Satisfier& judge : m_manifest.judges[m_nSetupFrame])
        if (judge.act == Act::Unknown) {
            judge.act = act;
            judge.window = window;
        }
    for (Opening& opening : m_manifest.openings[m_nSetupFrame])
        if (opening.act == Act::Unknown) {
            opening.act = act;
            opening.button = window;
        }
}

void CQuestion::SetupAllFrames()
{
    for (std::size_t i = 0; i < m_arFrames.size(); ++i) {
        CFrameInfo& info = *m_arFrames[i];
        if (info.m_bInited || !info.m_pFrame)
            continue;
        SetupFrame(int(i + 1));
        info.m_pFrame->MoveAttached();
        info.m_bInited = 1;
    }
}
