// The multiplayer link: short frames between the players' machines, and dice that all share.
// With the link off nothing is sent or received.
#pragma once

#include "platform/base/fields.h"

constexpr int kFrameHeaderSize = 6;
constexpr int kMaxFrameData = 249;

// Frames of this type seed the shared dice and never reach the program.
constexpr int kDiceSeedFrame = 0;

struct xFRAME {
    std::uint8_t length = 0;  // with the header
    std::uint8_t sender = 0;
    Int16 type;
    Int16 sequence;
    std::uint8_t data[kMaxFrameData]{};
};
static_assert(sizeof(xFRAME) == kFrameHeaderSize + kMaxFrameData);

// Starts the link and waits for the dice seed. 0; 28 without a receiver; 29 without a driver.
int xInitComm();
void xCloseComm();

// The number of players, and this machine's among them.
int xCommPlayerNumber();
int xCommMyNumber();

// Sends a frame to every player, this one included. False when the link is off or the data too
// long.
bool xSendData(int type, ByteView data);

// The length of the next frame; 0 when none waits, or it is a dice seed or of an impossible length.
int xGetData(xFRAME& frame);

// Hands at most one frame to the receiver. Neither does anything while a menu tracks the mouse.
void xCommUpdate();

// Hands over frames until the last one that this machine sent has come back.
void xCommUpdateAll();

void xCommInitDice();
void xCommSeedDice(int seed);

// As `xDice`, and the same on every machine that has rolled as often.
int xCommDice(int count, int sides, int add);
