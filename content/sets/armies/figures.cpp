/*
 * Holds the army figures as text drawings and turns one of them into a finished picture in a given
 * side's colour. Each character stands for a pixel, and a legend maps it to a palette colour; the
 * side's cloth is the one symbol whose colour is supplied per call. The drawings are listed in a
 * table indexed by figure number. The chosen one is centred in its cell, set on a common ground
 * line and then outlined in black, so a drawing must leave a free pixel on each side.
 */
#include "content/sets/armies/figures.h"

#include "content/theme/palette.h"
#include "content/toolkit/require.h"

namespace content {
namespace {

// The picture editor exchanges just one colour from side to side, so the side's cloth ('X') has no
// shades. Trimmings give it form instead, and keep the black side's from melting into the outline.
constexpr char kSideSymbol = 'X';

// clang-format off
constexpr std::pair<char, int> kLegend[] = {
    {'#', kBlack},
    {'6', kGrey[15]}, {'5', kGrey[11]}, {'4', kGrey[8]}, {'3', kGrey[6]}, {'2', kGrey[4]},
    {'1', kGrey[2]},
    {'a', kBrown[14]}, {'b', kBrown[12]}, {'c', kBrown[9]}, {'d', kBrown[6]}, {'e', kBrown[3]},
    {'s', kSkin[6]}, {'t', kSkin[4]}, {'u', kSkin[2]}, {'v', kSkin[1]}, {'V', kSkin[0]},
    {'Y', kFire[14]}, {'y', kFire[11]}, {'o', kFire[9]}, {'O', kFire[7]}, {'R', kFire[5]},
    {'r', kFire[3]}, {'q', kFire[1]},
    {'F', kGreen[12]}, {'G', kGreen[9]}, {'g', kGreen[6]}, {'h', kGreen[3]}, {'H', kGreen[1]},
    {'L', kMoss[13]}, {'M', kMoss[9]}, {'m', kMoss[6]}, {'n', kMoss[3]},
    {'P', kPurple[6]}, {'p', kPurple[4]}, {'j', kPurple[2]}, {'J', kPurple[1]},
    {'I', kWater[11]}, {'i', kWater[7]}, {'w', kWater[3]}, {'W', kWater[1]},
};
// clang-format on

constexpr std::string_view kSpearLevy = R"(
..6
..6
.665.....5665
66543...566544
.653...56655443
..4..566655544333
..bXXX2333333222
..cXXXX.dttttu
..cXX...ds#s#t
..c.....dsssst
..c......tsuut
..c...bbbbttuccd
..c..baabXXXX#6655
..c.babcXXXX66XXXX44
.sstabcdXXX6XXXXXXXX3
.sttbcd.XXX5XXXXXXXX3
.tuucd..XX5XXXX65XXXX3
..c.....XX5XXX6543XXX3
..c.....dd5XXX5432XXX3
..c....bbb4XXXX32XXXX3
..c....bbcc4XXXXXXXX2
..c...bbccc4XXXXXXXX2
..c....dde..33XXXX22
..c...cdde....3222
..c...cde.....cde
..d...cde.....cde
..d..ccde.....cddde
)";

// The strap of b moves one column to the right per row, from column 13 to 16 counted from 0. It
// gives a slope to cloth that has no shades of its own.
constexpr std::string_view kSlingers = R"(
.....666655554
..665.........44
.6
c554
c543bbbbb
.d32ccc..bbss
..........stt
.........st...cbbbc
........sst..cbbccdd
........st..XXXXXXXX
........stuXX.dsssst
.........stu..ds#s#t
.........sstu.dsssst
..........saab.tsut.......ss
...........aXXXttXXab..sssst
...........XXbXXXXXabsssttu
...........XXXbXXXXbctttu
...........XXXXbXXX
............XXXXbXX
............dddydbbc
...........XXXXXXbccd
..........XXXXXXXXcdX
.........saaaabbbbsst
.......ssttu......sstu
.....cbttu.........stu
....ccd............bcd
....cdde...........cddde
)";

// The bowstring of 5 bends from column 17 at the top to column 13 beside the arrow and back to 17.
// The # pixels between cloak and tunic are an inner line: both sides of it are painted, so the
// outline around the body does not reach there.
constexpr std::string_view kYewBowmen = R"(
.................ab
.........GGGg....5bbc
.......GGFFGgg...5..bc
.....gGGFGGGggh.5....bc
6.6.gh.GGGhhhhh.5.....bc
R6R....GGhsssst5......bc
.RbR...Gghs#s#t5.......bc
.bbcd..gghssss5........bc
..bcd..ggghtuu5........bc
.GFFGGGGsstgg5GGFFGGGbsst.6
.gGGggghsttaaaaaaaaaaaaaaa665
..hhhhhhXuuXX5ggghhhhdtuu.4
....cdXXXXXXXX5........cd
.....XXXdXXXXX5........cd
....XXXXXdXXXXX5.......cd
....XXXXXXdXXXX5......cd
...XXX#dddyyddd.5.....cd
...XXX#GGGgggghh5....cd
..XXXX#GGgggghhh.5..cd
..XXX#GGGgghgghhh5ccd
.XXXX#Ggghh.hgghhcd
.bbbb.bcd....bcd
......bcd.....bcd
.....bcd......bcd
.....cde......cde
....ccde......cde
....cdde......cdddde
)";

