// Game-folder path resolution, atomic writes and the Win32 file functions over them.
#include <cerrno>
#include <chrono>
#include <iterator>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>

#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "tests/fixtures/temp_folder.h"

namespace {

using PathsTest = TempGameRoot;

// A component that exists takes its spelling from the disk; one that does not is put in lower
// case. Resolving succeeds either way, so a true result does not mean that the file exists.
TEST_F(PathsTest, ResolvesEachComponentInTheCaseOnDisk) {
    WriteReal("game data/Graphics/NewBut.shp", "x");
    WriteReal("game data/oobs/obat012.obf", "x");
    WriteReal("Saves/keep.txt", "x");
    struct Case {
        const char* gamePath;
        const char* real; // below the root; "" is the root itself
    };
    // Both kinds of slash separate components, and empty or "." components drop out, as do leading
    // and trailing slashes. In "SAVES\Game 1.SAV" the folder exists and becomes "Saves", while the
    // missing file becomes "game 1.sav".
    const Case cases[] = {
        {"\\game data\\graphics\\newbut.shp", "game data/Graphics/NewBut.shp"},
        {"GAME DATA/GRAPHICS/NEWBUT.SHP", "game data/Graphics/NewBut.shp"},
        {".\\game data\\.\\oobs\\OBAT012.OBF", "game data/oobs/obat012.obf"},
        {"game data//oobs\\", "game data/oobs"},
        {"\\game data\\Missing\\New File.TXT", "game data/missing/new file.txt"},
        {"SAVES\\Game 1.SAV", "Saves/game 1.sav"},
        {"...", "..."}, // a name, not a step up
        {"", ""},
        {"\\", ""},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_TRUE(paths::ResolveGamePath(c.gamePath, &out)) << c.gamePath;
        std::string want = *c.real ? Real(c.real) : root;
        EXPECT_EQ(out, want) << c.gamePath;
    }
}

// Needs a file system that tells case apart, since the three names must be three files.
TEST_F(PathsTest, PrefersTheExactNameThenTheSmallestMatch) {
    WriteReal("dup.txt", "a");
    WriteReal("Dup.txt", "b");
    WriteReal("DUP.TXT", "c");
    std::string out;
    ASSERT_TRUE(paths::ResolveGamePath("Dup.txt", &out));
    EXPECT_EQ(out, Real("Dup.txt"));
    // No name matches exactly, so the smallest in byte order wins. Capitals sort before small
    // letters, so "DUP.TXT" comes before "Dup.txt" and "dup.txt".
    ASSERT_TRUE(paths::ResolveGamePath("dUp.TxT", &out));
    EXPECT_EQ(out, Real("DUP.TXT"));
}

TEST_F(PathsTest, RefusesPathsThatLeaveTheGameFolder) {
    // Three kinds are refused: steps above the root, even after going down first; paths that begin
    // with two slashes; and drive letters, even behind a leading slash.
    const char* refused[] = {
        "..",
        "..\\x",
        "game data\\..\\..\\x",
        "/..",
        "\\\\server\\share",
        "//etc/passwd",
        "C:\\korvan\\x",
        "c:x",
        "\\D:\\x",
    };
    for (const char* p : refused) {
        // A refused call must leave the caller's string as it was, so it starts with a known
        // value.
        std::string out = "untouched";
        EXPECT_FALSE(paths::ResolveGamePath(p, &out)) << p;
        EXPECT_FALSE(paths::ResolveGamePathForWrite(p, &out)) << p;
        EXPECT_EQ(out, "untouched") << p;
        // Opening and atomic writing must refuse the same paths as the resolver.
        EXPECT_EQ(paths::OpenGameFile(p, "w"), nullptr) << p;
        EXPECT_FALSE(paths::WriteFileAtomic(p, "x", 1)) << p;
    }
    std::string out;
    // The explicit length of 12 keeps the zero byte inside the path. Read as a C string it would
    // end at "game data" and be accepted.
    EXPECT_FALSE(paths::ResolveGamePath(std::string_view("game data\0/x", 12), &out));
    EXPECT_FALSE(paths::ResolveGamePath(std::string(5000, 'a'), &out));
    // The cast makes this a null C string.
    EXPECT_FALSE(paths::ResolveGamePath(static_cast<const char*>(nullptr), &out));
    EXPECT_FALSE(paths::ResolveGamePath("a:b", &out));   // drive-relative
    EXPECT_TRUE(paths::ResolveGamePath("x\\a:b", &out)); // a colon further in is a name
}

TEST_F(PathsTest, WritingCreatesMissingFoldersInLowerCaseAndReusesExistingOnes) {
    WriteReal("Game Data/keep.txt", "x");
    std::string out;
    // Resolving for a write creates the missing parent folders, which plain resolving does not.
    // "GAME DATA" matches the existing "Game Data", so no second folder appears beside it.
    ASSERT_TRUE(paths::ResolveGamePathForWrite("\\GAME DATA\\New Folder\\Sub\\File.TXT", &out));
    EXPECT_EQ(out, Real("Game Data/new folder/sub/file.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(Real("Game Data/new folder/sub")));
    EXPECT_FALSE(ExistsReal("Game Data/new folder/sub/file.txt")); // the file itself is not made

    // Opening with "w" creates missing folders in the same way; "new folder" is reused from the
    // step above and "other" is new.
    FILE* f = paths::OpenGameFile("game data\\NEW FOLDER\\Other\\Log.Txt", "w");
    ASSERT_NE(f, nullptr);
    fputs("hello", f);
    fclose(f);
    EXPECT_EQ(ReadReal("Game Data/new folder/other/log.txt"), "hello");
    EXPECT_TRUE(paths::GameFileExists("GAME DATA/new FOLDER/other/LOG.TXT"));
    EXPECT_EQ(paths::GameFileSize("game data\\new folder\\other\\log.txt"), 5);
    EXPECT_EQ(paths::GameFileSize("game data\\new folder\\other"), -1); // a folder is no file
    EXPECT_EQ(paths::GameFileSize("game data\\nothing.txt"), -1);
    EXPECT_EQ(paths::OpenGameFile("game data\\nothing.txt", "rb"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Real("game data"))); // reading made no folder

    // A missing folder below a file cannot be made.
    EXPECT_FALSE(paths::ResolveGamePathForWrite("Game Data/keep.txt/inner/x", &out));
}

// A whole file is read only when it fits the caller's limit; the size is told either way.
TEST_F(PathsTest, ReadsAWholeFileUpToTheLimitThroughTheResolver) {
    WriteReal("Game Data/Five.bin", "12345");
    struct Case {
        const char* gamePath;
        size_t limit;
        paths::ReadFileResult result;
        size_t bytes;
    };
    // The limit is inclusive: a five-byte file passes at 5 and is too long at 4. The two files
    // that cannot be opened have no size to report.
    const Case cases[] = {
        {"game data\\five.bin", 5, paths::READ_FILE_OK, 5},
        {"GAME DATA/FIVE.BIN", paths::READ_FILE_NO_LIMIT, paths::READ_FILE_OK, 5},
        {"game data/five.bin", 4, paths::READ_FILE_TOO_LONG, 0},
        {"game data/none.bin", 100, paths::READ_FILE_CANNOT_OPEN, 0},
        {"..\\five.bin", 100, paths::READ_FILE_CANNOT_OPEN, 0},
    };
    for (const Case& c : cases) {
        // Starts with two stray bytes, to show that a read replaces the contents and a refused
        // read empties them.
        std::vector<uint8_t> bytes = {9, 9};
        int64_t size = -1;
        EXPECT_EQ(paths::ReadWholeFile(c.gamePath, &bytes, c.limit, &size), c.result) << c.gamePath;
        EXPECT_EQ(bytes.size(), c.bytes) << c.gamePath;
        if (c.result == paths::READ_FILE_OK || c.result == paths::READ_FILE_TOO_LONG) {
            EXPECT_EQ(size, 5) << c.gamePath;
        }
    }
    std::vector<uint8_t> bytes;
    // This variant takes a real path rather than a game path, and the size argument may be left
    // out.
    ASSERT_EQ(paths::ReadWholeRealFile(Real("Game Data/Five.bin").c_str(), &bytes, 5),
              paths::READ_FILE_OK);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "12345");
}

TEST_F(PathsTest, AtomicWriteReplacesTheFileAndLeavesNothingBesideIt) {
    WriteReal("game data/Vantorgame.ini", "old");
    const std::string text = "[Screen]\nShowIntro=1\n";
    // The name is given in capitals, but the file keeps its spelling on disk because the target
    // goes through the resolver.
    ASSERT_TRUE(paths::WriteFileAtomic("\\game data\\VANTORGAME.INI", text.data(), text.size()));
    EXPECT_EQ(ReadReal("game data/Vantorgame.ini"), text);
    // Listing puts a semicolon after each name, so a temporary file left behind would show up
    // here.
    EXPECT_EQ(Listing("game data"), "Vantorgame.ini;");

    // A write of zero bytes is valid and leaves an empty file. The missing folder is created and
    // the new name is put in lower case.
    ASSERT_TRUE(paths::WriteFileAtomic("saves\\NEW.dat", "", 0));
    EXPECT_EQ(Listing("saves"), "new.dat;");
    EXPECT_EQ(ReadReal("saves/new.dat"), "");

    // A target that cannot be replaced: the write fails and leaves no temporary file.
    std::filesystem::create_directories(Real("game data/folder.ini"));
    // The target is a folder, which a file cannot replace.
    EXPECT_FALSE(paths::WriteFileAtomic("game data\\folder.ini", "x", 1));
    EXPECT_EQ(Listing("game data"), "Vantorgame.ini;folder.ini;");
    EXPECT_TRUE(std::filesystem::is_directory(Real("game data/folder.ini")));
}

// Each step of a write that fails says so in a player's words and leaves the old file whole and
// nothing beside it; the next write that works clears the fault.
TEST_F(PathsTest, AFailedWriteSaysWhichStepFailedAndKeepsTheOldFile) {
    struct Case {
        paths::WriteStep step;
        int error;
        const char* fault;
    };
    // ENOSPC and EDQUOT give the same plain sentence whichever step fails. Other errors name the
    // step and add the system's text for the error.
    const Case cases[] = {
        {paths::WRITE_STEP_CREATE, EACCES, "the new file could not be created (Permission denied)"},
        {paths::WRITE_STEP_CREATE, ENOSPC, "the disk is full"},
        {paths::WRITE_STEP_WRITE, ENOSPC, "the disk is full"},
        {paths::WRITE_STEP_WRITE, EDQUOT, "the disk is full"},
        {paths::WRITE_STEP_WRITE, EIO, "the new file could not be written (Input/output error)"},
        {paths::WRITE_STEP_SYNC, EIO,
         "the new file could not be flushed to disk (Input/output error)"},
        {paths::WRITE_STEP_RENAME, EXDEV,
         "the new file could not replace the old one (Invalid cross-device link)"},
    };
    // Old and new contents are both eight bytes long, so the contents must be compared; a matching
    // size would prove nothing.
    WriteReal("saved games/qvsv001.dat", "old game");
    for (const Case& c : cases) {
        paths::InjectWriteFault(c.step, c.error);
        EXPECT_FALSE(paths::WriteFileAtomic("saved games/QvSv001.dat", "new game", 8));
        // Ends the injection before the checks, so that it cannot reach later writes. It does not
        // clear the last fault, which is read on the next line.
        paths::InjectWriteFault(paths::WRITE_STEP_NONE, 0);
        EXPECT_STREQ(paths::LastWriteFault(), c.fault);
        EXPECT_EQ(ReadReal("saved games/qvsv001.dat"), "old game") << c.fault;
        EXPECT_EQ(Listing("saved games"), "qvsv001.dat;") << c.fault;
    }
    // No fault is injected from here on: these two failures come from the paths themselves.
    std::filesystem::create_directories(Real("saved games/qvsv002.dat"));
    EXPECT_FALSE(paths::WriteFileAtomic("saved games/QvSv002.dat", "x", 1));
    EXPECT_STREQ(paths::LastWriteFault(), "a folder of that name is in the way");
    EXPECT_FALSE(paths::WriteFileAtomic("../outside.dat", "x", 1));
    EXPECT_NE(std::string(paths::LastWriteFault()).find("outside the game folder"),
              std::string::npos);
    // The same write that failed above now succeeds, and the message becomes empty.
    ASSERT_TRUE(paths::WriteFileAtomic("saved games/QvSv001.dat", "new game", 8));
    EXPECT_STREQ(paths::LastWriteFault(), "");
}

// A real full disk: a folder on a small memory file system (where the test may mount one).
TEST_F(PathsTest, AWriteIntoAFullFolderSaysTheDiskIsFull) {
    const std::string full = Real("saved games");
    std::filesystem::create_directories(full);
    // Mounting normally needs privileges, so the test is skipped where it is not allowed.
    if (mount("tmpfs", full.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    // The destructor unmounts even when an ASSERT leaves the test early, and it does so before the
    // fixture is torn down.
    struct Unmount {
        std::string at;
        ~Unmount() { umount(at.c_str()); }
    } unmount{full};
    const std::string old(20'000, 'o');
    ASSERT_TRUE(paths::WriteFileAtomic("saved games/qvsv001.dat", old.data(), old.size()));
    // The first 20,000 bytes fit into 64 KB, but 200,000 do not. The write therefore runs out of
    // space part way, and the old file must still be whole.
    const std::string game(200'000, 'g');
    EXPECT_FALSE(paths::WriteFileAtomic("saved games/qvsv001.dat", game.data(), game.size()));
    EXPECT_STREQ(paths::LastWriteFault(), "the disk is full");
    EXPECT_EQ(ReadReal("saved games/qvsv001.dat"), old);
    EXPECT_EQ(Listing("saved games"), "qvsv001.dat;");
}

// A folder is no target: the game folder itself once put the temporary file in the folder above.
TEST_F(PathsTest, AtomicWriteRefusesAFolderTarget) {
    std::filesystem::create_directories(Real("game data"));
    const std::string above = std::filesystem::path(root).parent_path().string();
    // Temporary files are named with a dot, the target's name, a dot and a suffix. One made for
    // the root itself would lie in the parent folder with this prefix.
    const std::string mine = "." + std::filesystem::path(root).filename().string() + ".";
    // The first three name the game folder itself, the next two an existing folder. The last one
    // ends in a slash and names a folder that does not exist and must not be created.
    for (const char* target : {"", "\\", ".", "game data", "GAME DATA\\", "saved games/"}) {
        EXPECT_FALSE(paths::WriteFileAtomic(target, "x", 1)) << target;
        // The parent folder may hold files that have nothing to do with this test, so just names
        // that start with the prefix count.
        for (const auto& e : std::filesystem::directory_iterator(above))
            EXPECT_NE(e.path().filename().string().rfind(mine, 0), 0u) << target;
    }
    EXPECT_EQ(Listing(""), "game data;");
    EXPECT_EQ(Listing("game data"), "");
}

// Only the writer's own temporary files, and only once they are old enough that no write can
// still be under way.
TEST_F(PathsTest, StaleTemporaryFilesOfCutOffWritesAreRemoved) {
    // A temporary name is a dot, the target's name, a dot and six letters or digits.
    const char* stale[] = {"Saved Games/.qvsv001.dat.Ab12Cd", "Saved Games/.x.000000"};
    // Each of these misses one condition. The first has a matching name but is new; the others
    // lack the leading dot, the suffix, its full length, or have a character in it that does not
    // belong.
    const char* kept[] = {"Saved Games/.qvsv002.dat.Zz99zz", // fresh
                          "Saved Games/qvsv003.dat.abcdef", "Saved Games/.hidden",
                          "Saved Games/.short.abc", "Saved Games/.qvsv004.dat.ab-cde"};
    for (const char* f : kept) WriteReal(f, "x");
    for (const char* f : stale) WriteReal(f, "x");
    // The name matches and it is made old below, so being a folder is all that keeps it.
    std::filesystem::create_directories(Real("Saved Games/.folder.ABCDEF"));
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const char* f : stale) std::filesystem::last_write_time(Real(f), old);
    // Starts at 1 so that the first kept file stays fresh. The others are made old, which leaves
    // their names as the reason they stay.
    for (size_t i = 1; i < std::size(kept); ++i)
        std::filesystem::last_write_time(Real(kept[i]), old);
    std::filesystem::last_write_time(Real("Saved Games/.folder.ABCDEF"), old);

    EXPECT_EQ(paths::RemoveStaleTempFiles("saved games"), 2);
    for (const char* f : stale) EXPECT_FALSE(ExistsReal(f)) << f;
    for (const char* f : kept) EXPECT_TRUE(ExistsReal(f)) << f;
    EXPECT_TRUE(std::filesystem::is_directory(Real("Saved Games/.folder.ABCDEF")));
    EXPECT_EQ(paths::RemoveStaleTempFiles("no such folder"), 0);
}

TEST_F(PathsTest, CopyAndMoveOntoThemselvesChangeNothing) {
    WriteReal("Saves/Slot1.sav", "one");
    // Both names resolve to one file. Opening the target for writing would empty the source before
    // it was read, so this case must be recognised.
    EXPECT_TRUE(CopyFileA("saves\\slot1.sav", "SAVES\\SLOT1.SAV", FALSE));
    EXPECT_TRUE(MoveFileA("saves\\slot1.sav", "Saves\\Slot1.sav"));
    EXPECT_EQ(ReadReal("Saves/Slot1.sav"), "one");
    EXPECT_EQ(Listing("Saves"), "Slot1.sav;");
    EXPECT_FALSE(CopyFileA("saves\\slot1.sav", "saves\\slot1.sav", TRUE)); // it exists
}

TEST_F(PathsTest, CopyMoveAndDeleteGoThroughTheResolver) {
    WriteReal("Saves/Slot1.sav", "one");
    WriteReal("Saves/slot2.sav", "two");

    // TRUE as the last argument means that an existing target makes the copy fail.
    EXPECT_FALSE(CopyFileA("saves\\slot1.sav", "saves\\slot2.sav", TRUE));
    EXPECT_EQ(ReadReal("Saves/slot2.sav"), "two");
    EXPECT_TRUE(CopyFileA("saves\\slot1.sav", "saves\\SLOT2.SAV", FALSE));
    EXPECT_EQ(ReadReal("Saves/slot2.sav"), "one");
    // The Backup folder does not exist, so the copy creates it, in lower case like other new
    // names.
    EXPECT_TRUE(CopyFileA("\\saves\\slot1.sav", "\\Backup\\Slot1.SAV", TRUE));
    EXPECT_EQ(ReadReal("backup/slot1.sav"), "one");
    EXPECT_FALSE(CopyFileA("saves\\missing.sav", "saves\\x.sav", FALSE));
    EXPECT_FALSE(CopyFileA("saves", "saves2", FALSE)); // a folder is not copied
    EXPECT_FALSE(CopyFileA("saves\\slot1.sav", "..\\outside.sav", FALSE));

    EXPECT_FALSE(MoveFileA("saves\\slot1.sav", "saves\\slot2.sav")); // no replacing
    EXPECT_EQ(ReadReal("Saves/slot2.sav"), "one");
    // No file matches the new name, so the moved file gets it in lower case.
    EXPECT_TRUE(MoveFileA("saves\\slot1.sav", "SAVES\\Slot3.SAV"));
    EXPECT_EQ(Listing("Saves"), "slot2.sav;slot3.sav;");
    EXPECT_FALSE(MoveFileA("saves\\slot1.sav", "saves\\slot4.sav"));

    EXPECT_TRUE(DeleteFileA("SAVES\\SLOT3.sav"));
    EXPECT_FALSE(DeleteFileA("saves\\slot3.sav"));
    EXPECT_FALSE(DeleteFileA("saves")); // not a folder
    EXPECT_EQ(Listing("Saves"), "slot2.sav;");
}

TEST_F(PathsTest, CurrentDirectoryKeepsBuiltPathsInsideTheGameFolder) {
    char buffer[64];
    DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(n, strlen(buffer));
    // With no room given, the call returns the size needed including the terminating zero; on
    // success it returns the length without it.
    EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), n + 1);
    EXPECT_EQ(GetCurrentDirectoryA(n, buffer), n + 1); // too small: the size needed

    WriteReal("game data/Vantorgame.ini", "x");
    // The game builds full paths by putting the current directory in front. The resolver refuses
    // drive letters, so the returned directory must be one that it accepts as the game folder.
    std::string built = std::string(buffer) + "\\game data\\VANTORGAME.INI";
    std::string out;
    ASSERT_TRUE(paths::ResolveGamePath(built.c_str(), &out));
    EXPECT_EQ(out, Real("game data/Vantorgame.ini"));
}

} // namespace
