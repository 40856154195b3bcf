/*
 * Turns grids of letters into the installer's icons. `sprite` gives each letter its palette
 * colour, `inChest` can set the result behind the front of a chest, and `framed` centres it in the
 * icon's canvas and adds a dark outline. The disc is the exception, as it is computed from
 * distances and angles. `icon` and `kindIcon` are the way in from outside, and both finish with
 * `framed`, so pictures must leave a pixel free on each side for the outline.
 */
#include "content/screens/installer/icons.h"

#include <cmath>

#include "content/theme/palette.h"

namespace content::installer_screens {
namespace {

// In this and the following grids a letter is one pixel, looked up in the legend of `sprite`, and
// a dot stays empty. Eighteen columns or rows are the limit, since the outline takes one pixel on
// each side of the 20. The text starts with a line break, which is not a row of the picture.
constexpr std::string_view kMap = R"(
.PPPP.......PPPPp.
PPPPPPppppPPPPPPPp
PPggPPppppPPPuuuuu
PgGGgPppppPPuuuuuu
PgGGgPpbppPPPuuuuu
PPggPPbbbpPPPPuuuu
PPPPPbbbbbPPPPPPuu
PPPPPPppppPPPPPPPp
PPPPPPppppPPRPPPRp
PBBPBBpBppPPPRPRPp
PPPPPPpppBPBPPRPPp
uuPPPPppppPPPRPRPp
uuuuPPppppPPRPPPRp
uuuuuPppppPPPPPPPp
.....pppppp.......
)";

constexpr std::string_view kHelm = R"(
.......RRRr.....
......RRORRrr...
......RRr..rrr..
.....wwwwss..rr.
....wWWwwsss..r.
...wWWwwwssdd...
...wWwwwwssdd...
...YYYYYYyyyy...
...wkkkYykkkd...
...wkkkYykkkd...
...wWwwYyssdd...
...wWkwYyskdd...
...wwwwYyssdd...
...wwkwYyskdd...
..wwwwwYyssddd..
.wwwwwsYyssdddd.
)";

constexpr std::string_view kKeep = R"(
........YRRR.....
........YRR......
..O.....Y.....O..
.ORr..w.w.s..ORr.
.ORr..wwwss..ORr.
ORRrr.wwwss.ORRrr
ORRrr.wwkss.ORRrr
.wws..wwkss..wws.
.wks..wwwss..wks.
.wks.swwwsss.wks.
.wwsdssssssddwws.
.wwsdssBBBsddwws.
.wwsdsBBkBBddwws.
.wwsdsBBkBBddwws.
.wwsdsBBkBBddwws.
wwwssdBBkBBdwwwss
)";

constexpr std::string_view kShield = R"(
YYYYYYYYYYYyyy
YLLUUUYyUUnnny
YLUUUUYyUUnnny
YLUUUUYyUUnnny
YUUUUUYyUUnnny
YYYYYYYYYYYyyy
Yyyyyyyyyyyyyy
YUUUUUYyUUnnny
YUUUUUYyUUnnny
YUUUUUYyUnnnny
.YUUUUYyUnnny.
.YUUUUYyUnnny.
..YUUUYynnny..
...YUUYynny...
....YYYyyy....
......Yy......
)";

constexpr std::string_view kLandscape = R"(
......W...........
.....WWw..........
.....WWww...W.....
....WWWwww.WWw....
....wWswdw.WWww...
...wwssddddwsdd...
...wsssddddssddd..
..wwssGsdddssddd..
..wssGGgddssssddd.
.wwssGGgddssssGdd.
.wssGGGggdsssGGgdd
wwssGGGggssssGGgdd
sssGGGGgggssGGGggd
EEEEEBBEEEEEEEBEEE
EEEEEEEEEEuuuuuEEE
.GGGGGGGuuuuuuuuG.
)";

