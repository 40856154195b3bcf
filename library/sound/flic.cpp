/*
 * Plays FLIC animations from a file onto the screen at their own speed. xPlayFlick opens the
 * record and runs the single or the looping player; both use flic_next_frame to read, decode and
 * show a frame, and waitUntil to hold the pace while sound and input are served. The file position
 * and the picture carry over from frame to frame, because a frame may change only parts of the one
 * before. Frames must therefore be read in order after flic_open.
 */
#include "library/sound/flic.h"

#include "library/core/events.h"
#include "library/sound/flic_decoder.h"
#include "library/sound/sound.h"
#include "library/ui/mouse.h"

namespace {

// The player's clock divides a tick into 256 units and takes 18 ticks for a second.
constexpr int kUnitsPerTick = 256;
constexpr int kUnitsPerSecond = 18 * kUnitsPerTick;

xFlickFn g_flickfn = nullptr;

host::Time frameDeadline(const FLICREC& flic) {
    // A second has 18 * 256 = 4608 units, so a speed of 70 ms gives 70 * 4608 / 1000 = 322 units,
    // or about 1.26 ticks. Multiplying before dividing keeps the part of a tick.
    const std::uint32_t units = flic.head.speed * kUnitsPerSecond / std::milli::den;
    return host::now() + host::kTick * units / kUnitsPerTick;
}

bool userInterrupts() {
    xPollInput();
    // Takes events off the queue up to the one that interrupts; those before it are dropped.
    while (const xEVENT* event = xGetNextEvent()) {
        if (event->what == kEventKey || event->what == kEventLeftDown) return true;
    }
    return false;
}

// False when the user interrupts it.
bool waitUntil(const FLICREC& flic, host::Time deadline) {
    for (;;) {
        // Runs at least once even if the deadline has passed, so that slow frames starve neither
        // the sound nor the check for a key.
        xSndHousekeep();
        if (flic.interruptible && userInterrupts()) return false;
        const host::Time left = deadline - host::now();
        if (left <= host::Time::zero()) return true;
        xWakeWithin(left);
        // Both ways lead back to the top, where the time left is worked out again. A false from
        // xSleep ends the playback as an interruption does.
        if (flic.interruptible) {
            xRest();
        } else if (!xSleep(left)) {
            return false;
        }
    }
}

void seekTo(const FLICREC& flic, int offset) { xFileSeek(flic.file->handle(), offset, kFromStart); }
// Seeking by nothing from the current place returns the offset without moving.
int position(const FLICREC& flic) { return xFileSeek(flic.file->handle(), 0, kFromHere); }

FlicCode file_open_to_read(FLICREC& flic, std::string_view path) {
    return flic.file.emplace(path) ? kFlicSuccess : kFlicOpenFailed;
}

FlicCode file_read_block(FLICREC& flic, ByteSpan block) {
    return flic.file && flic.file->read(block) ? kFlicSuccess : kFlicReadFailed;
}

// A size is not believed, and no memory taken for it, beyond what the file holds.
FlicCode file_read_big_block(FLICREC& flic, Bytes& block, int size) {
    if (size > xFileLength(flic.file->handle()) - position(flic)) return kFlicReadFailed;
    block.resize(size);
    return file_read_block(flic, block);
}

FlicCode readHead(FLICREC& flic, std::string_view path) {
    FlicHead& head = flic.head;
    if (const FlicCode code = file_open_to_read(flic, path)) return code;
    if (const FlicCode code = file_read_block(flic, writableBytesOf(head))) return code;
    // An FLI header is converted here, so that the players can treat both kinds alike. Its frames
    // follow the header directly, and a speed of 5 becomes 5 * 1000 / 70 = 71 ms.
    if (head.type == kFliMagic) {
        head.oframe1 = sizeof head;
        head.speed = static_cast<std::uint16_t>(head.speed) * std::milli::den / kFliJiffies;
    } else if (head.type != kFlcMagic) {
        return kFlicNotFlic;
    }
    // Two 16-bit sides can multiply to more than an int holds, hence the 64 bits. A picture of 320
    // by 200 is exactly the 64000 allowed.
    const std::int64_t pixels = std::int64_t{head.width} * head.height;
    if (pixels == 0 || pixels > kMaxFlicPixels) return kFlicNotFlic;
    seekTo(flic, head.oframe1);
    return kFlicSuccess;
}

}  // namespace