// The # pixels in column 12 keep the grey armour apart from the shield. The rim of y and o then
// frames the flat cloth, so the shield still shows its shape when the side's colour is black.
constexpr std::string_view kShieldguard = R"(
..........XXXX
........XXXXXXX
.......XXX.yo
......XX.566544
..6.....56655443
..65....56555443
..65....56######
..65....5554#432
..65....5544#YYyyyyyyyyyo
..65....4443#YXXXXXXXXXXo
..65..566543#yXXXXXXXXXXo
..65.5665443#yXX6X65X4XXo
..65.5554432#yXX666554XXo
..65.3433222#yXX655443XXo
YyyyoO543454#yXXX6543XXXo
..cd.5432543#yXXX6#43XXXo
.56545432443#yXXX6543XXXo
.543332.ddyd#yXXX6543XXXo
..yo...54543#yXX65##43XXo
.......45432#yXX65##43XXo
......545432#yXXXXXXXXXXo
......343232#yXXXXXXXXXXO
.......654..#yXXXXXXXXXXO
.......543...ooXXXXXXXXO
......5543.....ooXXXXOO
......5432......3oOOO
....555432......444332
)";

// The shaft stays in columns 7 and 8 until the hand covers it. Only the leading dots place a
// pixel, so a dot lost from one row shifts the rest of that row to the left and breaks the shaft.
constexpr std::string_view kDelvers = R"(
......66655
...6665b45544
.6654.4c3.44433
654....bc....433
5......bc......3
.......bc
.......bc.....5yYo4
.......bc....56yYo43
.......bc...565yyo432
.......bc..56655544332
......sstt.44443333222
......sttu..Osss#ss#t
......tuuu..Osssssstt
.......5443XoyosttuoO
.......5543XoyyoooooOXX543
.......b443XXoyo##oOOX55432
.......bc3XXXoyyooOoOXX5432
.......cdXXXXXoyoOoOXXX.432
.........XXXXXoyoOOXXXX.sst
.........XXXXXXooOXXXXX.stu
.........ddddddyOydddee
.........XXXXXXyyoXXXXX
........5454545443434332
........4343433..3232322
.........bccd......bccd
........bccde......ccdde
.......bccdde......ccdddee
)";

// Must stay at position 5, the sixth drawing, because the boat's type number is tied to its figure
// number. Grey stripes divide the sail's cloth. The waves are part of the body, so they count in
// its height and the outline runs around them as well.
constexpr std::string_view kBoat = R"(
..............cXXXXX
..............cXXXXXXXX
..............c
......bbbbbbbbccccccdd
.......666XXXX665XXXX5
......5.666XXXX665XXXX5
......5.6666XXXX665XXXX4
.....5..6666XXXX665XXXX4
.....5..6666XXXX655XXXX4
....5...6666XXXX655XXXX4
....5...6665XXXX655XXXX4
...5....6655XXXX554XXXX4
...5....655XXXX554XXXX4
b.b.b..555XXXX544XXXX4
bbbbcc.55.....cd....44..b.b.c
bXXXXc........cd........bbbcc
bXXXXc........cd.......bXXXXd
aabbbbbb......cd.....bbbbbccd
.bccccbaaaaaaabbbbbbbbcccddd
.bbbbbbcccccccccccccddddcce
..cddddbbybbbybbcyccycccdde
..bcccccdddddddddddddeeeee
...cdddccccccccccdddddddeI
.II.ddddddddddddeeeeeeeeIIi
IiiIIwweIIieeeeIIieeeeIIiiwI
.wwiiiIIiiiwwIIiiiwwIIiiwwwiw
...WWwwwwWWWwwwwwWWWwwwwWW
)";

// The mouth is a run of ten # across the green, and single # pixels mark the eyes and toes. The
// spear shaft keeps to column 26 above and below the hand that holds it, so edits to the body must
// not change the length of those rows.
constexpr std::string_view kFenLurkers = R"(
........................6.6.5
........................6.5.4
........................5.5.4
........................55443
.........FFG..FFG.........b
........FYYyGFYYyg........c
........GY#yGGY#ygg.......c
.......GFGGGGGGGGGgg......c
......GFGGGGGGGGG#g#g.....c
......GGGGhGGGGGGGggg.....c
......gGGGg##########.....c
.....XXggGgYYYYaaabb......c
...XXXXXXggYYaaabbb......FGg
..XXXXXXXXXXXXXXXXGG...FGGgh
.XXXGFGXXXXXXXXXXGGGGFGGghc
.XXGFGGgXXXXXXXXbhggGGgh..c
XXXGFGghGYXXXXabb..hhh....c
XX.GGghGGYYXXaabb.........c
...GGghGgYYaaabbc.........c
...FGGhggaaaabbcGFGg......c
..FGGGFdddddydddGGGggh....c
..G#G#GXXXXXXXXXgggGgh....c
..GFGGGgXXXXXXXh..GGgh....c
..gGGgghh.XXXX...GGgh.....c
...hgGgh........GGgh......c
..GFGGgh........GFGGgg....d
GFG.Gg.gh......Gg.Gg.ggh..d
)";

