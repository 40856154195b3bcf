// The multiplayer link driver. All players are in this process: the program is one of them, and
// whoever installs the driver plays the others.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/fields.h"

namespace multip {

constexpr int kMaxFrameSize = 255;

// --- The other players' side ---

// `otherPlayers` gets a turn at each of the driver's periodic services.
void install(int players, int programsNumber, std::function<void()> otherPlayers = {});

// Every player gets every frame, and all get them in the same order.
void broadcast(ByteView frame);
std::optional<Bytes> takeFrame(int player);

// --- The program's side. It sends and receives only once it has started the link. ---

bool MultipAvailable();
void BootStrapMultip();
int ReportMultiplayers();
int ReportPlayerNumber();
void MultiOften();

// An empty frame, or one that is too long, is not sent.
void SendDataFrame(ByteView frame);

// Whether a frame waits.
bool AcknowledgeCycle();

// The frame's length; 0 when none waits, or it did not fit and has been dropped.
int ReceiveDataFrame(ByteSpan buffer);

}  // namespace multip
