/*
 * Finds and reads the members of a container, each a header followed by its data. fg_filesize
 * leaves the file at the start of the member's data, where fg_readnext goes on.
 */
#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/kit/kit.h"

int fg_open(std::string_view path) { return std::max(dos::open(path, dos::kOpenRead), 0); }

int fg_filesize(std::string_view member, int container) {
    const std::string wanted = upperCase(member);
    const int end = dos::length(container);
    MemberHeader header;
    for (int at = 0;; at += header.length) {
        if (dos::seek(container, at, dos::kFromStart) != at) return -1;
        if (!fg_readnext(writableBytesOf(header), container)) return -1;
        at += sizeof(header);
        // A negative length could send the search backwards forever.
        if (header.length < 0 || header.length > end - at) return -1;
        if (header.name.view() == wanted) return header.length;
    }
}

// A short read counts as a failure.
bool fg_readnext(ByteSpan buffer, int container) {
    return dos::read(container, buffer) == std::ssize(buffer);
}

void fg_close(int container) { dos::close(container); }
