// The sequencer's device state and its verbs; the synthesiser does the sound.
#include "platform/midi/sequencer.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/audio/sound_service.h"
#include "platform/midi/mci_command.h"
#include "platform/midi/smf.h"
#include "platform/midi/synth.h"
#include "platform/text_encoding.h"

namespace platform::midi {
namespace {

// The single sequencer device. `open` holds from a successful open until close, and `alias` is the
// name every later command must give.
struct Device {
    bool open = false;
    char alias[kAliasBytes] = {};
    LPARAM id = 0;  // a new number for every open, carried by its notices
};

Device gDevice;
// Counts opens over the whole run, so each open gets an id one higher than the previous one, and
// ids from earlier opens are not handed out again.
LPARAM gLastId = 0;
bool gToldWhyOff = false;
std::deque<std::string> gLog;

// ASCII case-insensitive comparison, so "Song" and "song" name the same device.
bool SameAlias(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char y = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

void Record(const char* command) {
    // Drops the oldest entry before adding, which keeps at most kCommandLogSize. A null command is
    // logged as an empty string.
    if (gLog.size() == kCommandLogSize) gLog.pop_front();
    gLog.emplace_back(command != nullptr ? command : "");
}

// Why music is off, said once for the run.
const char* MusicOff() {
    // The synthesiser is only prepared when the sound device is open. Either way the result is a
    // reason, or nullptr when music can sound.
    const char* why = audio::DeviceOpen() ? PrepareSynth() : "there is no sound output";
    // The flag limits the stderr line to the first failure of the run, while every call still
    // returns the reason, so each open keeps failing.
    if (why != nullptr && !gToldWhyOff) {
        gToldWhyOff = true;
        std::fprintf(stderr, "music is off: %s\n", why);
    }
    return why;
}

// The whole file, up to kMaxMidiFileBytes; false when it can't be read.
bool ReadFile(const char* path, std::vector<std::uint8_t>* bytes, bool* tooLarge) {
    *tooLarge = false;
    // The custom deleter closes the file on every return path.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), std::fclose);
    if (!file) return false;
    std::uint8_t chunk[16384];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        // Checked before appending, so `bytes` never exceeds kMaxMidiFileBytes. A file that is too
        // large returns true with `tooLarge` set, so Open reports its size rather than a read
        // failure.
        if (bytes->size() + n > kMaxMidiFileBytes) {
            *tooLarge = true;
            return true;
        }
        bytes->insert(bytes->end(), chunk, chunk + n);
    }
    // A read error that ended the loop counts as an unreadable file.
    return !std::ferror(file.get());
}

std::uint32_t Refuse(const char* path, const char* why, std::uint32_t code) {
    // The path is converted from CP932 before it is printed.
    std::fprintf(stderr, "music: \"%s\" can't be played: %s\n", Cp932ToUtf8(path).c_str(), why);
    return code;
}

std::uint32_t Open(const Command& c) {
    // While a device is open, another open fails: MCIERR_DUPLICATE_ALIAS if it names the same
    // alias, MCIERR_HARDWARE otherwise.
    if (gDevice.open)
        return SameAlias(gDevice.alias, c.alias) ? MCIERR_DUPLICATE_ALIAS : MCIERR_HARDWARE;
    if (MusicOff() != nullptr) return MCIERR_HARDWARE;
    std::vector<std::uint8_t> bytes;
    bool tooLarge = false;
    if (!ReadFile(c.path, &bytes, &tooLarge))
        return Refuse(c.path, "it can't be read", MCIERR_FILE_NOT_FOUND);
    Song song;
    const char* why =
        tooLarge ? "it is larger than 4 MiB" : ReadStandardMidi(bytes.data(), bytes.size(), &song);
    if (why != nullptr) return Refuse(c.path, why, MCIERR_INVALID_FILE);
    // Device state is set only after the piece is loaded, so a failed open leaves the device
    // closed.
    LoadPiece(song);
    gDevice.open = true;
    // Copies the whole buffer. ParseCommand zero-filled the rest, so the alias stays terminated.
    std::memcpy(gDevice.alias, c.alias, sizeof gDevice.alias);
    gDevice.id = ++gLastId;
    return 0;
}

std::uint32_t Status(char* reply, std::uint32_t replyBytes) {
    const char* mode = PieceIsPlaying() ? "playing" : "stopped";
    // Without a reply buffer the status command still succeeds and writes nothing.
    if (reply == nullptr || replyBytes == 0) return 0;
    // Both replies are 7 characters, so `replyBytes` must be at least 8; 7 gives
    // MCIERR_PARAM_OVERFLOW.
    if (std::strlen(mode) >= replyBytes) return MCIERR_PARAM_OVERFLOW;
    std::memcpy(reply, mode, std::strlen(mode) + 1);
    return 0;
}

}  // namespace

std::uint32_t SendString(const char* command, char* reply, std::uint32_t replyBytes, HWND notify) {
    // Logged before parsing, so malformed commands also appear in ReceivedCommands.
    Record(command);
    Command c;
    if (const std::uint32_t wrong = ParseCommand(command, &c)) return wrong;
    if (c.verb == Verb::Open) return Open(c);
    // Every verb except open needs the open device's alias. With no device open, each one returns
    // MCIERR_INVALID_DEVICE_NAME.
    if (!gDevice.open || !SameAlias(gDevice.alias, c.alias)) return MCIERR_INVALID_DEVICE_NAME;
    switch (c.verb) {
        case Verb::Seek:
            RewindPiece();
            return 0;
        case Verb::Play:
            // The window is passed only when "notify" was given, together with this open's id.
            PlayPiece(c.notify ? notify : nullptr, gDevice.id);
            return 0;
        case Verb::Status:
            return Status(reply, replyBytes);
        case Verb::Stop:
            StopPiece();
            return 0;
        case Verb::Close:
            UnloadPiece();
            // Resetting the device frees the alias for the next open. gLastId is kept, so that
            // open gets a fresh id.
            gDevice = Device{};
            return 0;
        // Open was handled before the switch; this case only completes it.
        case Verb::Open:
            break;
    }
    return 0;
}

std::vector<std::string> ReceivedCommands() {
    return std::vector<std::string>(gLog.begin(), gLog.end());
}

void ClearReceivedCommands() {
    gLog.clear();
}

}  // namespace platform::midi
