#pragma once
// What a judge does once its condition holds, in the fixed order of every question: close what its step
// left open, record the solution method for the current frame, then show the next frame or an explicit
// one. A question's table names outcomes as `next(m)`, `go(m, k)`, `goThenNext(m, k)`, with
// `.closing(closer)` for each component the step used, as many as it used.
#include <functional>
#include <vector>

namespace kit {

// Closes what one component has open (a ribbon's menus, a pop-up, a tool bar's drop-down): either every
// instance of its class the getter reaches, or one named instance (see Components.h).
using Closer = std::function<void()>;

inline constexpr int kNextFrame = 0;

struct Outcome {
    int method { 1 };
    int frame { kNextFrame };    // kNextFrame, or the frame to show
    bool thenNext { false };     // show `frame`, then at once the frame after it
    std::vector<Closer> closers {};

    Outcome closing(Closer closer) const
    {
        Outcome more = *this;
        if (closer)
            more.closers.push_back(std::move(closer));
        return more;
    }
};

// Record method m, then the next frame (nothing further on the last frame).
inline Outcome next(int method) { return Outcome { .method = method }; }
// Record method m, then frame k (earlier or later).
inline Outcome go(int method, int frame) { return Outcome { .method = method, .frame = frame }; }
// Record method m, show frame k (set up on its first display), then at once frame k + 1.
inline Outcome goThenNext(int method, int frame)
{
    return Outcome { .method = method, .frame = frame, .thenNext = true };
}

}  // namespace kit
