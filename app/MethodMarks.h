#pragma once
// The solution methods of the question now being built, as the method statistics see them. The question
// engine lives above this library, so it lends this view instead of the loader reaching into its frames.

class MethodMarks {
public:
    virtual ~MethodMarks() = default;
    virtual int FrameCount() const = 0;
    virtual int MethodCount(int nFrame) const = 0;       // hint lines of the 1-based frame
    virtual void MarkSaved(int nFrame, int nMethod) = 0;  // the hint line was used and is on record
};

// Set by the question engine to a function that yields the current question's view, or null when no
// question is current.
using PFN_GETMETHODMARKS = MethodMarks* (*)();
extern PFN_GETMETHODMARKS g_pfnGetMethodMarks;
