// Inside the DOS layer: changes to the host's files, made at once or held by a transaction.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/places.h"

namespace dos {

inline constexpr std::string_view kTemporaryPrefix = ".qk-part-";

// A new name in the same folder. It does not fit 8.3, so no search lists it.
std::string temporaryBeside(const std::string& host);

bool isScratch(std::string_view host);

// The file that has this one's content, counting held changes; empty when it has been deleted.
std::string contentOf(const std::string& host);

// Whether a new file may take this place.
bool canBeReplaced(const std::string& host);

// Takes over the finished temporary file. `path` is the target as the program spelled it.
bool putInPlace(const std::string& temporary, const std::string& host, std::string_view path);

// Dooms the transaction under way, if there is one.
void noteFailure(std::string_view path);

// Removes a folder that holds nothing but temporary names, such as a killed program leaves.
bool sweepAway(const std::string& folder);

// What a change displaced, kept under the name `backup`, goes back to its place. False when it
// could not.
bool putBack(const std::string& backup, const std::string& host);

// Or it goes for good once the change is made; a `folder` that holds more than temporary names
// goes back to its place instead.
void dropBackup(const std::string& backup, const std::string& host, bool folder);

}  // namespace dos
