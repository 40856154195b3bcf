#include "content/sets/terrain/preview_map.h"

#include <string_view>

#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/smoothing.h"
#include "scenario_builder/model/tiles.h"

namespace content {
namespace {

using namespace builder;

// Hills under the peaks, a meadow with a fen, a coast, woods and a road between them. The sketch
// has a ring of squares around the preview, so that its edges are smoothed as inside a map.
constexpr int kSketchSide = kPreviewSide + 2;
constexpr std::string_view kSketch[kSketchSide] = {
    "hhhmmmmmm",  //
    "hhhhmmmmm",  //
    "phhhhmmmm",  //
    "pphhhhhmh",  //
    "rrrrrrrrr",  //
    "wwpssrppf",  //
    "wwpsprfff",  //
    "wwwpprfff",  //
    "wwwwprfff",  //
};

// The sketch lies far from the map's edges, which count as any terrain.
constexpr Point kOrigin{20, 20};
constexpr int kMargin = 3;

Tool toolOf(char letter) {
    switch (letter) {
        case 'w': return Tool::Water;
        case 'f': return Tool::Woods;
        case 'h': return Tool::Hills;
        case 'm': return Tool::Mountains;
        case 's': return Tool::Marsh;
        case 'r': return Tool::Road;
        default: return Tool::Plain;
    }
}

}  // namespace

PreviewMap previewMap() {
    for (int tile = 0; tile < common::kTileCount; ++tile) {
        gScenario.scn.tileClass[tile] = static_cast<std::uint8_t>(standardTileClass(tile));
    }
    const Rect painted{kOrigin.x - kMargin, kOrigin.y - kMargin, kSketchSide + 2 * kMargin,
                       kSketchSide + 2 * kMargin};
    forEachSquare(painted, [](int x, int y) {
        // Beyond the sketch its edge goes on.
        const int column = std::clamp(x - kOrigin.x, 0, kSketchSide - 1);
        const int row = std::clamp(y - kOrigin.y, 0, kSketchSide - 1);
        layTerrain(toolOf(kSketch[row][column]), x, y);
    });
    // The same rolls every time, so that every build gives the same preview.
    unsigned state = 12345;
    smoothArea(painted, true, [&state](int count, int sides, int add) {
        for (int roll = 0; roll < count && sides > 0; ++roll) {
            state = state * 1103515245 + 12345;
            add += 1 + static_cast<int>(state >> 16) % sides;
        }
        return add;
    });

    PreviewMap preview{};
    for (int cell = 0; cell < kPreviewSide * kPreviewSide; ++cell) {
        const Point at = kOrigin + Point{1 + cell % kPreviewSide, 1 + cell / kPreviewSide};
        preview.tiles[cell] = squareAt(at.x, at.y).tile;
        preview.roads[cell] = roadAt(at.x, at.y).value();
    }
    return preview;
}

}  // namespace content
