// Inside the DOS layer: changes to the host's files, made at once or held by a transaction.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/places.h"

namespace dos {

// Whether a transaction holds changes back. Its files are flushed together, at its commit.
bool isHeld();

bool isScratch(std::string_view host);

// The file that has this one's content, counting held changes; empty when it has been deleted.
std::string contentOf(const std::string& host);

// Whether a new file may take this place.
bool canBeReplaced(const std::string& host);

// Takes over the finished temporary file. `path` is the target as the program spelled it.
bool putInPlace(const std::string& temporary, const std::string& host, std::string_view path);

// Dooms the transaction under way, if there is one.
void noteFailure(std::string_view path);

}  // namespace dos