// The longest rows have 30 characters, such as the one that ends in bbccdbbccd. With the free
// pixel on both sides, this drawing needs a kFigureWidth of at least 32.
constexpr std::string_view kOutriders = R"(
..........Rcbbbc
.........Rcbaabcd
..........ddddddddd
...........vsssst.....6
...........vs#s#t....65
............tsut....65e.c
.......aXXXXXXXXb..y5eebcc
....aaaXXXXbXXXbbssyeebbbcc
..aaXXXXX#XbbXXXcctoebbb#bcc
.abXXXXXb#XXbbst...ebbbbbbccc
...bbbbb..XXXtuu..eebbccdbbccd
..........ddydd.eeebbbccd.dccd
......bbbbXuvVeXbebbbbcd...dd
.ee.bbaabXXuvVeXXbbbbccd
eedebabbbXXXuvVXXbbbbccd
ed.bbbbbcXXXXuvVXbbbcccd
ed.bbbbccXXXXdeeXbbcccdd
ee.bbbcccyyyydeeyccccddbbc
e..cbbccddddddeeeddcdddccbc
...cbccdde......dcdd.....cd
..bbcd.dde.......dde.....cd
.bcd...dde........de....65
.bc.....de........dde...22
bc.......de........de
65.......54........de
22........22.......54
...................222
)";

// The lance moves one column to the left every second row, from column 20 to 17, before the glove
// hides it. Rider and horse both wear the side's cloth, and the y and O edge of the shield keeps
// the two areas from running together.
constexpr std::string_view kLancers = R"(
.........XXX..........6
.......XXXXX.........65
......XX.6654.......bXXXXXXX
........665543......bXXXXX
........65####.....b.XXXXXXX
........554#32.....b
.........4432.....b..5.5
.......6654543....b.X6554
......YyyyyyO43..b.XX655543
......yXXXXXO543.bXX665#5543
......yXX6XXO.4554XX655455443
......yX666XO32432XX6543.35443
.....XyXX6XXOdd.bXXX5543..343
.5.XXXXyXXXO54XXXXXXXXXX
565XXXXXyXO5543XXXXXXXXX
65XXXXXXXO#X543XXXXXXXXXX
65XXX6XXXXXX543XXXXX6XXXX
54XX666XXXXX543XXXX666XXX
54XXX6XXXXXX5443XXXX6XXXX65
4.XXXXXXXXXX43322XXXXXXXy554
..XXXXXXXXyyoooooXXXXXXy..54
..yyXyyXyo.......yyXyoo...54
...654.43.........654....43
...65..43.........65.....22
...54..43.........54
...654.433........654
...222.222........2222
)";

// With 21 rows this is the lowest drawing. It is set on the ground line like the others, so its
// top row lies six rows below that of a 27-row figure. The saddlecloth shows the side, framed by y
// on its left and o on its right.
constexpr std::string_view kWarBoars = R"(
.............c..c
..........c.cbccbc.c
........c.cbbccbccdcd
......c.cyXXXXXXo3cddd.44
.....cd34yXXXXXXo433dd4t3
....34444yXXXXXXo444333u32
.4.344443yXXXXXXo444332333
4.3444433yXXXXXXo4332344332
.33444333yXXXXXXo3323444R#32
..3443333yXXXXXXo332344333332
..3433332yXXXXXXo32234333633tt
..3333322yyyyoooo3223333663t#t
..3333322222222223223336653tuu
..2333222211111233322265532uu
..233322111111133432221###11
...332211111...33322112222
..3322.211......3322.11
.3322..211.......3322
.322...21.......21.332
.32.....21.....21...32
.dde....dde....dde..dde
)";

// There is no gold trim here. The grey fur borders the cloth directly, and the stepped edge
// between the two is what gives the neckcloth its shape.
constexpr std::string_view kMoonWolves = R"(
.......................61
......................665
.....................6654
....................6654...5
..................56654rr.54
.............4455555544rr543
..............3tu455#5445543
...............344555555653
...........4455544556666654
............3444444566665454
..........4455XXX44566654
............4XXXXXXX5666654
...........44XXXXXXXXXXXX
..........45554XXXXXXXXXX
........44554444XXXXXXXX54
.......4554444433XXXXXX654
......455444433344XXXX654
.6....45544433345543XX654
665..455444333345543X654
6554.4545554333455432553
5544.445554443224543243
4543344555443322.543.43
.4433345444332...543.43
.44332.443332....543.43
..3322.3433......543.43
....22.544433....5543.433
.......6555443...66554.443
)";

// The saddlecloth fills columns 9 to 12, with y in column 8 and o in column 13 on each of its
// rows. The second patch of cloth hangs at the neck, so the side's colour also shows at the front.
constexpr std::string_view kCrownStags = R"(
........a...a..........a..a
........a.a.a........a.a..b
.........aa.a..a...a.a.b.b
..........aaa..a...a.bbbb
............aaab...bbbc
...............ab.bc
.............45.6665.54
..............45666654
................66#655
................66666554
...............6665555543#
...............666544443
..............XX66554
.6....66yXXXXo6XXXXXXX
66666666yXXXXo66XXXXXX
56666666yXXXXo6666XyX
.6666655yXXXXo66655y5665
.6666555yXXXXo66555544554
.6655554yXXXXo655544...54
.5655443yyyooo55544....43
..5543.33....4654.....43
.5543.332.....554.....dd
.543..32......54
.54...32......54
.54....32.....54
.43....32.....43
.dd.....ee....dde
)";

