// ympack's sound packs: built from a directory's WAVE files by the library's
// own ymSound::Convert, listed by its pack reader, and unpacked by the same
// reader into a WAVE file of exactly the member's format record and samples.
// (A loaded sound object keeps only the rate, channels and bits of its
// record, and the tool runs silent, so the reader is the faithful way out.)
#include <cstdio>
#include <string>
#include <vector>

#include "lib/sound/pack_member.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/sound_pack_format.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/wave_reader.h"
#include "tools/ympack/pack_build.h"
#include "tools/ympack/pack_kinds.h"
#include "tools/ympack/tool_support.h"
#include "tools/ympack/wave_file.h"

namespace ympack {
namespace {

// Samples are copied from the pack to the WAVE file this many bytes at a
// time, so a long member never has to fit in memory.
constexpr std::size_t kCopyBytes = 64 * 1024;

std::string Damage(const ymSound::SoundPackMember& member, const char* why) {
    return "damaged at byte " + std::to_string(member.offset) + ": " + why;
}

// Hands every member's header and format to `visit`, in order, until the end
// of the pack; false with `problem` at the damage or when it cannot be read.
// The last member may have a record of any size, as the library can still
// find it; every other one must be PCM's, as the library's walk steps over
// nothing else.
template <typename Visit>
bool WalkMembers(const std::string& pack, std::string* problem, Visit visit) {
    ymSound::PackFile file;
    if (!file.Open(pack.c_str())) {
        *problem = "cannot be read";
        return false;
    }
    ymSound::SoundPackInput& input = file.input();
    ymSound::SoundPackMember member;
    const char* why = nullptr;
    for (;;) {
        switch (ymSound::NextSoundMember(input, &member, &why)) {
            case ymSound::SoundPackStep::End:
                return true;
            case ymSound::SoundPackStep::Damaged:
                *problem = Damage(member, why);
                return false;
            case ymSound::SoundPackStep::Member:
                break;
        }
        std::uint8_t record[ymSound::kPcmHeadSize];
        if (!platform::ReadSource(input, record, sizeof record)) {
            *problem = Damage(member, "the format record cannot be read");
            return false;
        }
        visit(member, ymSound::DecodeWaveFormat(record));
        if (member.dataOffset + member.size == input.size) return true;
        if (ymSound::SkipSoundMember(input, member, &why) != ymSound::SoundPackStep::Member) {
            *problem = Damage(member, why);
            return false;
        }
    }
}

bool Recognise(const std::string& pack, std::string* problem) {
    return WalkMembers(pack, problem,
                       [](const ymSound::SoundPackMember&, const platform::audio::WaveFormat&) {});
}

std::string Channels(unsigned channels) {
    if (channels == 1) return "mono";
    if (channels == 2) return "stereo";
    return std::to_string(channels) + " ch";
}

int List(const std::string& pack) {
    std::string problem;
    const bool whole = WalkMembers(
        pack, &problem,
        [](const ymSound::SoundPackMember& member, const platform::audio::WaveFormat& format) {
            // Seconds from whole sample frames; none for a record without any.
            const std::uint64_t frameRate = std::uint64_t{format.samplesPerSec} * format.blockAlign;
            char seconds[32] = "-";
            if (frameRate != 0) {
                std::snprintf(seconds, sizeof seconds, "%.2f",
                              static_cast<double>(member.size) / static_cast<double>(frameRate));
            }
            std::printf("%6u Hz  %2u-bit  %-6s  %10u bytes  %8s s  %s\n", format.samplesPerSec,
                        unsigned{format.bitsPerSample}, Channels(format.channels).c_str(),
                        member.size, seconds, member.name);
        });
    std::fflush(stdout);
    return whole ? kDone : Fail(pack + ": " + problem);
}

bool MemberNames(const std::string& pack, std::vector<std::string>* names, std::string* problem) {
    return WalkMembers(pack, problem,
                       [&](const ymSound::SoundPackMember& m, const platform::audio::WaveFormat&) {
                           names->push_back(m.name);
                       });
}

int ConvertDirectory(const char* pack) {
    return ymSound::Convert(pack, "", 1);
}

// The library leaves out a file it cannot take, and so does the tool, saying
// why; only a file it could read but not write into the pack stops the build.
bool SayLeftOut(const std::string& file, const std::string& path) {
    std::uint8_t* record = nullptr;
    std::uint8_t* samples = nullptr;
    std::uint32_t headSize = 0, size = 0;
    if (ymSound::ReadWave(path.c_str(), &record, &headSize, &samples, &size) != 0) {
        Fail(file + ": not a WAVE file the library can read; left out of the pack");
        return true;
    }
    const unsigned formatTag = ymSound::DecodeWaveFormat(record).formatTag;
    ymSound::FreeWave(&record, &samples);
    if (formatTag != platform::audio::WAVE_FORMAT_PCM || headSize != ymSound::kPcmHeadSize) {
        Fail(file + ": not PCM (format " + std::to_string(formatTag) +
             "), and sound packs hold PCM only; left out of the pack");
        return true;
    }
    Fail(file + ": the library could not add it to the pack");
    return false;
}

const PackBuilder kBuilder = {
    .pattern = "*.WAV",
    .ending = ".wav",
    .maxName = ymSound::kNameBytes - 1,
    .convert = ConvertDirectory,
    .members = MemberNames,
    .leftOut = SayLeftOut,
};

int Build(const std::string& pack, const std::string& directory) {
    return BuildPack(kBuilder, pack, directory);
}

// Writes the member the input stands at (its format record next) to `out`
// as a WAVE file; false after saying why.
bool WriteMember(const std::string& pack, ymSound::SoundPackInput& input,
                 const ymSound::SoundPackMember& member, std::FILE* out,
                 const std::string& outName) {
    std::vector<std::uint8_t> record(member.headSize);
    if (!platform::ReadSource(input, record.data(), record.size())) {
        Fail(pack + ": the format record of " + member.name + " cannot be read");
        return false;
    }
    const std::vector<std::uint8_t> start =
        WaveFileStart(record.data(), member.headSize, member.size);
    if (start.empty()) {
        Fail(pack + ": member " + member.name + " is too large for a WAVE file");
        return false;
    }
    bool written = std::fwrite(start.data(), 1, start.size(), out) == start.size();
    std::vector<std::uint8_t> samples(kCopyBytes);
    for (std::uint32_t left = member.size; written && left > 0;) {
        const std::size_t n = left < kCopyBytes ? left : kCopyBytes;
        if (!platform::ReadSource(input, samples.data(), n)) {
            Fail(pack + ": the samples of " + member.name + " cannot be read");
            return false;
        }
        written = std::fwrite(samples.data(), 1, n, out) == n;
        left -= static_cast<std::uint32_t>(n);
    }
    if (written && (member.size & 1u) != 0) written = std::fputc(0, out) != EOF;
    if (!written) Fail(outName + ": cannot be written");
    return written;
}

int Extract(const std::string& pack, const std::string& member, const std::string& out) {
    ymSound::PackFile file;
    if (!file.Open(pack.c_str())) return Fail(pack + ": cannot be read");
    const std::string name = UpperCaseName(member);
    ymSound::SoundPackMember found;
    const char* why = nullptr;
    switch (ymSound::FindSoundMember(file.input(), name.c_str(), &found, &why)) {
        case ymSound::SoundPackStep::End:
            return Fail(pack + ": has no member " + name);
        case ymSound::SoundPackStep::Damaged:
            return Fail(pack + ": " + Damage(found, why));
        case ymSound::SoundPackStep::Member:
            break;
    }
    OutputFile output(out);
    if (!output.Ready()) return kFailed;
    std::FILE* wave = std::fopen(output.TemporaryPath().c_str(), "wb");
    if (wave == nullptr) return Fail(out + ": cannot be written");
    bool written = WriteMember(pack, file.input(), found, wave, out);
    if (std::fclose(wave) != 0 && written) {
        written = false;
        Fail(out + ": cannot be written");
    }
    if (!written) return kFailed;
    return output.Commit() ? kDone : kFailed;
}

}  // namespace

const PackKind kSoundPacks = {
    .name = "sounds",
    .buildSummary = "build a sound pack from DIR's *.wav files (PCM; others are left out)",
    .memberFile = "a WAVE file of the member's format and samples",
    .recognise = Recognise,
    .build = Build,
    .list = List,
    .extract = Extract,
};

}  // namespace ympack
