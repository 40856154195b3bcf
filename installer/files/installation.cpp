/*
 * Carries out script steps one at a time: a step makes a folder, copies one file, or copies the
 * files of an item's folder. Files go through `safeCopy`, which accepts a copy when both files
 * compare equal, whatever the copying call reported. `source` is put straight in front of names,
 * so it must end in its own separator, while targets are relative to the current folder. Files
 * already copied stay when a later one fails.
 */
#include "installer/files/installation.h"

#include "library/files/file.h"
#include "platform/base/text.h"
#include "platform/dos/commands.h"

namespace installer {
namespace {

constexpr int kCopyTries = 5;

bool hasOnlyPathCharacters(std::string_view path) {
    return std::ranges::all_of(path, [](char c) {
        return c == '\\' || c == ':' || c == '.' || dos::isPlainName({&c, 1});
    });
}

bool systemCopy(const std::string& from, const std::string& to) {
    return hasOnlyPathCharacters(from) && hasOnlyPathCharacters(to) &&
           dos::runCommand({"COPY", from, to});
}

bool installDir(std::string_view source, ItemKind kind, std::string_view name,
                const ProgressFn& progress) {
    const std::string from = itemFolder(source, kind, name);
    const std::string to = itemFolder("", kind, name);
    const std::vector<std::string> files = xFileList(from + "\\*.*");
    // Leaving before any folder is made means an item missing from the source leaves no empty
    // folder behind.
    if (files.empty()) return false;
    // The kind's folder is the parent of the item's, so it comes first. One that could not be made
    // shows up as failed copies.
    xFileMakeDir(namesOf(kind).folder);
    xFileMakeDir(to);
    bool copied = true;
    for (const std::string& file : files) {
        const std::string label = strf("%s - %s (%s)", namesOf(kind).folder, name, file);
        if (!safeCopy(from + '\\' + file, to + '\\' + file, label, progress)) copied = false;
    }
    return copied;
}

}  // namespace

bool fileVerify(std::string_view a, std::string_view b) {
    // The library's check value would add nothing: it is blind to order and to the last bytes.
    const std::optional<Bytes> bytes = xFileLoad(a);
    return bytes && bytes == xFileLoad(b);
}

bool safeCopy(const std::string& from, const std::string& to, std::string_view label,
              const ProgressFn& progress) {
    if (dos::isSamePlace(from, to)) return true;
    for (int tries = 0; tries <= kCopyTries; ++tries) {
        progress(label);
        if (tries < kCopyTries) {
            xFileCopy(from, to);
        } else {
            systemCopy(from, to);
        }
        progress("Verifying...");
        if (fileVerify(from, to)) return true;
    }
    return false;
}

bool installStep(const ScriptStep& step, std::string_view source, const ProgressFn& progress) {
    switch (step.action) {
        case Action::MakeFolder: break;
        case Action::CopyFile:
            return safeCopy(strf("%s%s", source, step.name), step.name, step.name, progress);
        case Action::CopyItem: return installDir(source, step.kind, step.name, progress);
    }
    progress(step.name);
    // A folder that is there already counts as made, so a script can run again over an earlier
    // installation.
    return xFileMakeDir(step.name) || dos::isFolder(step.name);
}

}  // namespace installer