int xPlayFlick(std::string_view path, int x, int y, int flags) {
    FLICREC flic;
    if (flic_open(flic, path) != kFlicSuccess) return kFlickNotPlayed;
    flic.at = {x, y};
    flic.interruptible = (flags & (kFlickInterruptible | kFlickLoop)) != 0;

    const PointerHidden hidden;
    // If both flags are set, playing once wins. With neither, the file is opened and checked but
    // nothing is shown.
    const FlicCode code = (flags & kFlickOnce) != 0   ? flic_play_once(flic)
                          : (flags & kFlickLoop) != 0 ? flic_play_loop(flic)
                                                      : kFlicSuccess;
    return code == kFlicInterrupted ? kFlickInterrupted : kFlickEnded;
}

void xFlickSetCallback(xFlickFn hook) { g_flickfn = hook; }

void xFlickCallback(int frame) {
    if (g_flickfn != nullptr) g_flickfn(frame);
}

FlicCode flic_open(FLICREC& flic, std::string_view path) {
    // Lets a record that is already open be used again.
    flic_close(flic);
    // Sized for the largest picture allowed, as the header has not been read yet.
    flic.picture = xBlock(kMaxFlicPixels);
    const FlicCode code = flic.picture ? readHead(flic, path) : kFlicNoMemory;
    if (code != kFlicSuccess) flic_close(flic);
    return code;
}

void flic_close(FLICREC& flic) {
    flic.head = {};
    flic.file.reset();
    flic.picture = {};
}

FlicCode flic_next_frame(FLICREC& flic) {
    FrameHead frame;
    if (const FlicCode code = file_read_block(flic, writableBytesOf(frame))) return code;
    if (frame.type != kFlicFrameMagic) return kFlicBadFrame;
    // A frame that is no more than its 16-byte head changes nothing, and the last picture stays
    // up.
    if (frame.size <= static_cast<int>(sizeof frame)) return kFlicSuccess;

    Bytes data;
    const int size = frame.size - static_cast<int>(sizeof frame);
    // The whole body is read before decoding, which leaves the file at the next frame however much
    // the decoder uses.
    if (const FlicCode code = file_read_big_block(flic, data, size)) return code;

    const Surface picture{flic.picture.lock().data(), flic.head.width, flic.head.height};
    if (!decodeFlicFrame(data, frame.chunks, picture)) return kFlicBadFrame;
    fg_move(flic.at.x, flic.at.y);
    fg_blitms(picture, picture.bounds());
    return kFlicSuccess;
}

FlicCode flic_play_once(FLICREC& flic) {
    for (int frame = 0; frame < flic.head.frames; ++frame) {
        // Taken before the frame is read, so that reading and drawing count towards its time.
        const host::Time deadline = frameDeadline(flic);
        xSystemTask();
        if (const FlicCode code = flic_next_frame(flic)) return code;
        xSystemTask();
        xFlickCallback(frame);
        if (!waitUntil(flic, deadline)) return kFlicInterrupted;
    }
    return kFlicSuccess;
}

FlicCode flic_play_loop(FLICREC& flic) {
    // The count is the divisor of the frame number below.
    if (flic.head.frames == 0) return kFlicBadFrame;
    seekTo(flic, flic.head.oframe1);
    host::Time deadline = frameDeadline(flic);
    if (const FlicCode code = flic_next_frame(flic)) return code;
    // Without a stored offset, the second frame is where the file stands after the first has been
    // read.
    if (flic.head.type == kFliMagic || flic.head.oframe2 == 0) flic.head.oframe2 = position(flic);
    xFlickCallback(0);

    for (int frame = 0;; frame = (frame + 1) % flic.head.frames) {
        // The first frame is shown once, before the loop. With 3 frames, rounds 0, 1 and 2 read
        // the second, the third and the ring frame, which restores the first picture, and then the
        // file goes back to the second.
        if (frame == 0) seekTo(flic, flic.head.oframe2);
        xSystemTask();
        if (!waitUntil(flic, deadline)) return kFlicInterrupted;
        if (const FlicCode code = flic_next_frame(flic)) return code;
        xFlickCallback(frame);
        deadline = frameDeadline(flic);
    }
}

std::string_view flic_err_string(int code) {
    // Positive codes are read as success.
    switch (std::min<int>(code, kFlicSuccess)) {
        case kFlicSuccess: return "Success";
        case kFlicError: return "Unspecified error";
        case kFlicNoMemory: return "Not enough memory";
        case kFlicNotFlic: return "Not a flic file";
        case kFlicBadFrame: return "Bad frame in flic";
        case kFlicOpenFailed: return "No such file or directory";
        case kFlicReadFailed: return "Input/output error";
        case kFlicNoDisplay: return "Couldn't open display";
        case kFlicNoKeyboard: return "Couldn't open keyboard";
        case kFlicCancelled:
        case kFlicInterrupted: return "User canceled action";
        default: return "Unknown error";
    }
}
