/*
 * Carries frames between players through one queue a player, all in memory. Broadcasting appends a
 * copy to every queue, the sender's own included. The program's side needs a driver installed
 * first and then the link started, and until then its sends and receives do nothing.
 */
#include "platform/link/driver.h"

#include <deque>

namespace multip {
namespace {

std::vector<std::deque<Bytes>> l_inboxes;  // one a player; none without a driver
int l_programsNumber = 0;
std::function<void()> l_otherPlayers;
bool l_started = false;

}  // namespace

void install(int players, int programsNumber, std::function<void()> otherPlayers) {
    // Installing again drops waiting frames and stops the link; zero players leaves no driver.
    l_inboxes.assign(players, {});
    l_programsNumber = programsNumber;
    l_otherPlayers = std::move(otherPlayers);
    l_started = false;
}

void broadcast(ByteView frame) {
    for (std::deque<Bytes>& inbox : l_inboxes) inbox.emplace_back(frame.begin(), frame.end());
}

std::optional<Bytes> takeFrame(int player) {
    // Throws for a player number without an inbox.
    std::deque<Bytes>& inbox = l_inboxes.at(player);
    if (inbox.empty()) return std::nullopt;
    Bytes frame = std::move(inbox.front());
    inbox.pop_front();
    return frame;
}

bool MultipAvailable() { return !l_inboxes.empty(); }

void BootStrapMultip() { l_started = MultipAvailable(); }

int ReportMultiplayers() { return static_cast<int>(l_inboxes.size()); }

int ReportPlayerNumber() { return l_programsNumber; }

void MultiOften() {
    if (l_started && l_otherPlayers) l_otherPlayers();
}

void SendDataFrame(ByteView frame) {
    if (l_started && !frame.empty() && frame.size() <= kMaxFrameSize) broadcast(frame);
}

bool AcknowledgeCycle() { return l_started && !l_inboxes.at(l_programsNumber).empty(); }

int ReceiveDataFrame(ByteSpan buffer) {
    if (!AcknowledgeCycle()) return 0;
    // Taken off the queue before its size is tested, so an oversized frame cannot block those
    // behind it.
    const Bytes frame = *takeFrame(l_programsNumber);
    if (frame.size() > buffer.size()) return 0;
    std::ranges::copy(frame, buffer.begin());
    return static_cast<int>(frame.size());
}

}  // namespace multip
