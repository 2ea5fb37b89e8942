#pragma once
// The run-time library's classic pseudo-random generator, reproduced exactly so that a given seed draws the
// same sequence as the program always did: state = state * 214013 + 2531011 (mod 2^32), and each draw yields
// bits 16 to 30 of the new state. Like the run-time library's, the state is per thread and starts at 1.

constexpr int kCrtRandMax = 0x7FFF;

void crtSrand(unsigned seed);

// A number from 0 to kCrtRandMax.
int crtRand();
