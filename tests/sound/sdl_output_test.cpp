// The SDL audio edge, run for real: SDL's file-writing audio driver stands in
// for a sound card, and the file must hold what the mixer made; and where no
// card answers, the player hears of it once, from us.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/sound_service.h"
#include "platform/host/host.h"
#include "support/headless_app.h"

namespace {

namespace audio = platform::audio;

TEST(SdlOutput, MixedSamplesReachTheDevice) {
    // This process picks its backend on first use: make it the SDL one.
    setenv("YM_HOST", "sdl", 1);
    const std::string file = test::TempDir() + "/sdl_audio.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_STREQ(platform::host::Running().name, "sdl");

    audio::SoundDevice* device = nullptr;
    if (audio::CreateDevice(&device) != audio::DS_OK)
        GTEST_SKIP() << "SDL has no disk audio driver";
    const int frames = 4410;  // 100 ms at 44.1 kHz
    std::vector<std::int16_t> samples(frames);
    for (int i = 0; i < frames; ++i) samples[i] = static_cast<std::int16_t>(1000 + (i % 100) * 50);
    audio::SoundBuffer* buffer = nullptr;
    ASSERT_EQ(
        audio::CreateSoundBuffer(device, 0, frames * 2, {1, 1, 44100, 88200, 2, 16, 0}, &buffer),
        audio::DS_OK);
    void* region = nullptr;
    std::uint32_t bytes = 0;
    ASSERT_EQ(audio::Lock(buffer, 0, frames * 2, &region, &bytes, nullptr, nullptr), audio::DS_OK);
    std::memcpy(region, samples.data(), bytes);
    audio::Unlock(buffer, region, bytes, nullptr, 0);
    audio::SetPan(buffer, -10000);  // left only
    ASSERT_EQ(audio::Play(buffer, 0), audio::DS_OK);
    // The device pulls on its own thread at the real clock's pace.
    std::uint32_t status = audio::DSBSTATUS_PLAYING;
    for (int waited = 0; waited < 3000 && (status & audio::DSBSTATUS_PLAYING) != 0; waited += 10) {
        usleep(10000);
        audio::GetStatus(buffer, &status);
    }
    EXPECT_EQ(status & audio::DSBSTATUS_PLAYING, 0u);
    usleep(100000);  // let the driver write it out
    audio::ReleaseDevice(device);

    std::ifstream in(file, std::ios::binary);
    const std::vector<char> raw(std::istreambuf_iterator<char>(in), {});
    std::vector<std::int16_t> out(raw.size() / 2);
    std::memcpy(out.data(), raw.data(), out.size() * 2);
    // Stereo frames: find the first sound and compare from there.
    std::size_t start = 0;
    while (start < out.size() && out[start] == 0) ++start;
    start -= start % 2;
    ASSERT_GE(out.size(), start + frames * 2u) << "the device took too little";
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(out[start + 2 * i], samples[i]) << "frame " << i;
        ASSERT_EQ(out[start + 2 * i + 1], 0) << "frame " << i;
    }
}

// ALSA has eight lines of its own to say when its default output is a card
// that is not there, as on a server or in a container. What the player gets
// instead is one line of ours, said once however often the sound module
// tries again, and the program goes on without sound.
TEST(SdlOutput, WithoutASoundCardTheOnlyLineIsOursAndItIsSaidOnce) {
    setenv("YM_HOST", "sdl", 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const std::string config = test::TempDir() + "/asound.conf";
    std::ofstream(config) << "pcm.!default { type hw card 31 }\n";
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    ASSERT_STREQ(platform::host::Running().name, "sdl");

    testing::internal::CaptureStderr();
    audio::SoundDevice* device = nullptr;
    const audio::HRESULT first = audio::CreateDevice(&device);
    const audio::HRESULT second = audio::CreateDevice(&device);
    const std::string said = testing::internal::GetCapturedStderr();
    if (said.find("'alsa' not available") != std::string::npos) {
        GTEST_SKIP() << "SDL has no ALSA driver here";
    }
    EXPECT_EQ(first, audio::DSERR_NODRIVER);
    EXPECT_EQ(second, audio::DSERR_NODRIVER);
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    ASSERT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("quorvel: no sound output could be opened (drivers tried: alsa; ", 0), 0u)
        << said;
    EXPECT_NE(said.find("the game runs without sound"), std::string::npos) << said;
    EXPECT_NE(said.find("SDL_AUDIODRIVER"), std::string::npos) << said;
}

}  // namespace
