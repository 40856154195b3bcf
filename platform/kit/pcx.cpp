/*
 * Converts 256-colour pictures between run-length coded PCX bytes and plain rows of pixels, all in
 * memory. Decoding checks the header, unpacks the rows, cuts off their padding and then looks for
 * a palette; a failure gives nothing rather than part of a picture. Encoding writes header, rows
 * and palette in that order. Palette components have six bits in memory and eight in the file, so
 * each direction converts them.
 */
#include "platform/kit/pcx.h"

namespace {

constexpr int kManufacturer = 10;
constexpr int kVersion = 5;
constexpr int kRunLengthCoded = 1;
constexpr int kRunMark = 0xC0;
constexpr int kLongestRun = 63;
constexpr int kPaletteMark = 12;
constexpr std::size_t kPaletteBytes = 1 + sizeof(Palette);

void encodeRow(ByteView row, Bytes& file) {
    for (std::size_t x = 0; x < row.size();) {
        std::size_t run = 1;
        while (run < kLongestRun && x + run < row.size() && row[x + run] == row[x]) ++run;
        // Values from 0xC0 up would read as a run mark, so even a single one needs a count: five
        // 7s become C5 07, one 7 stays 07, and one C8 becomes C1 C8. The count has six bits, hence
        // the limit of 63.
        if (run > 1 || row[x] >= kRunMark) {
            file.push_back(static_cast<std::uint8_t>(kRunMark | run));
        }
        file.push_back(row[x]);
        x += run;
    }
}

// `rest` is what follows the pixels.
std::optional<Palette> decodePalette(ByteView rest) {
    // Looked for from the end of the file, so bytes between the pixels and the palette do no harm.
    // Without the mark the picture simply has no palette.
    if (rest.size() < kPaletteBytes || rest.last(kPaletteBytes)[0] != kPaletteMark) return {};
    Palette palette;
    const ByteView stored = rest.last(sizeof(Palette));
    std::transform(stored.begin(), stored.end(), writableBytesOf(palette).begin(), toSixBits);
    return palette;
}

}  // namespace

std::optional<xPCXHEADER> decodePcxHeader(ByteView file) {
    const auto header = recordAt<xPCXHEADER>(file);
    // The corners are inclusive, so an xmax of 319 with an xmin of 0 needs at least 320 bytes a
    // line. The version is not checked.
    const bool readable =
        header && header->manufacturer == kManufacturer && header->encoding == kRunLengthCoded &&
        header->bits_per_pixel == 8 && header->colour_planes == 1 && header->xmax >= header->xmin &&
        header->ymax >= header->ymin && header->bytes_per_line > header->xmax - header->xmin;
    return readable ? header : std::nullopt;
}

std::optional<PcxPicture> decodePcx(ByteView file) {
    const auto header = decodePcxHeader(file);
    if (!header) return std::nullopt;
    PcxPicture picture{header->xmax - header->xmin + 1, header->ymax - header->ymin + 1};
    const auto rowBytes = static_cast<std::size_t>(header->bytes_per_line);
    const std::size_t total = rowBytes * picture.height;

    // Some paint programs let a run cross into the next row, so the rows are cut afterwards.
    Bytes rows;
    std::size_t at = sizeof(xPCXHEADER);
    // A byte of the file yields at most 63 pixels, so a small file whose header claims a huge size
    // reserves little.
    rows.reserve(std::min(total, file.size() * kLongestRun));
    while (rows.size() < total) {
        if (at == file.size()) return std::nullopt;
        const std::uint8_t code = file[at++];
        if (code < kRunMark) {
            rows.push_back(code);
        } else {
            if (at == file.size()) return std::nullopt;
            // C5 repeats the next byte five times; C0 uses up its next byte and adds nothing. The
            // last run may go beyond the total, and the surplus is never copied out.
            rows.insert(rows.end(), code - kRunMark, file[at++]);
        }
    }

    const ByteView rest = file.subspan(at);
    // A mark right after the pixels announces a palette, so too few bytes behind it mean a file
    // cut short.
    if (!rest.empty() && rest.front() == kPaletteMark && rest.size() < kPaletteBytes) {
        return std::nullopt;
    }

    for (int y = 0; y < picture.height; ++y) {
        append(picture.pixels, ByteView(rows).subspan(y * rowBytes, picture.width));
    }
    picture.palette = decodePalette(rest);
    return picture;
}

Bytes encodePcx(const std::uint8_t* pixels, int rowWidth, Rect area, const Palette& palette) {
    const xPCXHEADER header{.manufacturer = kManufacturer,
                            .version = kVersion,
                            .encoding = kRunLengthCoded,
                            .bits_per_pixel = 8,
                            .xmax = area.w - 1,
                            .ymax = area.h - 1,
                            .hres = 72,
                            .vres = 72,
                            .colour_planes = 1,
                            .bytes_per_line = area.w + area.w % 2,
                            .palette_type = 1};
    Bytes file;
    append(file, bytesOf(header));

    // Lines have an even length, so a width of 5 takes 6 bytes. The copy below fills only the
    // width and leaves the padding byte 0.
    Bytes row(header.bytes_per_line);
    for (int y = area.y; y <= area.bottom(); ++y) {
        std::copy_n(pixels + std::ptrdiff_t{y} * rowWidth + area.x, area.w, row.begin());
        encodeRow(row, file);
    }

    file.push_back(kPaletteMark);
    for (const std::uint8_t component : bytesOf(palette)) file.push_back(toEightBits(component));
    return file;
}