constexpr std::string_view kFloppy = R"(
UUUwwwwwwwwsUU..
ULUwwwwwkkwsUUU.
ULUwwwwwkkwsUUUn
ULUwwwwwkkwsUUUn
ULUsssssssssUUUn
ULUUUUUUUUUUUUUn
ULUUUUUUUUUUUUUn
ULWWWWWWWWWWWWUn
ULWRRRRRRRRRRWUn
ULWWWWWWWWWWWWUn
ULWssssssssWWWUn
ULWWWWWWWWWWWWUn
ULWssssssWWWWWUn
ULWWWWWWWWWWWWUn
nnnnnnnnnnnnnnnn
)";

constexpr std::string_view kHardDisk = R"(
...wwwwwwwwwwww...
..wWWWWWWWWWWWww..
..wWwwwwwwwwwwww..
.wWwwwwwwwwwwwwww.
.wWwwwwwwwwwwwwww.
WWWWWWWWWWWWWWWWWs
sssssssssssssssssd
sskkkkkkkkssssEEsd
ssWWWWWWWWssssEEsd
sssssssssssssssssd
dddddddddddddddddd
)";

constexpr std::string_view kNetwork = R"(
.....wwwwwwws.....
.....wLUUUUns.....
.....wUUUUnns.....
.....wUUUnnns.....
.....ssssssss.....
........yy........
...YYYYYYYYYYYY...
...Yy........Yy...
wwwwwwws..wwwwwwws
wLUUUUns..wLUUUUns
wUUUUnns..wUUUUnns
wUUUnnns..wUUUnnns
ssssssss..ssssssss
..ssdd......ssdd..
)";

// Eight columns wide, which with the outline exactly fills the half-width icon that `icon` asks
// for.
constexpr std::string_view kLock = R"(
..wwws..
.ww..ss.
.w....s.
.w....s.
YYYYYYYy
YYYkkYyy
YYYkkYyy
YYYYkYyy
YYYYYYyy
yyyyyyyy
)";

constexpr std::string_view kHorn = R"(
...............YY.
..............YPYy
............YYYPBy
Yy.......YYYPPYPBy
YYYYYYYYYPPPYYYPBy
Yyyyyyyyyyyyyyyyky
Yy.RRRRRRRryyyyyky
...ROORRRRr...yyyy
...RRRYYRRr....yy.
...RRYYYYRr.......
...RRRYYRRr.......
...RRRRRRRr.......
...RRRr.RRr.......
...YYy...Yy.......
)";

constexpr std::string_view kBooks = R"(
.....LUUn.........
ORRr.YYYy.........
YYYy.LUUn.EGg.....
ORRr.LUUn.YYyg....
ORRr.LPPn.EGGg....
OPPr.LPPn..EGGg...
OPPr.LUUn..EPPg...
ORRr.LUUn..EPPg...
ORRr.LUUn...EGGg..
ORRr.LUUn...EGGg..
ORRr.LUUn...EGGg..
YYYy.YYYy....YYYy.
ORRr.LUUn....EGGg.
ORRr.LUUn....EGg..
bbbbbbbbbbbbbbbbbb
BBBBBBBBBBBBBBBBBB
)";

constexpr std::string_view kDoor = R"(
.....wwwwss.....
...wwswwdsssd...
..wwwBbbbbBssd..
.wswBbbBbbbBsdd.
.wwBbbbBbbbBbsd.
wwwBbbbBbbbBbssd
wssddddddbbBbddd
wwwBbbbBbbbBbssd
wwwBbbbBbbYYbssd
wssBbbbBbYbBYddd
wwwBbbbBbbYYbssd
wwwBbbbBbbbBbssd
wssddddddbbBbddd
wwwBbbbBbbbBbssd
wwwBbbbBbbbBbssd
wwwwwwwwsssssssd
)";