// The throwing arm is the three characters abc, moved one column to the right per row from column
// 3 to 11. Its three browns run across the beam, so it looks round rather than flat.
constexpr std::string_view kTrebuchet = R"(
..ab
.5.abc
.5..abc..........cXXXXX
.5...abc.........cXXXXXXX
.5....abc........cXXXX
554....abc.......c
5443....abc......c
4432.....abc....bc
.32.......abc..bcd
...........abc554d
............a5632
............bb432bc
............bcdbcabc
...........bcd.bcdabc
...........bcd..bc.33
..........bcd...b3..3
..........bcd..5bbbbbbc4
.........bcd...bXXXXXXXd
.........bbbbbbbXXXXXXXd
........bcdddddbXXXXXXXd
........bcd....cXXXXXXXd
.......bcd.....4dddddde3
....554bcd.........bcd554
.aa5bbc3bbbbbbbbbbbbb5bbc3cc
.cc5b#d2ccccccccddddd5b#d2de
...4cdd2.............4cdd2
....322...............322
)";

// This drawing has 24 rows. The muzzle is filled with #, not with dots: a dot has no entry in the
// legend and would leave an opening in the barrel instead of a dark mouth.
constexpr std::string_view kBombard = R"(
..b...................Yy
..cXXXXXXX..........5Yyyo
..cXXXXXXXXX......5665yy#O
..cXXXXXXX......Yy6544yo##O
..cXXXXXXXXX..56Yyo4433o##O
..cXXXXXXX..56654yo3332oO#O
..c.......Yy654433oO3221OOO
..c.....56Yyo43333oO211.OO
..c...56654yo333222OO
..c..5654433oO32211
..c.4544333bbbbbc1
..c4443333bbcddccdd
..432332bbc.XbcXX.cde
...3222.bcXXXbcXXXXde
.....bbbcXXXXbcXXXXXde
....bbcbcXXXX554XXXXde
...bbccbcbbb56543cccde
..bbccdbcddd54432dddde
.bbccd.bcXXXX322XXXXde..54
bbccd..ccXXXXcdXXXXXde.5432
bccd....cdXXXcdXXXXde..4321
ccd.....cddXXcdXXXdde.54.154
554......cddddddddee.543225432
4332.......deeeeee...4321.4321
)";

// This drawing has 26 rows. Each wing carries its own patch of cloth, edged with browns. The wings
// are not mirror images, so a change to one cannot simply be copied to the other.
constexpr std::string_view kStormHawks = R"(
c.c.......................d.d
cbcb.c..................d.dcd
.cbbcb.................dcdcd
ccbabbc...............dccccdd
.cbbaabc.............dccccdd
ccXbbaabc...........dcbccXdde
.XXXXbaabc.........dcbcXXXXe
cXXXXXbaabc.......dcbcXXXXXe
.cXXXXXbaabc......cbcXXXXXe
.ddXXXXXbabc.....dcbXXXXde
..dccXXXXbbc....dccccXXde
...ddcXXXbbbc..d66665dde
....ddccbbbbbcd666##55
......ddcbbbbb6666Y#yyyo
........cbbbb666665yyyooO
.......cbbabbb565544...O
......cbbabbbcc5c4
.....cbbbbbbcbbccd
....ccbbbbccbbccd
..6666cccccccccdd
6666554dcccdddde
.665544.cbc.cbd
6655.4...yo..yo
.5.54.....yo..yo
.........yyyo.yyoo
.........y.y.oy.o.o
)";

// Panels of cloth alternate with the brown gas bag, which keeps the curve visible in an unshaded
// colour. The ropes are single grey pixels, 4 on the left and 3 on the right, and the dots between
// them leave the space above the deck open.
constexpr std::string_view kSkyBarge = R"(
..........aaaaabbbb
......aaaXXXaaabXXXbbb
....aaaXXXXa6aabbXXXXbbc
...aa6XXXXa66aabbbXXXXbbc
b.aa66XXXXa6aaabbbXXXXbbcc
bbaa6XXXXaaaaabbbbbXXXXbccd
XbaaaXXXXaaaabbbbbcXXXXcccdy
XXbaaXXXXaabbbbbbccXXXXccddyo
XbbbbXXXXbbbbbbccccXXXXcddd
cc.bbcXXXXbbbcccccXXXXdddd
c...cccXXXXccccddXXXXddd
......cddXXXddddXXXddd
.......4..ddddeeee..3
.......4.....4......3
........4....4.....3
........4...sst....3
..5......4..s#t...3
..5..bb..4.XXXXX..3....bb
..54.baaaaaabbbbbbbbbbbc
..ddddbcccccccccccccddd
..43..bbXXbbXXbcXXccdd
..4....cXXccXXcdXXdde
..3......dddddeeeee
..........b.....b
.........abc...abc
.........bcd...bcd
)";

