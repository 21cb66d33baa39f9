// Speed and memory of the game's start-up, in a fresh process as a player starts it: the korvan
// program started headless in a copy of the kit's game folder with a script that waits for the
// main menu's first button and quits. The time is the process's whole life, from the start to its
// end; "cpu_ms" is its processor time and "peak_MiB" its largest resident memory. Targets: under
// 25 ms and 25 MiB. The kernel counts in a forked child's peak the pages it shared with its
// parent until it started the program, so the program is started from a small process forked
// before the benchmarks run (while this one is still small), not from this one after the other
// benchmarks have grown it.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_state.h"

extern char** environ;

namespace {

// The environment of the benchmark without a display or a start folder, with the headless backend,
// the script and no leak report of a sanitizer build.
std::vector<std::string> ChildEnvironment(const std::string& script) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "SDL_VIDEODRIVER" ||
            name == "KORVAN_START_DIR" || name == "KORVAN_BACKEND" || name == "KORVAN_SCRIPT" ||
            name == "ASAN_OPTIONS")
            continue;
        env.push_back(entry);
    }
    env.push_back("KORVAN_BACKEND=headless");
    env.push_back("KORVAN_SCRIPT=" + script);
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    return env;
}

struct StartRec {
    bool ok;
    double wallMs;
    double cpuMs;
    double peakMiB;
};

// One start of the program in folder, to its end.
StartRec StartOnce(const std::string& program, const std::string& folder,
                   const std::vector<std::string>& env) {
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    if (pid < 0) return {false, 0, 0, 0};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {false, 0, 0, 0};
    const auto end = std::chrono::steady_clock::now();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0,
            std::chrono::duration<double, std::milli>(end - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// The small process that starts the program: forked while the benchmark process is still
// small, it takes requests (the folder, the program and the environment, each ended by a zero
// byte, the whole led by its length) and answers each with its StartRec, until its request pipe
// closes.
struct StarterRec {
    int request = -1, answer = -1;
};

StarterRec ForkStarter() {
    int toStarter[2], fromStarter[2];
    if (pipe(toStarter) != 0) return {};
    if (pipe(fromStarter) != 0) {
        close(toStarter[0]);
        close(toStarter[1]);
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(toStarter[1]);
        close(fromStarter[0]);
        uint32_t size = 0;
        while (ReadAll(toStarter[0], &size, sizeof size)) {
            std::string blob(size, '\0');
            if (!ReadAll(toStarter[0], blob.data(), size)) break;
            std::vector<std::string> parts;
            for (size_t at = 0; at < blob.size();) {
                const size_t zero = blob.find('\0', at);
                parts.push_back(blob.substr(at, zero - at));
                at = zero + 1;
            }
            StartRec run = {false, 0, 0, 0};
            if (parts.size() >= 2)
                run = StartOnce(parts[1], parts[0],
                                std::vector<std::string>(parts.begin() + 2, parts.end()));
            if (!WriteAll(fromStarter[1], &run, sizeof run)) break;
        }
        _exit(0);
    }
    close(toStarter[0]);
    close(fromStarter[1]);
    if (pid < 0) {
        close(toStarter[1]);
        close(fromStarter[0]);
        return {};
    }
    return {toStarter[1], fromStarter[0]};
}

// Forked at the start of the process, before any benchmark has run; it ends when this process
// does (its request pipe closes).
const StarterRec gStarter = ForkStarter();

// One start through the small process; a start from this one where there is none.
StartRec StartFromStarter(const std::string& program, const std::string& folder,
                          const std::vector<std::string>& env) {
    if (gStarter.request < 0) return StartOnce(program, folder, env);
    std::string blob = folder + '\0' + program + '\0';
    for (const std::string& e : env) blob += e + '\0';
    const uint32_t size = static_cast<uint32_t>(blob.size());
    StartRec run = {false, 0, 0, 0};
    if (!WriteAll(gStarter.request, &size, sizeof size) ||
        !WriteAll(gStarter.request, blob.data(), blob.size()) ||
        !ReadAll(gStarter.answer, &run, sizeof run))
        return {false, 0, 0, 0};
    return run;
}

void BM_StartUpToMainMenu(benchmark::State& state) {
    BenchFolder folder("startup", true);
    if (!folder.Ready()) return state.SkipWithError("no game folder");
    const std::string script = folder.root + "/startup-script.txt";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("wait-button 4\nquit\n", f);
        std::fclose(f);
    }
    const std::string program = std::string(KORVAN_BINARY_DIR) + "/apps/korvan";
    const std::vector<std::string> env = ChildEnvironment(script);
    // Once untimed: the first start writes the player's files that every later start finds.
    if (!StartFromStarter(program, folder.root, env).ok)
        return state.SkipWithError("korvan did not start and quit");
    double cpu = 0, peak = 0;
    for (auto _ : state) {
        const StartRec run = StartFromStarter(program, folder.root, env);
        if (!run.ok) return state.SkipWithError("korvan did not start and quit");
        state.SetIterationTime(run.wallMs / 1000.0);
        cpu += run.cpuMs;
        peak = std::max(peak, run.peakMiB);
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_StartUpToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