constexpr std::string_view kCopy = R"(
ppppppppp......
ppppppppp......
ppbbbbbpp......
pppppkkkkkkkk..
ppbbbkPPPPPPpk.
pppppkPPPPPPppk
ppbbbkPbbbbPPPP
pppppkPPPPPPPPP
ppbbbkPbbbbbbbP
pppppkPPPPPPPPP
pppppkPbbbbbbbP
.....kPPPPPPPPP
......PbbbbbPPP
......PPPPPPPPP
)";

constexpr std::string_view kCross = R"(
.OR........OR.
ORRR......ORRr
RRRRR....ORRRr
.rRRRR..ORRRr.
..rRRRRORRRr..
...rRRRRRRr...
....RRRRRr....
...ORRRRRRR...
..ORRRrrRRRR..
.ORRRr..rRRRR.
ORRRr....rRRRr
RRRr......rRrr
.rr........rr.
)";

// As wide as `kBox`, with its straps in the same columns, 3 and 14, so that they run on from lid
// to box.
constexpr std::string_view kLid = R"(
..bYbbbbbbbbbbYb..
.bpYppppppppppYbB.
bbbYbbbbbbbbbbYbBB
bbbYbbbbbbbbbbYbBB
BBByBBBBBBBBBByBBB
)";

// Has no dots, so it hides whatever lies behind it. Its seven rows and the eleven that `inChest`
// allows above them make 18, the most that fits inside the outline.
constexpr std::string_view kBox = R"(
YYYYYYYYYYYYYYYyyy
bbbYbbbYkkYbbbYbBB
bbbYbbbYkkybbbYbBB
BBByBBBByyBBBByBBB
bbbYbbbbbbbbbbYbBB
bbbYbbbbbbbbbbYbBB
yyyyyyyyyyyyyyyyyy
)";

constexpr std::string_view kArrowUp = R"(
....EG....
...EEGG...
..EEEGGg..
.EEEEGGgg.
EEEEEGGggg
...EEGg...
...EEGg...
...EEGg...
)";

constexpr std::string_view kLens = R"(
...YYYYY........
..YLLLLLy.......
.YLWWLLLuy......
YLWWLLLLLuy.....
YLWLLLLLLuy.....
YLLLLLLLuuy.....
YLLLLLLuuuy.....
.YuLLLuuuy......
..yuuuuuyyb.....
...yyyyy.bbb....
.........Bbbb...
..........Bbbb..
...........Bbbb.
............BbB.
)";

constexpr std::string_view kInfo = R"(
.....UUUUU.....
...ULLUUUUUU...
..ULLUWWWUUUU..
.ULUUUWWWUUUUn.
.ULUUUUUUUUUUn.
ULUUUWWWWUUUUnn
UUUUUUWWWUUUUnn
UUUUUUWWWUUUUnn
UUUUUUWWWUUUUnn
UUUUUUWWWUUUnnn
.UUUUUWWWUUUnn.
.UUUUWWWWWUnnn.
..nUUUUUUnnnn..
...nnnnnnnnn...
.....nnnnn.....
)";

Canvas sprite(std::string_view grid) {
    // Shared by all grids, so changing an entry recolours each picture that uses the letter. Case
    // matters and follows no fixed rule: `r` has a lower palette index than `R`, but `b` a higher
    // one than `B`.
    static constexpr std::pair<char, int> kLegend[] = {
        {'k', kGrey[0]},  {'d', kGrey[5]},   {'s', kGrey[8]},   {'w', kGrey[12]},  {'W', kWhite},
        {'r', kFire[2]},  {'R', kFire[4]},   {'O', kFire[7]},   {'y', kGold[8]},   {'Y', kGold[13]},
        {'B', kBrown[3]}, {'b', kBrown[7]},  {'p', kBrown[12]}, {'P', kBrown[15]}, {'g', kGreen[2]},
        {'G', kGreen[6]}, {'E', kGreen[11]}, {'n', kBlue[3]},   {'U', kBlue[5]},   {'L', kBlue[12]},
        {'u', kWater[5]},
    };
    return Canvas::fromGrid(grid, kLegend);
}