// This drawing has 25 rows. Lines of y and o cut the cloth on the back into plates, a job that
// shades do in the parts whose colour is fixed.
constexpr std::string_view kDuneScorpions = R"(
.......yyyo
....yyOyYyoOyyo
...yYyOooOOyYyoO
..OyyoO....oooOOr
.yYOO.......OOr.65
.yyoO............65
.ooOO............6
yYyO............6
yyoO.................yyyyo
ooOO...............yyYYyyooO
yYyoO.............yYyoO...OO
yyooO.............yyooO
.oOyyXXXXX........ooooooooO
.OyYXXXXXXXXXy....ooOOOOO
..oyXXXyXXXXXXyyo.oO
..oyXXXyXXXXyXYyyooO
...oXXXoXXXXoXy#y#o
...OoXXoXXXXoXyyooO...yyyyo
....OOoOooooOoooOOyoyyYYyyooO
...yoOrrOOrrOOrr.OooyYyoO...OO
..yo..yo..yo..yo...OyyooO
.yo..yo...oO...oO...oooooyooO
.o...oO...oO...oO....OOOOOO
oO...O.....O....O
O...OO.....OO...OO
)";

// The moss symbols L, M, m and n occur in this drawing alone, so their legend entries can be
// retuned without changing another figure.
constexpr std::string_view kCragOgres = R"(
..6.bbc
.5bbabcc5
..babccd
65bbccdd4
..bbccd......LLLM
..5bccd4....LLLLMMm
...bcd.....LLmmLmmm
...bcd....MLLR#LR#mm
....cd....mLLLLLMMmn
....cd.....M6####6m
...LLMm..LLmMMMMMmnMMM
...LMMm.LLLLmmmmnnXXMMMm
...MMmnLLLLLLLMMMXXXXLMMm
....LMmLLMMLLLLMXXXXmLMMmn
....LLMMMMmLLLLXXXXMmnLMmn
....MLMMmnLMMMXXXXmmmnLMMn
.....mmnn.LLLXXXXLMMmn.LMmn
.........LLLXXXXLLMMmn.LMmn
.........MLXXXXLmMMmmn.5443
.........ddddd66ddddee.LMMm
.........XXXXX65XXXXXX.MMmn
........XXXXXXXXXXXXXXX.mn
........LLXXXXXXXXXXMm
.......LLMmn.XXXX.LMMmn
.......LMMm.......LMMmn
.......LMmn.......MMmn
.....LLMMmn.......LMMMmmn
)";

// The fur is drawn with the skin symbols t, u, v and V. People's faces and hands use t and u as
// well, so a new tone for the bear in the legend would also recolour them.
constexpr std::string_view kCaveBears = R"(
............uv...vv
...........utvuuuvVV
............uutuuuvv
...........uutuuuuvvv
...........uuuuu##uvvtt#
..........uuuuuuuuuttttu
..........uuuvuuvtt6q6q
.........uuuuvvvvvqqRq
........yyuuvvvvvvt6t6...6.6
.......uXXyyyvvVVVVuu..uuv.5
......uuXXXXXyyyooV..uuuvV5
.....uutuXXXXXXXXXXvvvvvVV
.....utuuuuXXXXXXXXVvvVVV
....uutuuuuuuXXXXXXVVVV
....uuuvuuuuuuuuuvX
....uuuvvuuuuuuuuuuv6
....uuuvVvvvvvvvuuvv.6
...uuuvvvVVVVVVVvvvV6
...uuuvvvvvutttuVV..5
.uvuuuuuvvvuttuuvV
uvVuutuuuvvVuuuvvV
.VVutuuuuvvVvvvvVVV
...uuuuuvvVVeVvvvVV
...uuuvvvVVe.VvvvVV
....uuvvVV....vvvVV
....uuvvVV....vvvVVV
...uuuvv6V6...vvvV5V5
)";

// This drawing has 24 rows and takes its hide from the same skin symbols as the bears. The y
// pixels inside the blanket form a diamond on the cloth, and the y and o borders set it off from
// the hide.
constexpr std::string_view kMammoths = R"(
.....bb.bb.bc.cd
.....bbbbbcccddd
.....bXXXX#XXXXd...uuuv
.....bXXXX#XXXXd..uttuvv
.....cccccddddde.uttuuuvv
.....uyXXXXXXXouvuuuuuuvv
...uutyXXXXXXXoVVvuuuuuvvV
..uttuyXXXyXXXoVtuVuu6#vvV
.uutuuyXXyYyXXoVuuVuuuuvvV
.uuuuuyXXXoXXXoVuvVuuuuuvV...6
uuuuuvyXXXXXXXovVvVvuvuuvV...6
uuuuvvyyyyooooovvVVvv66uvV..66
vuuvvvvyvyvovovvvVeVV566vV.665
VuvvuvvvvvvvvvuvvveeeV5666665
Vvvvuvvvvvvvvvuvvvve..#5554
e.vvvvVvVvVvVvvvvVVe...uvV
e.uvVvVVeVeVeVuvVvVe...uvV
..uvvVVeVeeeVeuvvVVe...uvV
..uvvVVe.VVe.euvvVVe...uvV
..uvvVV..VVe..uvvVV.....vV..v
..uvvVV..VVe..uvvVV.....vvVvV
..uvvVV..VVe..uvvVV......VVV
..uvvVVe.VVee.uvvVVe
..5v5V4e.4e4..5v5V4e
)";

