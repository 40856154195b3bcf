// What machine this is, and the dice.
#pragma once

#include <string>

// Speed figures stop here, as they are shown and stored in 16 bits.
constexpr int kMaxSpeed = 32767;

struct xCPUINFO {
    int type = 0;  // 0 8086, 1 80186, 2 80286, 3 80386, 4 80486, then the family number
    int fpu = 0;   // 0 none, 1 8087, 2 80287, 3 80387 or later
    int mhz = 0;   // 0 for a type above 5
};
xCPUINFO xDetectCPU();

// The processor type when it is 3 or more, else 0.
int xDetect386();

// "486/66" or "Pentium-90"; "Unknown" for a later family.
std::string xNameCPU();

int xDetectVGA();

// Before `xInit`: the SVGA set-up uses the VESA interface alone.
void xForceVESA();
bool xInitSVGA();
int xDetectSVGA();        // the chipset code, 0 for none
int xDetectSVGAMemory();  // in KB

void xInitPcGraphicsSpeed();
int xPcGraphicsSpeed();

// Free conventional memory in bytes.
int xDetectMemory();
bool xDetectEMS(int* kbFree = nullptr);

void xInitDice();

// The sum of `count` rolls plus `add`, never outside what such dice can show. No sides gives `add`.
int xDice(int count, int sides, int add);

// The same with the caller's own source of chance, which gives a fraction from 0 to 1 a roll.
int xRollDice(int count, int sides, int add, double (*fraction)());
