// Writes the terrain editor's preview as a header. Usage: make_preview FILE

#include <cstdio>
#include <fstream>

#include "content/sets/terrain/preview_map.h"

namespace {

// A line break goes before every kPreviewSide-th value, so the rows of the text match the rows of
// the map. The trailing comma is valid in an initialiser.
void writeTable(std::ofstream& out, const char* name, const auto& values) {
    out << "constexpr int " << name << "[] = {";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i % content::kPreviewSide == 0 ? "\n    " : " ") << values[i] << ",";
    }
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_preview FILE\n");
        return 2;
    }
    const content::PreviewMap preview = content::previewMap();
    std::ofstream out(argv[1]);
    out << "// Made by make_preview from a painted map, smoothed as the builder smooths.\n"
           "#pragma once\n\nnamespace terrain {\n\n";
    writeTable(out, "terr", preview.tiles);
    out << "\n// 0 for none, else the road piece plus one.\n";
    writeTable(out, "road", preview.roads);
    out << "\n}  // namespace terrain\n";
    // Closing flushes the buffer, so the stream is tested afterwards: a failed open, write or
    // flush then all give exit code 1.
    out.close();
    return out ? 0 : 1;
}