// The coils overlap in nearly the same greens, so runs of H between them do the work that # does
// in other drawings. Bars of b alternate with bars of Y along the belly, and the cloth marks
// repeat on the coils.
constexpr std::string_view kHoodedSerpents = R"(
.............FFGGg
..........GGFFGGGGGg
........GGFGGGGGY#GGgg
.......GFyyGGGGGGGGGG#g
......GFyXXygGGGqqqqqq
......GyXXXXygGqq6..6....R
.....GFyXXXXyGYgqqRRRRRRR
.....GyXXXXXyGYYgggghh...R
.....GyXXXXXygbbboXXoh
.....gyXXXXXygYYaoXXoh
......gyXXXXygbbboXXoh
......ggyXXXygYYaoXoh
.......ggyXXygbbboXoh
........ggyyGgYYaooh
.........ggGGgbbbhh
F..........GGgYYah
Gg..........GGgbbbh
.Gg.........GFGgYYah
.Gg.....GGGGHGFGgbbH
.GGg..GFXXGGHGFGgYaHgg
.gGGgGFXXHHHGFGGgbbHXXgh
..gGHGGGGFXXFGGggaHGXXgh
...GHgGGGGXXGgggbHGGgghH
..GFGHHaaabbbbcHHXXGggHGgh
..GGXXGHHHHHHHHGGXXggHGXXh
..gGXXGGFFXXGGGGgggHHGgXXh
...haaaaaabbbbbbbccHHcchh
)";

// The banner pole stays in column 1 and is covered by the hand for three rows. The emblem and the
// lower hem use fire symbols, which keep their colour for each side while the cloth around them
// changes.
constexpr std::string_view kHeralds = R"(
.Y
YyO
.byyyyyy......yyyy
.cXXXXXXyyyyyyXXXXyyyy
.cXXyXyXyXXXXXXXXXXXXXXX
.cXXyyyyoXXXXXXXXXXXX
.cXXyooOOXXXXXXXXXX
.cXXXXXXXXXXXXXXXXXXXX
.cyyyyooXXXXXXoooooooOO
.c......oooooo
.c..66
.c.6.5pPPpp..............Y
.c...pPPpppjj..........YYy
.c....dsssst.......YYYyyyo
.c....ds#s#t..YYYyyyoo..oO
.c....dsssstyyoostXXX....O
sst....tsuu...Pptuyoo
sttPPpXXXXXXXPppj
tuuppjXXXyXXXpjj
.c....XXyyyXX
.c....XXXyXXX
.c....ddddyde
.c...XXXXXXXXX
.c...yyyyooooo
.c...Ppj...Ppj
.d..cde.....cde
.d.ccde.....cddde
)";

// The tree on the shield is drawn in G, g and b, not in the side's symbol, so it looks the same
// for each side. H is shared with the serpents, and a change to that entry affects both drawings.
constexpr std::string_view kOakWardens = R"(
...........GFFGg.GFGg
.......GFGGFFGGggFFGGgg
.....GFFFGgGGGgghGGGgghGGg
....GFFGGgghggghhgggghGFGgg
...GGGGGggGFFGghGFGghhGGgghh
...gGGggghFGGgghGGgghhgggghh
....gghhhhgggghhhgghhHhhhhH
......hhH.chhdhhHdhHe.HH..FG
..........cb#ccdc#de...c.Ggh
.........ccc##cc##de...cd.d
.......bbccbYyccYyde....cdd
.....bbccdcbccbcdcde...ccd
...bbcdd..cbcdbcdcde.bccccccd
..bcd.....cbc#c##ddecyXXXXXo
..bcd.....cb######dddyXXXXXo
.bbcd.....cbc#cd#cde.yXXGXXo
.bcdd.....cbcdcdccde.yXGGgXo
b.c.d....XXXXcdcdXXXXyXXgXXo
b.c.d....XXXXXXXXXXXXyXXbXXo
..........cXXXXXXXXe.yXXXXXo
..........cbcdcdcdde..yXXXo
.........cbbcdcddccdde.yXo
.........cbcde..edccde..o
........cbbcde...dccde
......ccbccde....dccdde
....cbbcdcdde...ccdecdddd
...cc..cd..de..cd..cd...de
)";

// The rune on the chest is drawn in Y and y over the cloth. In the fists, # alternates with grey
// to part the fingers, which would otherwise merge into one block of stone.
constexpr std::string_view kRuneGolems = R"(
............566554
............6555443
............5###4#3
...gG654....5#Y4Y#3...55443
..GG65544.22443333222554443
.g66554443566554544335544332
.55552443365XXXXXXXX43443g32
.44442332265XXXYYXXX43333gh2
..3332222.55XXYXXyXX32.2222
..56543...54XYXYyXyX32.5443
..55443...54XXYXXyXX32.5433
..54432...44XXXyyXXX22.4432
..43322....4XXXXXXXX2..3322
.566543....34XXXXXX32.554433
56655443....33322222.55444332
65524433...565544433.54432332
55442332...XXXXXXXXX.44423322
4#4#3#22..55XXXXXXX33.3#3#2#2
.43.322..5654XXXXX4432.32.22
.........6554.XXX.4432
.........5443.....4332
.........3322.....3222
........56544.....55443
........65243.....54433
........g5423.....443g2
......Gg65443.....554gh32
......ghh3332.....3332222
)";

