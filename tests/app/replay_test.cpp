/*
 * Checks the replay text format from both ends: as a parser inside this process, and as input that
 * drives the real game program. The parsing tests give text to Replay::Parse, or a path to
 * Replay::Load, and compare the expanded actions, their frames and the error wording. The tests
 * that start the game share one path: SaveTool::Run puts preferences into a scratch data folder, a
 * replay file is written and closed, the game runs through std::system, and its JSON dumps are
 * read back. The order matters, because the game is a separate process and sees only what is
 * already on disk.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/replay.h"
#include "app/save_tool.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/temp_dir.h"

namespace fs = std::filesystem;
using engine::InputEvent;

// One replay line can expand into several actions on successive frames, and the y coordinate is
// turned round against the window height given to Parse, here 960. The comment line, the blank
// line and the trailing remark yield no action.
TEST(Replay, ExpandsEventsAndFlipsToBottomLeftCoordinates)
{
    std::string error;
    const auto replay = Replay::Parse(
        "# a comment\n\n5 key Up\n10 swipe 100 200 160 260 3\n20 tap 10 950 # trailing\n"
        "30 pause\n31 resume\n",
        960, error);
    // An ASSERT, because the lines below dereference the result; when parsing fails, the error
    // text says why.
    ASSERT_TRUE(replay) << error;
    const auto& a = replay->actions();
    // The key gives 2 actions (down, up), the swipe over 3 frames gives 5 (down, three moves, up),
    // the tap gives 2, and pause and resume give one each: 11 in all. The indices used below
    // follow from this layout.
    ASSERT_EQ(a.size(), 2u + 5u + 2u + 2u);
    EXPECT_EQ(a[0].event.type, InputEvent::Type::KeyDown);
    // A key is released one frame after it goes down: pressed on 5, released on 6.
    EXPECT_EQ(a[1].frame, 6u);
    EXPECT_EQ(a[1].event.type, InputEvent::Type::KeyUp);
    EXPECT_EQ(a[2].event.type, InputEvent::Type::PointerDown);
    // y is 960 - 200 = 760, now counted from the bottom; x stays as written.
    EXPECT_EQ(a[2].event.position, glm::vec2(100, 760));
    // The last of the three moves falls on frame 10 + 3 = 13 and must already be at the swipe's
    // end point, whose y is 960 - 260 = 700. The release follows as an action of its own.
    EXPECT_EQ(a[5].frame, 13u);
    EXPECT_EQ(a[5].event.position, glm::vec2(160, 700));
    EXPECT_EQ(a[6].event.type, InputEvent::Type::PointerUp);
    // The tap's release: down on 20 as a[7], up on 21 as a[8].
    EXPECT_EQ(a[8].frame, 21u);
    EXPECT_EQ(a[9].kind, Replay::Action::Kind::Pause);
    EXPECT_EQ(replay->LastFrame(), 31u);
}

// The full-screen keys: F11 alone, and Alt held down around Enter (down first, up last, as fingers do).
TEST(Replay, AltCombinationsHoldTheModifierAroundTheKey)
{
    std::string error;
    const auto replay = Replay::Parse("5 key Alt+Enter\n9 key F11\n", 960, error);
    ASSERT_TRUE(replay) << error;
    using engine::Key;
    using Type = InputEvent::Type;
    // Both modifier and key go down on the line's frame and both come up on the next, so only the
    // order within a frame shows that Alt encloses Enter. The comparison is therefore of whole
    // sequences, not of sets of events.
    const std::vector<std::tuple<uint64_t, Type, Key>> expected = {
        {5, Type::KeyDown, Key::Alt}, {5, Type::KeyDown, Key::Enter}, {6, Type::KeyUp, Key::Enter},
        {6, Type::KeyUp, Key::Alt},   {9, Type::KeyDown, Key::F11},   {10, Type::KeyUp, Key::F11}};
    std::vector<std::tuple<uint64_t, Type, Key>> actual;
    for (const Replay::Action& a : replay->actions()) actual.emplace_back(a.frame, a.event.type, a.event.key);
    EXPECT_EQ(actual, expected);
}

// ShiftTab is written as one key name but must arrive as two keys, with Shift enclosing Tab just
// as Alt encloses Enter. The pad lines check that a button expands to a press and a release, while
// add, remove and axis give a single action each.
TEST(Replay, ExpandsShiftTabAndGamepadEvents)
{
    std::string error;
    const auto replay =
        Replay::Parse("5 key ShiftTab\n7 pad add\n8 pad button A\n9 pad axis lefty -0.75\n10 pad remove\n", 960, error);
    ASSERT_TRUE(replay) << error;
    using T = InputEvent::Type;
    // The expected actions in order. Count in the key or button column means that the event
    // carries none, so the loop also proves that a pad event leaves the key unset and a key event
    // leaves the button unset. Two rows share frame 9: the release of the button pressed on 8
    // comes from the earlier line and so stands before the axis motion.
    const struct {
        uint64_t frame;
        T type;
        engine::Key key;
        engine::PadButton button;
    } expected[] = {
        {5, T::KeyDown, engine::Key::Shift, engine::PadButton::Count},
        {5, T::KeyDown, engine::Key::Tab, engine::PadButton::Count},
        {6, T::KeyUp, engine::Key::Tab, engine::PadButton::Count},
        {6, T::KeyUp, engine::Key::Shift, engine::PadButton::Count},
        {7, T::PadAdded, engine::Key::Count, engine::PadButton::Count},
        {8, T::PadButtonDown, engine::Key::Count, engine::PadButton::A},
        {9, T::PadButtonUp, engine::Key::Count, engine::PadButton::A},
        {9, T::PadAxisMotion, engine::Key::Count, engine::PadButton::Count},
        {10, T::PadRemoved, engine::Key::Count, engine::PadButton::Count},
    };
    const auto& a = replay->actions();
    // The sizes must agree before the loop, which indexes both arrays with the same i.
    ASSERT_EQ(a.size(), std::size(expected));
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].frame, expected[i].frame) << i;
        EXPECT_EQ(a[i].event.type, expected[i].type) << i;
        EXPECT_EQ(a[i].event.key, expected[i].key) << i;
        EXPECT_EQ(a[i].event.button, expected[i].button) << i;
    }
    // The axis motion is the eighth action. Its axis and value have no column in the table, so
    // they are checked here.
    EXPECT_EQ(a[7].event.axis, engine::PadAxis::LeftY);
    EXPECT_FLOAT_EQ(a[7].event.value, -0.75f);
}

// Widget paths and file names are taken as the rest of the line, not as one word. The two spaces
// before the screenshot's name and the one after it are dropped while the space inside "first
// one.png" stays, and a remark after # is cut off the dump's name.
TEST(Replay, KeepsWidgetPathsAndFileNamesWhole)
{
    std::string error;
    const auto replay = Replay::Parse(
        "5 tap-widget PlaySceneUI/_settingButton\n6 screenshot  shots/first one.png \n"
        "7 dump out.json # the state here\n",
        960, error);
    ASSERT_TRUE(replay) << error;
    const auto& a = replay->actions();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].kind, Replay::Action::Kind::TapWidget);
    EXPECT_EQ(a[0].text, "PlaySceneUI/_settingButton");
    EXPECT_EQ(a[1].kind, Replay::Action::Kind::Screenshot);
    EXPECT_EQ(a[1].text, "shots/first one.png");
    EXPECT_EQ(a[2].kind, Replay::Action::Kind::Dump);
    EXPECT_EQ(a[2].text, "out.json");
    EXPECT_EQ(replay->LastFrame(), 7u);
}

// Each case is one replay line with a part of the message it must cause; an empty fault marks a
// line that must be accepted. Accepted lines sit next to refused ones to show where the border
// runs: "5 pad axis leftx 40" parses although the value is large, while "half" does not, since it
// is no number.
TEST(Replay, RefusesMalformedLinesNamingThemAndWhatIsWrong)
{
    struct Case {
        std::string line;
        const char* fault;
    };
    // The cases go through the frame, the event name, the argument count, the number ranges and
    // the text encoding. A number that is well formed but too large is reported as out of range
    // rather than as not a number, even at twenty digits. The case with a NUL character is built
    // with an explicit length of 9, since a plain literal would be cut at the NUL and become the
    // valid "5 key Up".
    const Case cases[] = {
        {"x key Up", "frame \"x\" is not a whole number"},
        {"5x key Up", "frame \"5x\" is not a whole number"},
        {"1.5 key Up", "frame \"1.5\" is not a whole number"},
        {"++5 key Up", "frame \"++5\" is not a whole number"},
        {"0 tap 1 1", "frame 0 is not in the range 1 to 1000000"},
        {"-3 key Up", "frame -3 is not in the range 1 to 1000000"},
        {"1000001 key Up", "frame 1000001 is not in the range"},
        {"99999999999999999999 key Up", "frame 99999999999999999999 is not in the range"},  // beyond 64 bits
        {"5", "expected an event after the frame"},
        {"5 jump", "unknown event \"jump\""},
        {"5 key Sideways", "unknown key \"Sideways\""},
        {"5 key Alt+Alt", "unknown key \"Alt+Alt\""},
        {"5 key Alt+", "unknown key \"Alt+\""},
        {"5 key Ctrl+Enter", "unknown key \"Ctrl+Enter\""},
        {"5 key f11", "unknown key \"f11\""},
        {"5 key", "\"key\" wants a key name; the line ends early"},
        {"5 key Up Down", "\"Down\" is one too many"},
        {"5 tap 1", "the line ends early"},
        {"5 tap 1 2 3", "\"3\" is one too many"},
        {"5 press 1 2 # ok", ""},
        {"5 release 1 2 x", "\"x\" is one too many"},
        {"5 pause now", "\"now\" is one too many"},
        {"5 swipe 1 2 3", "the line ends early"},
        {"5 swipe 1 2 3 4 5 6", "\"6\" is one too many"},
        {"5 swipe 1 2 3 4 0", "swipe frames 0 is not in the range 1 to 600"},
        {"5 swipe 1 2 3 4 601", "swipe frames 601 is not in the range 1 to 600"},
        {"5 swipe 1 2 3 4 abc", "swipe frames \"abc\" is not a whole number"},
        {"5 tap abc 1", "coordinate \"abc\" is not a number of pixels"},
        {"5 tap 1 2px", "coordinate \"2px\" is not a number of pixels"},
        {"5 tap nan 1", "coordinate \"nan\" is not a number of pixels"},
        {"5 move inf 1", "coordinate \"inf\" is not a number of pixels"},
        {"5 move 1 1e39", "coordinate \"1e39\" is not a number of pixels"},  // beyond a float
        {"5 tap 100000.5 1", "coordinate 100000.5 is beyond 100000 pixels either way"},
        {"5 tap 1 -100001", "coordinate -100001 is beyond 100000 pixels"},
        {"5 tap-widget", "\"tap-widget\" wants a widget path"},
        {"5 screenshot  ", "\"screenshot\" wants a file name"},
        {"5 dump # nothing", "\"dump\" wants a file name"},
        {"5 dump out\xFF.json", "is not UTF-8 text"},
        {"5 key Up # caf\xE9", "is not UTF-8 text"},
        {std::string("5 key Up\0", 9), "is not UTF-8 text"},
        {"5 key ShiftTab", ""},
        {"5 pad", "\"pad\" wants add, remove, button <name> or axis leftx|lefty <value>; the line ends early"},
        {"5 pad add now", "\"now\" is one too many"},
        {"5 pad jump", "unknown pad event \"jump\""},
        {"5 pad button", "the line ends early"},
        {"5 pad button Z", "unknown pad button \"Z\""},
        {"5 pad axis leftz 0.5", "unknown pad axis \"leftz\""},
        {"5 pad axis leftx", "the line ends early"},
        {"5 pad axis leftx half", "axis value \"half\" is not a number"},
        {"5 pad axis leftx 40", ""},  // a broken pad's value: the flick detector judges it
    };
    for (const Case& c : cases) {
        std::string error;
        const auto replay = Replay::Parse("1 key E\n" + c.line + "\n", 960, error);
        if (*c.fault == '\0') {
            EXPECT_TRUE(replay) << c.line << ": " << error;
            // Accepted lines stop here, because the checks below expect a refusal and a message.
            continue;
        }
        EXPECT_FALSE(replay) << c.line;
        // rfind with position 0 can match only at the very start, so this tests for a prefix: the
        // line number comes before the fault.
        EXPECT_EQ(error.rfind("replay line 2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.line << " gave: " << error;
    }
}

// The limits themselves are valid: coordinates of 100000 either way, frame 1000000, and swipes of
// 600 frames and of 1. The last two lines also show that a carriage return, a tab as separator,
// leading blanks and an exponent such as 1e2 are accepted.
TEST(Replay, AcceptsTheEdgesOfEveryRange)
{
    std::string error;
    const auto replay = Replay::Parse(
        "1 tap -100000 100000\n1000000 key Up\n7 swipe 0 0 10 10 600\n8 swipe 0 0 1 1 1\n"
        "9 move 0.25 1e2\r\n  10\tresume  \n",
        960, error);
    ASSERT_TRUE(replay) << error;
    const auto& a = replay->actions();
    // Turning y round may take it beyond the written limit on one side or, as here, below zero:
    // 960 - 100000 = -99040. The range applies to the number as written.
    EXPECT_EQ(a[0].event.position, glm::vec2(-100000, 960 - 100000));
    // The lines are not in frame order, so LastFrame must be the highest frame of all actions and
    // not that of the last one. The key pressed on 1000000 is released on 1000001, one past the
    // highest frame a line may name.
    EXPECT_EQ(replay->LastFrame(), Replay::MAX_FRAME + 1);  // the key's release
    // Actions keep the order of the lines in the text: the move on frame 9 and the resume on frame
    // 10 come last, although the swipe from frame 7 runs for 600 frames. For the move, y is 960 -
    // 100 = 860.
    EXPECT_EQ(a[a.size() - 2].event.position, glm::vec2(0.25f, 860));
    EXPECT_EQ(a.back().kind, Replay::Action::Kind::Resume);
}

// Load has to tell apart a folder, a missing path and a file that is too large, and name the path
// in each refusal. The folder carries a .txt name, so the name alone cannot give it away.
TEST(Replay, LoadRefusesWhatIsNotAReadableReplayFile)
{
    const TempDir scratch;
    const fs::path& dir = scratch.Path();
    fs::create_directories(dir / "folder.txt");
    {
        // The inner block closes the stream, so the whole file is on disk before Load looks at its
        // size.
        std::ofstream big(dir / "big.txt", std::ios::binary);
        const std::string line = "1 pause # " + std::string(1000, 'x') + "\n";
        // The loop ends only once written has passed MAX_FILE_BYTES, so the file is over the limit
        // by at most one line of 1011 bytes. Each line is valid in itself, which leaves the size
        // as the one reason to refuse.
        for (size_t written = 0; written <= Replay::MAX_FILE_BYTES; written += line.size()) big << line;
    }
    std::ofstream(dir / "ok.txt") << "3 key Up\n";
    struct Case {
        fs::path path;
        const char* fault;  // empty: it loads
    };
    const Case cases[] = {
        {dir / "folder.txt", "is not a file"},
        {dir / "missing.txt", "does not exist"},
        {dir / "big.txt", "is larger than 16 MiB"},
        {dir / "ok.txt", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto replay = Replay::Load(c.path.string(), 960, error);
        EXPECT_EQ(replay.has_value(), *c.fault == '\0') << c.path;
        // For the file that loads, the fault is empty and find returns 0, so this check passes
        // without saying anything; has_value above is what counts there.
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.path << " gave: " << error;
        if (*c.fault) {
            EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        }
    }
}

namespace {
using Board = std::array<int, 16>;  // x * 4 + z

// The rules written plainly, to check the game against: lines move towards the edge of the move, the
// block nearest that edge settles first, merged blocks do not merge again, the landmark never merges.
Board ReferenceMove(const Board& b, char dir, int landmark)
{
    // Starts with all tiles empty. The input board is only read, so the caller can compare the
    // result with it to see whether anything moved.
    Board out{};
    for (int line = 0; line < 4; ++line) {
        int idx[4];
        for (int s = 0; s < 4; ++s) {
            switch (dir) {
                case 'U':
                    idx[s] = line * 4 + (3 - s);
                    break;
                case 'D':
                    idx[s] = line * 4 + s;
                    break;
                case 'R':
                    idx[s] = (3 - s) * 4 + line;
                    break;
                default:
                    idx[s] = s * 4 + line;
                    break;
            }
        }
        // The settled blocks of the line, packed from the edge with no gaps; count is how many
        // there are. merged marks those made in this move, which must not merge a second time.
        int placed[4] = {0, 0, 0, 0};
        bool merged[4] = {false, false, false, false};
        int count = 0;
        for (int s = 0; s < 4; ++s) {
            const int t = b[static_cast<size_t>(idx[s])];
            // Skipping empty tiles lets blocks with a gap between them meet: 1, 0, 1 ends as 2.
            if (t == 0) continue;
            // Only the block settled last can be a partner. Take 1, 1, 2 from the edge: the two 1s
            // become a 2 marked as merged, so the following 2 settles beside it and the line ends
            // as 2, 2 and not as 3. A block at the landmark tier fails t < landmark and stays as
            // it is.
            if (count > 0 && placed[count - 1] == t && !merged[count - 1] && t < landmark) {
                placed[count - 1] = t + 1;
                merged[count - 1] = true;
            } else {
                placed[count++] = t;
            }
        }
        // Slots beyond count are still 0, so this also clears the tiles that the blocks have left.
        for (int s = 0; s < 4; ++s) out[static_cast<size_t>(idx[s])] = placed[s];
    }
    return out;
}
}  // namespace

// Plays twelve known moves in the real game and follows its stored snapshots with ReferenceMove.
// The tile that appears after a move is not predicted; it is only required to be a single new
// block of tier 1 or 2 on a tile the move left empty.
TEST(Replay, HeadlessRunPlaysTheRequestedMovesEachFollowedByOneSpawn)
{
    const TempDir scratch;
    const fs::path& dir = scratch.Path();
    // Keys and drags (window pixels from the top left: up-left is Upper, down-right is Lower).
    const std::vector<char> requested = {'R', 'U', 'L', 'D', 'U', 'R', 'L', 'D', 'U', 'L', 'R', 'U'};
    std::ofstream replay(dir / "play.txt");
    int frame = 5;
    // Moves lie 30 frames apart, from frame 5 to 335, and alternate between keys and drags so that
    // both ways of input are exercised on one board.
    for (size_t i = 0; i < requested.size(); ++i, frame += 30) {
        const char d = requested[i];
        if (i % 2 == 0) {
            replay << frame << " key " << (d == 'U' ? "Up" : d == 'D' ? "Down" : d == 'L' ? "Left" : "Right") << "\n";
        } else {
            // Each direction is a diagonal on the screen, with window y growing downwards: U is
            // (-70, -70), R is (70, -70), L is (-70, 70) and D is (70, 70). A U drag thus runs
            // from 270 480 to 200 410.
            const int dx = d == 'U' || d == 'L' ? -70 : 70;
            const int dy = d == 'U' || d == 'R' ? -70 : 70;
            replay << frame << " swipe 270 480 " << 270 + dx << " " << 480 + dy << "\n";
        }
    }
    // Flushes the moves to disk; the game is another process and would otherwise find the file
    // short or empty.
    replay.close();
    std::ostringstream out, err;
    std::istringstream in;  // a returning player: the tutorial does not cover the board
    ASSERT_EQ(SaveTool::Run({"--data-dir", (dir / "data").string(), "prefs", "set", "IsTutorialClear", "1", "int"}, in,
                            out, err),
              0);
    // The tool ran inside this process, so PlayerPrefs is left without a store here before the
    // game starts on the same folder.
    engine::PlayerPrefs::UseStore(nullptr);
    const std::string command = std::string(BRICKMERE_GAME_BINARY) +
                                " --start-scene InGameScene --headless --seed 7 --data-dir " + (dir / "data").string() +
                                " --replay " + (dir / "play.txt").string() + " --dump-state " +
                                (dir / "dump.json").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream file(dir / "dump.json");
    const nlohmann::json dump = nlohmann::json::parse(file);
    EXPECT_EQ(dump["scene"], "InGameScene");
    EXPECT_EQ(dump["inputEnabled"], true);

    std::vector<Board> snapshots;
    for (const auto& s : dump["prevData"]["_prevRideIndexList"]["items"]) snapshots.push_back(s["items"].get<Board>());
    ASSERT_GE(snapshots.size(), 2u);
    // The board on show at the end must be the newest snapshot, so a snapshot is taken after the
    // new block has appeared.
    EXPECT_EQ(dump["board"].get<Board>(), snapshots.back());

    // Index of the snapshot that the next effective move should have produced; snapshot 0 is the
    // board before the first move.
    size_t next = 1;
    for (char d : requested) {
        const Board moved = ReferenceMove(snapshots[next - 1], d, 8);
        if (moved == snapshots[next - 1]) continue;  // nothing moved: no spawn, no snapshot
        ASSERT_LT(next, snapshots.size()) << "missing the snapshot of move " << d;
        int spawned = 0;
        for (size_t k = 0; k < 16; ++k) {
            // An unchanged tile tells nothing. A tile that differs must be the new block, so it
            // has to be empty in the computed board.
            if (moved[k] == snapshots[next][k]) continue;
            EXPECT_EQ(moved[k], 0) << "move " << d << " tile " << k;
            EXPECT_TRUE(snapshots[next][k] == 1 || snapshots[next][k] == 2);
            ++spawned;
        }
        EXPECT_EQ(spawned, 1) << "move " << d;
        ++next;
    }
    // No snapshot may be left over, which would mean that the game recorded one for a move that
    // changed nothing.
    EXPECT_EQ(next, snapshots.size());
    // Guards against a run that proves little: next starts at 1, so 8 means that at least seven of
    // the twelve moves changed the board.
    EXPECT_GE(next, 8u);
}

// Checks the order of the sounds in the dump and that missions count during play. The sounds are
// compared with the snapshots, so the test needs no fixed number of moves or merges for its seed.
TEST(Replay, HeadlessRunRecordsSoundsInOrderAndCountsMissions)
{
    const TempDir scratch;
    const fs::path& dir = scratch.Path();
    // A player who already has missions: slot 0 counts every block that reaches tier 2.
    std::ostringstream out, err;
    std::istringstream in;
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"IsFirstMission", "1"},
                                                                                     {"MissionType0", "3"},
                                                                                     {"MissionParam0_0", "2"},
                                                                                     {"MaxMissionProgress0", "50"},
                                                                                     {"MissionType1", "5"},
                                                                                     {"MissionType2", "2"},
                                                                                     {"IsTutorialClear", "1"}}) {
        ASSERT_EQ(
            SaveTool::Run({"--data-dir", (dir / "data").string(), "prefs", "set", key, value, "int"}, in, out, err), 0);
    }
    engine::PlayerPrefs::UseStore(nullptr);
    std::ofstream replay(dir / "play.txt");
    const char* keys[] = {"Left", "Down", "Right", "Up"};
    // The 24 keys fall on frames 5, 25 and so on up to 465, going round the four directions.
    for (int i = 0; i < 24; ++i) replay << 5 + i * 20 << " key " << keys[i % 4] << "\n";
    replay.close();
    const std::string command = std::string(BRICKMERE_GAME_BINARY) +
                                " --start-scene InGameScene --headless --seed 3 --language 23 --data-dir " +
                                (dir / "data").string() + " --replay " + (dir / "play.txt").string() +
                                " --dump-state " + (dir / "dump.json").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream file(dir / "dump.json");
    const nlohmann::json dump = nlohmann::json::parse(file);

    const auto sounds = dump["sounds"].get<std::vector<std::string>>();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "Sounds/BGM/egypt_bgm");  // the country's music starts with the scene
    int moves = 0, merges = 0;
    // Starts at 1 because entry 0 is the music, which also keeps sounds[i - 1] within the list.
    for (size_t i = 1; i < sounds.size(); ++i) {
        if (sounds[i] == "Sounds/SFX/move") ++moves;
        if (sounds[i] == "Sounds/SFX/match") {
            ++merges;
            EXPECT_EQ(sounds[i - 1], "Sounds/SFX/move");  // a merge sound follows its move's slide sound
        }
    }
    const int snapshots = static_cast<int>(dump["prevData"]["_prevRideIndexList"]["items"].size());
    // The first snapshot is the starting board and has no move, hence the minus one.
    EXPECT_EQ(moves, snapshots - 1);  // one slide sound per move that changed the board (24 moves: no snapshot dropped)
    EXPECT_GT(merges, 0);
    EXPECT_GT(dump["prefs"]["MissionProgress0"].get<int>(), 0);
    EXPECT_EQ(dump["language"]["code"], "ko");
}

// tap-widget finds a widget by its path, and a dump in the middle of the replay records the state
// on that frame. The first dump must show the pause menu open and the final one must show it
// closed again.
TEST(Replay, PressesWidgetsByPathAndDumpsOnTheWay)
{
    const TempDir scratch;
    const fs::path& dir = scratch.Path();
    std::ostringstream out, err;
    std::istringstream in;
    ASSERT_EQ(SaveTool::Run({"--data-dir", (dir / "data").string(), "prefs", "set", "IsTutorialClear", "1", "int"}, in,
                            out, err),
              0);
    engine::PlayerPrefs::UseStore(nullptr);
    // The pause menu by its button, closed again by its own resume button; a widget that is not there is
    // logged and the run goes on.
    std::ofstream replay(dir / "play.txt");
    // The dump comes 40 frames after the tap that opens the menu and 10 before the one that closes
    // it. The unknown widget is pressed last, on 75, and its frame number is looked for in the
    // log.
    replay << "20 tap-widget _topUIAnchor/_settingButton\n60 dump " << (dir / "paused.json").string() << "\n"
           << "70 tap-widget InGamePauseUI/bgImage/Popup/_closeButton\n75 tap-widget _noSuchButton\n";
    replay.close();
    const std::string command = std::string(BRICKMERE_GAME_BINARY) +
                                " --start-scene InGameScene --headless --seed 7 --frames 120 --data-dir " +
                                (dir / "data").string() + " --replay " + (dir / "play.txt").string() +
                                " --dump-state " + (dir / "dump.json").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream pausedFile(dir / "paused.json");
    const nlohmann::json paused = nlohmann::json::parse(pausedFile);
    EXPECT_EQ(paused["panels"], nlohmann::json::array({"InGamePauseUI"}));
    std::ifstream file(dir / "dump.json");
    const nlohmann::json dump = nlohmann::json::parse(file);
    EXPECT_EQ(dump["panels"], nlohmann::json::array());
    bool logged = false;
    for (const auto& line : dump["log"])
        logged = logged || line.get<std::string>().find("\"_noSuchButton\" at frame 75") != std::string::npos;
    EXPECT_TRUE(logged);
}

// Walks through the screens of the play scene in one run and compares the list of open panels
// after each step. The steps build on one another, so a screen that fails to close usually spoils
// the steps after it as well.
TEST(Replay, EveryPlayScreenOpensAndClosesByMouseAndByTheBackKey)
{
    const TempDir scratch;
    const fs::path& dir = scratch.Path();
    // A returning player whose board has one move left: the move fills it, the next swipe ends the game.
    const std::string data = (dir / "data").string();
    std::ostringstream out, err;
    std::istringstream none;
    ASSERT_EQ(SaveTool::Run({"--data-dir", data, "prefs", "set", "IsTutorialClear", "1", "int"}, none, out, err), 0);
    // The one empty tile is index 12, that is x 3, z 0. Right pushes the blocks 3, 4, 5 of that
    // line one tile along to x 1, 2, 3, and the new block fills x 0. Its neighbours are 3 and 6
    // and no other neighbours are equal, so a new 1 or 2 leaves nothing to merge and the board is
    // stuck.
    std::istringstream board(R"({"prefs": {"PrevData": {"kind": "record", "value": {"type": "PrevData", "fields": {
        "_prevSelectedCountry": 0, "_prevCountryDifficulty": 1,
        "_prevRideIndexList": {"capacity": 4, "size": 1, "version": 1, "items": [
            {"capacity": 16, "size": 16, "version": 16, "items": [3, 6, 3, 5, 4, 5, 4, 6, 5, 3, 5, 3, 0, 4, 6, 4]}]},
        "_prevScoreList": {"capacity": 4, "size": 1, "version": 1, "items": [0]}}}}}})");
    ASSERT_EQ(SaveTool::Run({"--data-dir", data, "import"}, board, out, err), 0) << err.str();
    engine::PlayerPrefs::UseStore(nullptr);

    struct Step {
        const char* action;
        std::vector<std::string> panels;  // open after it
    };
    // The panels are listed in the order the dump gives them, so PopupUI stands after the
    // NoMoreMoveUI it covers. After the board is full, Left is pressed again whenever the screen
    // has been dismissed, to show that it comes back.
    const Step steps[] = {
        {"tap-widget _topUIAnchor/_settingButton", {"InGamePauseUI"}},
        {"key Escape", {}},
        {"tap-widget _topUIAnchor/_settingButton", {"InGamePauseUI"}},
        {"tap-widget InGamePauseUI/bgImage/Popup/_closeButton", {}},
        {"tap-widget _newBuildingInfoButton", {"BlockInfoUI"}},
        {"tap-widget BlockInfoUI/bgImage/_closeButton", {}},
        {"tap-widget _newBuildingInfoButton", {"BlockInfoUI"}},
        {"key Escape", {}},
        {"key Right", {}},  // the last move
        {"key Left", {"NoMoreMoveUI"}},
        {"key Escape", {}},
        {"key Left", {"NoMoreMoveUI"}},
        {"tap-widget _returnToGameButton", {}},
        {"key Left", {"NoMoreMoveUI"}},
        {"tap-widget _adSortButton", {"NoMoreMoveUI", "PopupUI"}},  // no video here: a notice
        {"key Escape", {"NoMoreMoveUI"}},                           // the popup goes first
        {"tap-widget _goToWorldButton", {"ResultUI"}},
        {"key Escape", {"ResultUI"}},  // the game is over: the result screen stays, its buttons lead on
    };
    constexpr int GAP = 90;  // frames: the screen's pop and any camera move are over
    std::ofstream replay(dir / "play.txt");
    for (size_t i = 0; i < std::size(steps); ++i) {
        const int frame = 20 + static_cast<int>(i) * GAP;
        // The dump is taken 5 frames before the next action: step 0 acts on 20 and dumps on 105,
        // and step 1 acts on 110. It shows the settled result of its own step only.
        replay << frame << " " << steps[i].action << "\n"
               << frame + GAP - 5 << " dump " << (dir / ("step" + std::to_string(i) + ".json")).string() << "\n";
    }
    replay.close();
    const std::string command = std::string(BRICKMERE_GAME_BINARY) +
                                " --start-scene InGameScene --headless --seed 7 --data-dir " + data + " --replay " +
                                (dir / "play.txt").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (size_t i = 0; i < std::size(steps); ++i) {
        std::ifstream file(dir / ("step" + std::to_string(i) + ".json"));
        // Stops here when the file is missing, since parsing an empty stream would throw and hide
        // which step had no dump.
        ASSERT_TRUE(file) << "no dump after step " << i;
        const nlohmann::json dump = nlohmann::json::parse(file);
        EXPECT_EQ(dump["panels"].get<std::vector<std::string>>(), steps[i].panels)
            << "after step " << i << ": " << steps[i].action;
    }
}
