// The sequencer's command strings, parsed strictly: the verbs open, seek,
// play, status, stop and close in exactly the forms the music module sends.
// Pure text handling, callable on any byte string (a fuzz harness's entry).
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::midi {

// Results of a command string: 0 for success, else one of these.
inline constexpr std::uint32_t MCIERR_INVALID_DEVICE_ID = 257;
inline constexpr std::uint32_t MCIERR_UNRECOGNIZED_KEYWORD = 259;
inline constexpr std::uint32_t MCIERR_UNRECOGNIZED_COMMAND = 261;
inline constexpr std::uint32_t MCIERR_HARDWARE = 262;
inline constexpr std::uint32_t MCIERR_INVALID_DEVICE_NAME = 263;
inline constexpr std::uint32_t MCIERR_FILE_NOT_FOUND = 275;
inline constexpr std::uint32_t MCIERR_MISSING_PARAMETER = 273;
inline constexpr std::uint32_t MCIERR_PARAM_OVERFLOW = 268;
inline constexpr std::uint32_t MCIERR_DUPLICATE_ALIAS = 289;
inline constexpr std::uint32_t MCIERR_NO_CLOSING_QUOTE = 294;
inline constexpr std::uint32_t MCIERR_INVALID_FILE = 296;
inline constexpr std::uint32_t MCIERR_MISSING_COMMAND_STRING = 267;

// The completion notice's wParam.
inline constexpr std::uint32_t MCI_NOTIFY_SUCCESSFUL = 1;

enum class Verb { Open, Seek, Play, Status, Stop, Close };

inline constexpr std::size_t kAliasBytes = 32;     // 31 characters and the terminator
inline constexpr std::size_t kCommandBytes = 256;  // the longest command string taken

struct Command {
    Verb verb;
    char alias[kAliasBytes];
    char path[kCommandBytes];  // open only: the file between the quotes
    bool notify;               // play only: "notify" was given
};

// Parses one command string (NUL-terminated, at most kCommandBytes - 1
// bytes). Keywords are case-insensitive and separated by spaces; an alias is
// letters, digits and '_'; the open command's file stands between double
// quotes and may hold spaces. Returns 0 and fills `out`, or an MCIERR_ code
// for anything else, leaving `out` unspecified.
std::uint32_t ParseCommand(const char* text, Command* out);

}  // namespace platform::midi
