// Scenario slot files (see slot_files.h).
#include "apps/plotsmith/slot_files.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "apps/plotsmith/scenario_report.h"
#include "gamedata/save_container.h"
#include "platform/paths/paths.h"

// Copies, moves and deletes the files of a scenario slot, working on disk paths alone.
// ScenarioSlotFile builds each game path and RealPath turns it into a real one; CopyOrMove checks
// both slots, writes the ".new" copies and hands over to CommitStaged, which renames them in. The
// operations clear gSlotFileFault when they start and Fail fills it, so its text must be read
// before the next operation begins.
std::string gSlotFileFault;

namespace fs = std::filesystem;

namespace {

// The real path of a game path, empty when refused.
std::string RealPath(const std::string& gamePath) {
    std::string real;
    if (!paths::ResolveGamePathForWrite(gamePath.c_str(), &real)) return "";
    return real;
}

// Gives back false so that a caller can record the fault and leave in one statement, as with
// "scenarios: no such slot".
bool Fail(const std::string& file, const std::string& reason) {
    gSlotFileFault = file + ": " + reason;
    return false;
}

// The error_code form does not throw; a path that does not exist simply counts as no folder.
bool IsFolder(const std::string& real) {
    std::error_code error;
    return fs::is_directory(real, error);
}

bool SlotInRange(int slot) {
    return slot >= 0 && slot < SCENARIO_SLOTS;
}

// Puts the staged files in place: each old target file is set aside, the new one renamed in;
// any failure puts everything back as it was.
bool CommitStaged(const std::string target[SLOT_FILE_KINDS], const bool staged[SLOT_FILE_KINDS]) {
    // These two arrays are the undo record: each flag is set only after its rename succeeded, so
    // the rollback touches nothing that was not done.
    bool setAside[SLOT_FILE_KINDS] = {}, placed[SLOT_FILE_KINDS] = {};
    std::error_code error;
    bool ok = true;
    for (int k = 0; k < SLOT_FILE_KINDS && ok; ++k) {
        if (fs::exists(target[k], error)) {
            fs::rename(target[k], target[k] + ".old", error);
            if (error) {
                ok = Fail(target[k], error.message());
                break;
            }
            setAside[k] = true;
        }
        // A kind without a staged file still had its old target set aside above, which is how a
        // text file the source lacks disappears from the target.
        if (!staged[k]) continue;
        fs::rename(target[k] + ".new", target[k], error);
        if (error) {
            ok = Fail(target[k], error.message());
            break;
        }
        placed[k] = true;
    }
    for (int k = 0; k < SLOT_FILE_KINDS; ++k) {
        if (ok) {
            if (setAside[k]) fs::remove(target[k] + ".old", error);
            continue;
        }
        // The new file must go before the old one can return to its name. If placing the title (k
        // = 1) fails, the new scenario is removed, both ".old" files are renamed back, and the
        // ".new" title and text are deleted.
        if (placed[k]) fs::remove(target[k], error);
        if (setAside[k]) fs::rename(target[k] + ".old", target[k], error);
        if (staged[k]) fs::remove(target[k] + ".new", error);
    }
    return ok;
}

bool CopyOrMove(int source, int target, bool move) {
    gSlotFileFault.clear();
    if (!SlotInRange(source) || !SlotInRange(target)) return Fail("scenarios", "no such slot");
    // On a move the source files are deleted at the end, and with equal slots those would be the
    // very files just put in place.
    if (source == target)
        return Fail(ScenarioSlotFile(source, SLOT_FILE_SCENARIO), "the same slot");
    std::string from[SLOT_FILE_KINDS], to[SLOT_FILE_KINDS];
    for (int k = 0; k < SLOT_FILE_KINDS; ++k) {
        from[k] = RealPath(ScenarioSlotFile(source, SlotFileKind(k)));
        to[k] = RealPath(ScenarioSlotFile(target, SlotFileKind(k)));
        if (from[k].empty() || to[k].empty()) return Fail("scenarios", "the folder is refused");
        // CommitStaged would otherwise rename a folder of that name aside as if it were the old
        // file.
        if (IsFolder(to[k])) return Fail(to[k], "is a folder");
    }
    for (const SlotFileKind k : {SLOT_FILE_SCENARIO, SLOT_FILE_TITLE})
        if (!ScenarioSlotFileExists(source, k)) return Fail(from[k], "does not exist");
    // Every new file is staged before any old one is touched.
    bool staged[SLOT_FILE_KINDS] = {};
    for (int k = 0; k < SLOT_FILE_KINDS; ++k) {
        const std::string gamePath = ScenarioSlotFile(source, SlotFileKind(k));
        // The text file is optional. Leaving staged[k] false here tells CommitStaged to put
        // nothing in its place.
        if (k == SLOT_FILE_TEXT && !ScenarioSlotFileExists(source, SLOT_FILE_TEXT)) continue;
        std::vector<uint8_t> bytes;
        const bool read = paths::ReadWholeFile(gamePath.c_str(), &bytes,
                                               paths::READ_FILE_NO_LIMIT) == paths::READ_FILE_OK;
        // The ".new" suffix is added to the game path here and to the real path in CommitStaged
        // and the cleanup; they must stay the same.
        const std::string stage = ScenarioSlotFile(target, SlotFileKind(k)) + ".new";
        if (!read || !paths::WriteFileAtomic(stage.c_str(), bytes.data(), bytes.size())) {
            const std::string reason = read ? paths::LastWriteFault() : "cannot be read";
            std::error_code error;
            for (int j = 0; j < k; ++j)
                if (staged[j]) fs::remove(to[j] + ".new", error);
            return Fail(read ? to[k] : from[k], reason);
        }
        staged[k] = true;
    }
    if (!CommitStaged(to, staged)) return false;
    if (move) {
        // Runs only after the commit succeeded, so the source survives a failed move. A missing
        // text file is no error here.
        std::error_code error;
        for (const std::string& file : from) fs::remove(file, error);
    }
    return true;
}

} // namespace