// The staff keeps to columns 23 and 24 down to its foot, apart from the rows where the hand covers
// it. The blues I, i and w in its head are the ones used for the boat's waves, so those entries
// serve both drawings.
constexpr std::string_view kStarMages = R"(
.......Pp..............Y
......p.PPp..........Y.6.Y
.........PPpj.........I6i
.........PYppj......Y6666iY
........PPpppj........iiw
........XXXXXXX......y.w.y
.....PPPPPppppppjj.....bc
......jj5ttttujjj......bc
........5s#s#t.........bc
........56sst5.........bc
.......X666665XX.......bc
.....XXX666654XXXX....sstu
....XXXXX66654XXXXXPPpsttu
...XXXXXy66554yXXXPpppjcd
.ssPXXXyPP654pjyXXpppjjcd
sstPppyPPpp54pjjy.ppjj.cd
.tuPppjPPppp4pjj..pjj..cd
...ppj.yyyyYyooo...j...cd
...pj..PPpXXXXpjj......cd
...j..PPppXXXXpjj......cd
......PPppXXXXppjj.....cd
......PYppXXXXppjj.....cd
.....PPpppXXXXpYjj.....cd
.....PPppjXXXXppjjJ....cd
....PPpppjXXXXppjjJ....cd
....yyyyyyyyooooooOO...cd
.......cdd....cdde.....de
)";

// Dots inside the hem are real gaps, which make it ragged. The last of the 26 rows holds just two
// pixels of cloak, yet it is the row that rests on the ground line; the foot of the staff
// therefore ends two rows higher.
constexpr std::string_view kBarrowWraiths = R"(
.................66666554
..............666555544433b
...........66554..........bc
..........65..............bc
..........5..PPpppj.......bc
...........PPpppppjj......bc
.........PPppj#66665j.....bc
........P.ppj#6##6##j.....bc
..........ppj#6#R6#Rj.....bc
..........ppj#566#65......bc
..........Pppj##6565......bc
.........XXXppj#5#4#XX...665
.......XXXXXXXppjjjXXXXPp654
....5XXXXXXXXXXyoXXXXXppjjcd
..55XXXXXXXPpXXXXXXXpjpjjJcd
55XXXXXXXXPppjXXXXjjJ.pjJ.cd
..5XXXXXX#Pppj665jjJ..j.J.cd
.5XXXXXX#PPpppp554jJ......cd
544.4XX#PPpjpppjjjJ.......cd
...44.#PPppjjpjjjJJ.......cd
.....PPpppjpjjjjJJ........cd
...PPpppjjppjjjJJ.........cd
.PPpppjj.ppjjJjJ..........cd
P..ppj..ppjjJ.jJ..........de
..pj...ppj.J..J
......pj
)";

// The plumage uses the fire symbols, and so do the gold rims and trimmings of other figures.
// Changing such a legend entry for this bird changes them too. A single R forms the last of the 26
// rows and sets the height of the whole figure.
constexpr std::string_view kFirebirds = R"(
Y............Y.Y............o
Yy...........yYy...........oO
yYy.Y........YYyo.......o.ooO
.yYyy........Y#yyYY.....oooO
oyYYyy.......yYyo..o...ooyoOR
.oyYYyy......yYo......ooyooR
RoXXyYYyy....yYo....ooyyoXXRr
.RXXXXyYYyy.yYYyo.ooyyoXXXXr
RRoXXXXXyYYyYYYyyoyyoXXXXXRrr
.RRoXXXXXXyyYYYyooyXXXXXXRrr
...RooXXXXXyYYyyooXXXXXORr
..RR.RooOoooyYyyoOOOOORr.rr
.....RR.ROROyyyooORrRr.r
........R.R.oyooO.r.r
............oyoOO
...........yoOoOOo
..........yo.XXX.oO
.........yo.yXXXo.oO
....y...yo..yXXXo..oO...o
...yo..yoO..yXXXO..ooO..oO
...yoyyoO...oyXoO...oOOoOR
....ooOR....oyyoO....ROOR
.............oyO
.............oyO
..............OR
.............R
)";

// With rows of 30 characters and a height of 27, this drawing uses as much room as any other in
// the table in height and needs a free column on both sides. The lines of q and r across the wings
// are ribs, which divide the large plain areas of cloth.
constexpr std::string_view kDragons = R"(
..........6.......66
.........ORr.......55.6
......ROOXqr........5ORR
...ROORXXXqXr.......ROORRR
.RORXXXXXqRXXr.....yROY#RRRRR
RXXXXXXXqXqXXr......RORRRRR#Rr
XXXXXXXqXXqrXXr....yRORrq6q6q6
.XXXXXqXXXqrXXr.....RORrrqq
..XXXqXXXXqrXX.....yRORyrr6r6
..XXqXXXXXqrXX......RORyo.rr
..XqXXXXXXqXqr.....yRORYy
..RXXXXXXqXXqr......RORyoo
..r...XXXqXXXRr....RROORYy
.......XqXXXXRr..yRROORRyoo
.......XqXXXXROyRROOORRRYyo
.......r...yROORROORRRRyooO
.6.......yRROOORRRRRORRYyoRRr
665.....RROORRRRRRROORryoOr.r6
.RR...yRRORROORRrRRORRroO...6
.Rr...RRRrROOORRrrrRRRrq
.RR..RRRrrROORRRrqyoRRr
.ROrRRRrr.RRRRRrrqoOqRRr
..ROORrr...RRRrrq.qq.RRr
...rrrq.....RRrq..qq.Rrq
...........RRrq..qqq.RRrq
...........RRRrr.....r6r6
...........r6r6r6
)";

