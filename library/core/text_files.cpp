/*
 * Finds a line by reading the file from its start on each call; xText and xVexaError only choose
 * the file.
 */
#include "library/core/text_files.h"

#include "library/core/resources.h"
#include "library/core/startup.h"
#include "library/files/file.h"
#include "platform/base/text.h"

std::optional<std::string> xTextFile(std::string_view path, int line) {
    constexpr int kLineSize = 80;
    const xFile file(path);
    if (!file || line < 0) return std::nullopt;
    std::string text;
    for (; line >= 0; --line) {
        // A length of 0 gives up with nothing, a negative one stops with the text as this last
        // read left it.
        const int length = xFileReadLine(file.handle(), text, kLineSize);
        if (length == 0) return std::nullopt;
        if (length < 0) break;
    }
    return text;
}

std::optional<std::string> xText(int id, int line) {
    const std::optional<xTEXTREF> reference = xGetResource<xTEXTREF>(kResTextFile, id);
    if (!reference) return std::nullopt;
    return xTextFile(xKindPath(reference->pathKind, strf("%s.TEX", reference->name)), line);
}

std::optional<std::string> xVexaError(int code) { return xTextFile("VEXA3.ERR", code); }