std::string ScenarioSlotFile(int slot, SlotFileKind kind) {
    char name[SAVE_FILE_NAME_SIZE] = {};
    MakeSaveFileName(name, SAVE_KIND_SCENARIO, slot, 0);
    std::string path = name;
    const size_t dot = path.rfind('.');
    // Title and text share the scenario's name up to the last dot: "scenarios/qvscn007.dat" is cut
    // to "scenarios/qvscn007" and gets ".cmt" or ".txt".
    if (kind != SLOT_FILE_SCENARIO && dot != std::string::npos)
        path = path.substr(0, dot) + (kind == SLOT_FILE_TITLE ? ".cmt" : ".txt");
    return path;
}

bool ScenarioSlotFileExists(int slot, SlotFileKind kind) {
    return paths::GameFileExists(ScenarioSlotFile(slot, kind).c_str());
}

bool DeleteScenarioFiles(int slot) {
    gSlotFileFault.clear();
    if (!SlotInRange(slot)) return Fail("scenarios", "no such slot");
    std::error_code error;
    const std::string scenario = RealPath(ScenarioSlotFile(slot, SLOT_FILE_SCENARIO));
    if (scenario.empty() || !fs::is_regular_file(scenario, error) || !fs::remove(scenario, error))
        return Fail(scenario, error ? error.message() : "does not exist");
    for (const SlotFileKind k : {SLOT_FILE_TITLE, SLOT_FILE_TEXT}) {
        const std::string file = RealPath(ScenarioSlotFile(slot, k));
        if (!file.empty()) fs::remove(file, error);
    }
    return true;
}

bool MoveScenarioFiles(int source, int target) {
    return CopyOrMove(source, target, true);
}

bool CopyScenarioFiles(int source, int target) {
    return CopyOrMove(source, target, false);
}