// Rings of light that fan out from the hole.
Canvas disc() {
    constexpr int kSide = 18;
    return painted(kSide, kSide, [](int x, int y) -> int {
        // The centre lies between pixels, at 8.5, because the side is even. That keeps the disc
        // symmetrical.
        const double dx = x - (kSide - 1) / 2.0;
        const double dy = y - (kSide - 1) / 2.0;
        const double radius = std::hypot(dx, dy);
        // The corner pixel is about 12.0 from the centre and stays empty, while the pixel at (0,
        // 8) is about 8.5 away and belongs to the disc. The twelve pixels nearest the centre form
        // the hole.
        if (radius > kSide / 2.0 || radius < 1.8) return kTransparent;
        if (radius < 3.4) return kGrey[13];
        // Doubling the angle gives two light and two dark fans in one turn. With y pointing down,
        // the light ones lie to the lower right and upper left.
        return kGold.part(7, 15).at(0.5 + 0.5 * std::sin(2 * std::atan2(dy, dx)));
    });
}

Canvas framed(const Canvas& picture, int width = kIconSize) {
    Canvas square(width, kIconSize);
    // If the spare space is odd, the extra pixel falls to the right or below: 15 columns in 20
    // leave 2 and 3.
    square.draw(picture, {(width - picture.width()) / 2, (kIconSize - picture.height()) / 2});
    square.outline(kGrey[0]);
    return square;
}

// `content` looks out over the front of the chest.
Canvas inChest(const Canvas& content) {
    const Canvas box = sprite(kBox);
    // Content taller than 11 rows adds no more height, and its lower part disappears behind the
    // box.
    Canvas chest(box.width(), box.height() + std::min(content.height(), 11));
    const int top = chest.height() - box.height();
    chest.draw(content, {(chest.width() - content.width()) / 2, 0});
    // Empties the row just above the box so that content and box do not touch. The content's own
    // pixels in that row are lost: a map of 15 rows shows its first ten.
    chest.fill({0, top - 1, chest.width(), 1}, kTransparent);
    // Drawn last, as it has to cover the content that reaches below `top`.
    chest.draw(box, {0, top});
    return chest;
}

}  // namespace

Canvas icon(Icon which) {
    switch (which) {
        case Icon::Floppy: return framed(sprite(kFloppy));
        case Icon::HardDisk: return framed(sprite(kHardDisk));
        case Icon::Disc: return framed(disc());
        case Icon::Network: return framed(sprite(kNetwork));
        case Icon::Lock: return framed(sprite(kLock), kIconSize / 2);
        case Icon::Horn: return framed(sprite(kHorn));
        case Icon::Books: return framed(sprite(kBooks));
        case Icon::Door: return framed(sprite(kDoor));
        case Icon::Copy: return framed(sprite(kCopy));
        case Icon::Cross: return framed(sprite(kCross));
        // The crop takes one row more than the lid's five. `inChest` clears that sixth row, so the
        // whole lid survives.
        case Icon::Chest: return framed(inChest(sprite(kLid).cropped({0, 0, 18, 6})));
        // Likewise nine rows for an arrow of eight.
        case Icon::OpenChest: return framed(inChest(sprite(kArrowUp).cropped({0, 0, 10, 9})));
        case Icon::Lens: return framed(sprite(kLens));
        // Leaves the switch for the return below it, which also catches a value outside the
        // enumeration.
        case Icon::Info: break;
    }
    return framed(sprite(kInfo));
}

Canvas kindIcon(installer::ItemKind kind, bool packed) {
    // In the order of `ItemKind`, whose value is the index. A new or moved kind needs the same
    // change here, or it gets the wrong picture or reads past the end.
    constexpr std::string_view kGrids[] = {kMap, kHelm, kKeep, kShield, kLandscape};
    const Canvas picture = sprite(kGrids[static_cast<int>(kind)]);
    return framed(packed ? inChest(picture) : picture);
}

}  // namespace content::installer_screens
