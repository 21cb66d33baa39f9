// Speed of sound through SDL2_mixer on SDL's dummy audio driver (asked for explicitly, so no
// sound device is opened, and the mixer still mixes every buffer on its audio thread): starting a
// shot's sound effect and a music track from the kit's files, which the game thread waits on,
// and the mixing itself, as the processor time the audio thread spends on each second of sound
// while 1, 8 or all 20 effect channels and the music play ("mix_cpu_ms_per_s").

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <chrono>
#include <string>
#include <thread>

#include "bench/bench_state.h"
#include "platform/backend/audio_internal.h"

namespace {

constexpr int kMusicChannel = 20;

std::string KitSound(const char* name) {
    return std::string(KORVAN_BINARY_DIR) + "/game/game data/sounds/" + name;
}

// The mixer on the dummy driver; false when it cannot open or the kit's sounds are missing.
bool MixerOnDummyDriver(const std::string& probe) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!backend::detail::SdlPlaySound(0, probe.c_str(), 0)) return false;
    backend::detail::SdlStopSound(0);
    return true;
}

void StopAll() {
    for (int ch = 0; ch < backend::detail::AUDIO_CHANNEL_COUNT; ++ch)
        backend::detail::SdlStopSound(ch);
}

void BM_StartSoundEffect(benchmark::State& state) {
    const std::string effect = KitSound("hmg.wav");
    if (!MixerOnDummyDriver(effect)) return state.SkipWithError("no mixer or no kit sounds");
    int channel = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(backend::detail::SdlPlaySound(channel, effect.c_str(), -600));
        channel = (channel + 1) % kMusicChannel;
    }
    StopAll();
}
BENCHMARK(BM_StartSoundEffect)->Unit(benchmark::kMicrosecond);

void BM_StartMusicTrack(benchmark::State& state) {
    const std::string music = KitSound("track01.wav");
    if (!MixerOnDummyDriver(music)) return state.SkipWithError("no mixer or no kit sounds");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            backend::detail::SdlPlaySound(kMusicChannel, music.c_str(), -1000));
    StopAll();
}
BENCHMARK(BM_StartMusicTrack)->Unit(benchmark::kMillisecond);

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Each iteration lets the channels play for a fifth of a second of wall time, every effect
// started again first, and counts the processor time spent meanwhile outside this thread: the
// audio thread's mixing.
void BM_MixChannels(benchmark::State& state) {
    const int effects = int(state.range(0));
    const std::string effect = KitSound("hmg.wav"), music = KitSound("track01.wav");
    if (!MixerOnDummyDriver(effect)) return state.SkipWithError("no mixer or no kit sounds");
    backend::detail::SdlPlaySound(kMusicChannel, music.c_str(), -1000);
    double mixing = 0, played = 0;
    for (auto _ : state) {
        for (int ch = 0; ch < effects; ++ch)
            backend::detail::SdlPlaySound(ch, effect.c_str(), -600);
        const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double own = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto begun = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        mixing += (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) -
                  (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - own);
        played += wall;
        state.SetIterationTime(wall);
    }
    state.counters["mix_cpu_ms_per_s"] = played > 0 ? 1000 * mixing / played : 0;
    StopAll();
}
BENCHMARK(BM_MixChannels)
    ->ArgName("effects")
    ->Arg(1)
    ->Arg(8)
    ->Arg(20)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
