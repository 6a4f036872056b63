// The command-string parser: a token reader over the string and one strict
// grammar line per verb.
#include "platform/midi/mci_command.h"

#include <cstring>

namespace platform::midi {
namespace {

// Only space and tab separate tokens, so a newline or other whitespace counts as part of a token
// and makes a keyword or alias fail.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Only ASCII letters are lowered. Keyword compares the lowered text with its argument as given, so
// the words passed to it must be lowercase.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAliasChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Walks the string one space-separated token at a time.
struct Tokens {
    // Cursor into the caller's string. A successful take moves it past the token; a failed take
    // leaves it just after the spaces it skipped.
    const char* at;

    void SkipSpaces() {
        while (IsSpace(*at)) ++at;
    }
    bool AtEnd() {
        SkipSpaces();
        return *at == '\0';
    }
    // Takes the next token when it is `word` (case-insensitive).
    bool Keyword(const char* word) {
        SkipSpaces();
        const std::size_t n = std::strlen(word);
        // The string's terminator never equals a letter of `word`, so a short string fails here
        // without reading past its end.
        for (std::size_t i = 0; i < n; ++i) {
            if (Lower(at[i]) != word[i]) return false;
        }
        // The token must end right after the word, so "openx" does not match "open".
        if (at[n] != '\0' && !IsSpace(at[n])) return false;
        at += n;
        return true;
    }
    // Takes an alias token into `alias`.
    std::uint32_t Alias(char* alias) {
        SkipSpaces();
        std::size_t n = 0;
        while (IsAliasChar(at[n])) {
            // Stops one short of kAliasBytes to leave room for the terminator: 31 characters fit,
            // and a 32nd gives MCIERR_INVALID_DEVICE_NAME.
            if (n + 1 == kAliasBytes) return MCIERR_INVALID_DEVICE_NAME;
            alias[n] = at[n];
            ++n;
        }
        if (n == 0) return MCIERR_MISSING_PARAMETER;
        // An alias followed by any other character, such as "song-1", is refused rather than split
        // into two tokens.
        if (at[n] != '\0' && !IsSpace(at[n])) return MCIERR_INVALID_DEVICE_NAME;
        alias[n] = '\0';
        at += n;
        return 0;
    }
    // Takes a double-quoted file name into `path`.
    std::uint32_t Quoted(char* path) {
        SkipSpaces();
        if (*at != '"') return MCIERR_MISSING_PARAMETER;
        // The name runs to the next double quote, so it may hold spaces but no quote. It is
        // shorter than the whole command, which ParseCommand keeps below kCommandBytes, so it fits
        // `path`.
        const char* close = std::strchr(at + 1, '"');
        if (close == nullptr) return MCIERR_NO_CLOSING_QUOTE;
        const std::size_t n = static_cast<std::size_t>(close - (at + 1));
        if (n == 0) return MCIERR_MISSING_PARAMETER;
        std::memcpy(path, at + 1, n);
        path[n] = '\0';
        at = close + 1;
        // Text stuck to the closing quote, as in "\"a.mid\"type", is refused.
        if (*at != '\0' && !IsSpace(*at)) return MCIERR_UNRECOGNIZED_KEYWORD;
        return 0;
    }
};

// "open "FILE" type sequencer alias NAME"
std::uint32_t ParseOpen(Tokens& t, Command* out) {
    if (const std::uint32_t r = t.Quoted(out->path)) return r;
    if (!t.Keyword("type")) return MCIERR_UNRECOGNIZED_KEYWORD;
    if (!t.Keyword("sequencer")) return MCIERR_INVALID_DEVICE_NAME;
    if (!t.Keyword("alias")) return MCIERR_UNRECOGNIZED_KEYWORD;
    return t.Alias(out->alias);
}

}  // namespace

std::uint32_t ParseCommand(const char* text, Command* out) {
    if (text == nullptr || out == nullptr) return MCIERR_MISSING_COMMAND_STRING;
    // This bound is what lets Quoted copy into `path` without a length check of its own.
    if (std::strlen(text) >= kCommandBytes) return MCIERR_PARAM_OVERFLOW;
    *out = Command{};
    Tokens t{text};
    // An empty string or one of only spaces counts as no command.
    if (t.AtEnd()) return MCIERR_MISSING_COMMAND_STRING;
    std::uint32_t result = 0;
    if (t.Keyword("open")) {
        out->verb = Verb::Open;
        result = ParseOpen(t, out);
    } else if (t.Keyword("seek")) {
        out->verb = Verb::Seek;
        result = t.Alias(out->alias);
        if (result == 0 && !(t.Keyword("to") && t.Keyword("start")))
            result = MCIERR_UNRECOGNIZED_KEYWORD;
    } else if (t.Keyword("play")) {
        out->verb = Verb::Play;
        result = t.Alias(out->alias);
        // The trailing "notify" is optional. Any other word after the alias is caught by the final
        // end check.
        if (result == 0) out->notify = t.Keyword("notify");
    } else if (t.Keyword("status")) {
        out->verb = Verb::Status;
        result = t.Alias(out->alias);
        if (result == 0 && !t.Keyword("mode")) result = MCIERR_UNRECOGNIZED_KEYWORD;
    } else if (t.Keyword("stop")) {
        out->verb = Verb::Stop;
        result = t.Alias(out->alias);
    } else if (t.Keyword("close")) {
        out->verb = Verb::Close;
        result = t.Alias(out->alias);
    } else {
        return MCIERR_UNRECOGNIZED_COMMAND;
    }
    if (result != 0) return result;
    // Every form must use up the whole string, so "stop song now" gives
    // MCIERR_UNRECOGNIZED_KEYWORD.
    return t.AtEnd() ? 0 : MCIERR_UNRECOGNIZED_KEYWORD;
}

}  // namespace platform::midi