// Stands at position 28, counted from 0, and has to stay there because the hero's type number is
// tied to it. A # line parts the cloak from the armour, and y and o frame the shield.
constexpr std::string_view kHero = R"(
..6
..65
..65.......XXXX
..65.....XXXXXXX
..65....XX.YYyo
..65......Y6Yyyo
..65......YyyyooO
..65......yossstO
..65......yo#s#tO
YYyyoO....yosssuO
..cd....X..otuuO
.sstu.665XXXXXXX554
.tuu56654365554445432
..y5543432655544YyyyyyyO
...432XXX#65Yy43yXXXXXXO
.....XXXX#55yo43yXXYyXXO
....XXXXX#454432yXYYyoXO
....XXXXX#ddYydeyXXyoXXO
...XXXXXX#XXXXXXyXXyoXXO
..XXXXXX#5XXXXXX4yXXXXO
.XXXXXXX#65XXXX543yXXO
XXXXXXXX#654yoo543.oO
yXXXXXX#6543...5543
.yyXXXy#yyo.....yoO
...yyy..654.....543
........543.....543
......66543.....554433
)";

// The last drawing, a second hero picture with no army record of its own. The blade moves one
// column to the left per row, starting in column 28, so inserting a row in the upper half would
// put a step in it.
constexpr std::string_view kHeroine = R"(
............................6
...........................65
..........oyyyo...........65
........ooyYYyoO.........65
......ooyo6YRY6O........65
....ooyooOssssO........65
..ooyooOoOs#s#t.......65
...ooOOoOOsssst....y.65
.ooO.OoOOOtsRt......y5
.....OO.XXXttXX....ssyo
.......X665XX554..5stu.o
.....XX66546554435543
...XXXX5436655443432
.XXXXX#54#655Y443
XXXXXX#54#354332
XXXXXX#sst#5443
yXXXXX#tuddYydd
.yXXXXX#XXXXXXXX
.yXXXXX#XXXXXXXXX
..yXXX#XXXXXXXXXXX
..yXXy#XXXXXXXXyyyo
...yy.#yyyyyooo.sst
.......sst......6543
......654........543
.....654.........543
....543..........543
...55443.........54433
)";

// In the order of `Figure`.
constexpr std::string_view kGrids[] = {
    kSpearLevy,  kSlingers,      kYewBowmen,      kShieldguard, kDelvers,       kBoat,
    kFenLurkers, kOutriders,     kLancers,        kWarBoars,    kMoonWolves,    kCrownStags,
    kTrebuchet,  kBombard,       kStormHawks,     kSkyBarge,    kDuneScorpions, kCragOgres,
    kCaveBears,  kMammoths,      kHoodedSerpents, kHeralds,     kOakWardens,    kRuneGolems,
    kStarMages,  kBarrowWraiths, kFirebirds,      kDragons,     kHero,          kHeroine,
};
// Catches a drawing that is missing from the table or added without a Figure value. It compares
// the counts only: two entries in the wrong order still compile and give both armies the wrong
// picture.
static_assert(std::size(kGrids) == kFigureCount);

}  // namespace

// Builds the picture anew on each call, so the caller can ask for the same figure in a different
// colour without affecting earlier results.
Canvas armyFigure(Figure figure, int sideColour) {
    // The shared legend is constant, so a copy is made that can take the side's colour.
    std::vector legend(std::begin(kLegend), std::end(kLegend));
    // Adds the one symbol that kLegend leaves out. A drawing that uses X could not be coloured
    // without this entry.
    legend.emplace_back(kSideSymbol, sideColour);
    const int number = static_cast<int>(figure);
    const Canvas body = Canvas::fromGrid(kGrids[number], legend);
    // The outline needs one pixel on each side, hence the 2 in both directions. A drawing of 27
    // rows passes only if kFigureHeight is at least 29. The check comes before the drawing step,
    // and the message gives the number of the figure at fault.
    require(body.width() <= kFigureWidth - 2 && body.height() <= kFigureHeight - 2,
            "army figure %d leaves no room for its outline", number);

    Canvas picture(kFigureWidth, kFigureHeight);
    // Centres the body across; when the spare width is odd, the division rounds down and the extra
    // column falls on the right. Downwards, the last row always lands on kFigureHeight - 2: a body
    // of 21 rows starts at kFigureHeight - 22 and one of 27 at kFigureHeight - 28. This lets
    // figures of different heights stand on one line and keeps the bottom row free.
    picture.draw(body, {(kFigureWidth - body.width()) / 2, kFigureHeight - 1 - body.height()});
    // Comes after the body is in its cell, since the body's own canvas has no margin to hold the
    // line.
    picture.outline(kBlack);
    return picture;
}

}  // namespace content
