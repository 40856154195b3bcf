// Pictures, animations, music, the imploded stream and resource containers.

#include "common/resource_ids.h"
#include "fuzz/target.h"
#include "library/vexa3.h"
#include "platform/host/headless.h"
#include "platform/kit/pcx.h"
#include "platform/sound/music.h"
#include "platform/sound/synthesiser.h"
#include "tests/support/streams.h"

namespace fuzz {
namespace {

using namespace std::literals;

// Each attempt writes its input over the same file, because the library's calls take a name and
// not bytes.
constexpr std::string_view kPicture = "FUZZ.PCX";
constexpr std::string_view kAnimation = "FUZZ.FLC";
constexpr std::string_view kContainer = "FUZZ.FGI";
constexpr int kHighestId = 200;  // of the resources that are looked at

Seeds pcxSeeds() {
    const Bytes pixels{0, 0, 0, 7, 200, 200, 255, 1, 2, 3, 3, 3};
    // PCX marks a run with a byte of 192 or more, so the values 200 and 255 have to be written as
    // runs even when they stand alone. The 12 pixels make 4 rows of 3.
    return {mediumFile("EXAMPLE.PCX"), encodePcx(pixels.data(), 3, {0, 0, 3, 4}, {})};
}

void attemptPcx(ByteView input) {
    if (const std::optional<PcxPicture> picture = decodePcx(input)) {
        const Rect all{0, 0, picture->width, picture->height};
        const auto again = decodePcx(encodePcx(picture->pixels.data(), all.w, all, {}));
        expect(again && again->pixels == picture->pixels, "a picture survives being written");
    }
    // A picture that decodePcx refused goes on to these calls as well, since they have to cope
    // with it themselves.
    xFileSave(kPicture, input);
    xMove(600, 470);
    xShowPCX(kPicture, 0);
    xShowTransPCX(kPicture, kShowInDialog);
    xLoadPCX(kPicture);
}

// Two frames of 4 x 2 pixels, with a chunk of each type that draws.
Seeds flicSeeds() {
    // The sv suffix keeps zero bytes inside the data, where a plain string would end at the first.
    // The copied chunk has eight letters, one for each of the 4 x 2 pixels.
    constexpr std::pair<FlicChunk, std::string_view> kChunks[] = {
        {kChunkColour256, "\1\0\5\1abc "sv},
        {kChunkColour64, "\1\0\5\1\1\2\3 "sv},
        {kChunkWordDelta, "\1\0\xFF\xFF\2\0\0\1ab\0\377cd"sv},
        {kChunkLineDelta, "\1\0\1\0\2\0\1a\1\376b "sv},
        {kChunkBlack, ""sv},
        {kChunkByteRun, "\1\4a\1\374abcd "sv},
        {kChunkCopy, "abcdefgh"sv}};
    Seeds seeds;
    for (const int magic : {kFliMagic, kFlcMagic}) {
        for (const auto& [type, data] : kChunks) {
            // A chunk's size includes its own head, and the frame's size further down adds the
            // frame's head to that.
            const int size = static_cast<int>(sizeof(ChunkHead) + data.size());
            Bytes& file = seeds.emplace_back();
            append(file, bytesOf(FlicHead{.type = magic,
                                          .frames = 2,
                                          .width = 4,
                                          .height = 2,
                                          .oframe1 = sizeof(FlicHead)}));
            for (int frame = 0; frame < 2; ++frame) {
                append(file,
                       bytesOf(FrameHead{.size = size + int{sizeof(FrameHead)}, .chunks = 1}));
                append(file, bytesOf(ChunkHead{size, type}));
                append(file, textBytes(data));
            }
        }
    }
    return seeds;
}

void attemptFlic(ByteView input) {
    xFileSave(kAnimation, input);
    const int freeBefore = emmKbFree();
    xPlayFlick(kAnimation, 400, 400, kFlickOnce);
    expect(emmKbFree() == freeBefore, "an animation gives its memory back");
}

void checkMessage(const MidiMessage& message) {
    constexpr unsigned kDataValues = 128;
    // A negative value turns into a huge one when it is made unsigned, -1 into 4294967295, so one
    // comparison checks both ends of the range.
    expect(unsigned(message.channel) < kMidiChannels && unsigned(message.first) < kDataValues &&
               unsigned(message.second) < kDataValues,
           "the synthesiser gets only MIDI");
}

void attemptXmi(ByteView input) {
    plugInSynthesiser([] { return Synthesiser{checkMessage, [](std::span<float>) {}}; });
    expect(
        LoadMidPak("SOUND\\MIDPAK.COM", "SOUND\\GENMIDI.ADV", "SOUND\\MIDPAK.AD") && InitMidPak(),
        "the music driver starts");
    if (RegisterXmidi(input)) {
        expect(PlaySequence(0), "a file that is taken has a sequence");
        host::sleepUntil(host::now() + 500ms);
        // An even length goes on to sequence 0 and an odd one to sequence 1, which the file need
        // not have; the result is not looked at.
        SegueSequence(static_cast<int>(input.size() % 2), kAnyTrigger);
        host::sleepUntil(host::now() + 500ms);
    }
    UnLoadMidPak();
}

Seeds implodedSeeds() {
    Seeds seeds;
    for (const char* file : {"TERRAIN/GRASS/TERRINFO.DAT", "DATA/MAPCOL.DAT", "DATA/USER.DAT"}) {
        seeds.push_back(mediumFile(file));
        // Both forms serve as seeds, since attemptImploded explodes its input and also implodes
        // it.
        seeds.push_back(rig::convert(compression::implode, mediumFile(file)).bytes);
    }
    return seeds;
}

void attemptImploded(ByteView input) {
    // Here the input is taken for an imploded stream. It need not be one, so the result is ignored
    // and the call only has to come back.
    rig::convert(compression::explode, input);
    const auto [result, bytes] =
        rig::convert(compression::explode, rig::convert(compression::implode, input).bytes);
    expect(result == compression::kDone && std::ranges::equal(bytes, input),
           "exploding undoes imploding");
}

// The builder's container has every kind of item. A piece starts with the member's length.
Pieces containerMembers() {
    const Bytes file = mediumFile("DATA/QKSCEN.FGI");
    Pieces members;
    for (std::size_t at = 0; const auto header = recordAt<MemberHeader>(file, at);) {
        Bytes& member = members[header->name.str()];
        append(member, bytesOf(header->length));
        append(member, ByteView(file).subspan(at + sizeof(MemberHeader), header->length));
        at += sizeof(MemberHeader) + header->length;
    }
    return members;
}

Bytes containerOf(const Pieces& members) {
    Bytes file;
    for (const auto& [name, member] : members) {
        const std::optional<Int32> length = recordAt<Int32>(member);
        // A piece cut to fewer than four bytes has lost its length and is left out. Otherwise the
        // length, damaged or not, goes into the header as it stands, so a piece cut from 100 bytes
        // to 6 still claims its old length with 2 bytes of data behind it.
        if (!length) continue;
        append(file, bytesOf(MemberHeader{name, *length}));
        append(file, ByteView(member).subspan(sizeof(Int32)));
    }
    return file;
}

// The record of each dialog followed by that of its view, by the dialog's id.
std::map<int, Bytes> readDialogs() {
    std::map<int, Bytes> dialogs;
    for (int id = 0; id <= kHighestId; ++id) {
        const std::optional<xDIALOG> dialog = xGetResource<xDIALOG>(kResDialog, id);
        if (!dialog) continue;
        append(dialogs[id], bytesOf(*dialog));
        // Without a template argument the call leaves the view's record in g_res, which has to be
        // copied before the next one replaces it.
        if (xGetResource(kResView, dialog->viewid)) append(dialogs[id], g_res);
    }
    return dialogs;
}

std::map<int, Bytes> soundDialogs() {
    xSetResourceFile("DATA\\QKSCEN.FGI");
    xInitResources();
    return readDialogs();
}

int ignoreEvent(const xEVENT&) { return 0; }

void fillView() {
    for (int i = 0; i < g_view.numbuttons; ++i) xSetButton(g_view.buttons[i].id, kButtonUp);
    for (int i = 0; i < g_view.numstrv; ++i) xSetStrv(g_view.strv[i].id, "Some text");
    for (int i = 0; i < g_view.numsbars; ++i) xSetScrollbarRange(g_view.sbars[i].id, 0, 30);
    for (int i = 0; i < g_view.numlboxes; ++i) {
        // Emptied first, so that a view filled again still has 30 entries.
        xResetListboxData(g_view.lboxes[i].id);
        xAddListboxDataList(g_view.lboxes[i].id, std::vector<std::string>(30, "An entry"));
    }
    xRefresh();
}

// The main screen, one dialog by chance, and all that differ from the sound ones.
void useResources(Chooser chooser, const std::map<int, Bytes>& sound) {
    constexpr int kSteps = 6;
    for (int id = 0; id <= kHighestId; ++id) {
        const std::optional<xBITMAP> bitmap = xGetResource<xBITMAP>(kResBitmap, id);
        expect(!bitmap || !bitmap->loaded, "no bitmap brings a block of memory from the file");
    }
    xSetPal(common::kGamePalette);
    xSetMouseCursor(common::kArrowPointer);
    if (xOpenScreen(common::kMainScreen, nullptr, nullptr, ignoreEvent, fillView, nullptr)) return;
    useView(chooser, kSteps);
    // The sound dialogs must not be empty here, as below divides by their number. The one chosen
    // is opened even if it is undamaged, provided the damaged container still has it.
    const int anyway = std::next(sound.begin(), chooser.below(sound.size()))->first;
    for (const auto& [id, records] : readDialogs()) {
        if (id != anyway && sound.contains(id) && sound.at(id) == records) continue;
        if (xOpenDialog(id, nullptr, nullptr, ignoreEvent, fillView, nullptr)) continue;
        expect(g_dialog.w <= host::kScreenWidth && g_dialog.h <= host::kScreenHeight,
               "the work of drawing a dialog is bounded by the screen");
        useView(chooser, kSteps);
    }
    xCloseScreen();
}

void attemptResources(ByteView input) {
    static const Pieces members = containerMembers();
    // Built once in a process, and before the damaged container is chosen, as soundDialogs points
    // the library at the sound file.
    static const std::map<int, Bytes> sound = soundDialogs();
    xFileSave(kContainer, containerOf(damaged(members, input)));
    xSetResourceFile(kContainer);
    xSetInitSound(false);
    xSetInitComm(false);
    // Chooser reads the first two bytes of the input, which damaged skips. xClose follows whether
    // or not xInit accepted the container.
    if (xInit() == kNoError) useResources(Chooser(input), sound);
    xClose();
}

}  // namespace

const Target kPcx{"pcx", bareLibrary, attemptPcx, pcxSeeds};
const Target kFlic{"flic", bareLibrary, attemptFlic, flicSeeds};
const Target kXmi{"xmi", nullptr, attemptXmi, [] {
                      return Seeds{mediumFile("INST/GTEST.XMI"), mediumFile("QKDS/GTHRONE.XMI")};
                  }};
const Target kImploded{"imploded", nullptr, attemptImploded, implodedSeeds};
// It has no program, since attemptResources starts and closes the library itself. Without seeds of
// its own it gets those that seedsOf makes.
const Target kResources{"resources", nullptr, attemptResources, nullptr, containerMembers};

}  // namespace fuzz
