// The sequencer's command strings: the forms the music module sends parse,
// with their alias, file and notify flag; anything else is refused with an
// error code.
#include <gtest/gtest.h>

#include <string>

#include "platform/midi/mci_command.h"

namespace {

namespace midi = platform::midi;

// Each case is a command string as the music module sends it, with the verb, alias, path and
// notify flag that ParseCommand must fill in; a return of 0 means the string was accepted.
TEST(MidiCommand, TheModulesStringsParse) {
    struct Case {
        const char* text;
        midi::Verb verb;
        const char* alias;
        const char* path;
        bool notify;
    };
    const Case cases[] = {
        {"open \"/games/q/bgm.mid\" type sequencer alias midi", midi::Verb::Open, "midi",
         "/games/q/bgm.mid", false},
        {"open \"/my games/q/the bgm.mid\" type sequencer alias midi", midi::Verb::Open, "midi",
         "/my games/q/the bgm.mid", false},
        {"seek midi to start", midi::Verb::Seek, "midi", "", false},
        {"play midi notify", midi::Verb::Play, "midi", "", true},
        {"play midi", midi::Verb::Play, "midi", "", false},
        {"status midi mode", midi::Verb::Status, "midi", "", false},
        {"stop midi", midi::Verb::Stop, "midi", "", false},
        {"close midi", midi::Verb::Close, "midi", "", false},
        // Keywords in any case, spaces between them as many as wanted.
        {"  PLAY   Music_2  Notify ", midi::Verb::Play, "Music_2", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        midi::Command command;
        // ASSERT ends a case on refusal, so the fields of a failed parse are never compared.
        ASSERT_EQ(midi::ParseCommand(c.text, &command), 0u);
        EXPECT_EQ(command.verb, c.verb);
        EXPECT_STREQ(command.alias, c.alias);
        // path is empty for every verb but open, and for open it is the text between the quotes,
        // inner spaces included.
        EXPECT_STREQ(command.path, c.path);
        EXPECT_EQ(command.notify, c.notify);
    }
}

// Each malformed string is paired with the one MCI error code ParseCommand must return; for
// example, "play" lacks its alias, while "play midi loudly" has one and fails on the unknown
// keyword.
TEST(MidiCommand, AnythingElseIsRefused) {
    struct Case {
        const char* text;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"", midi::MCIERR_MISSING_COMMAND_STRING},
        {"   ", midi::MCIERR_MISSING_COMMAND_STRING},
        {"pause midi", midi::MCIERR_UNRECOGNIZED_COMMAND},
        {"playmidi", midi::MCIERR_UNRECOGNIZED_COMMAND},
        {"play", midi::MCIERR_MISSING_PARAMETER},
        {"play midi loudly", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"play midi notify notify", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"play mi-di", midi::MCIERR_INVALID_DEVICE_NAME},
        {"seek midi to end", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"seek midi", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"status midi", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"status midi mode length", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"close midi now", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"open bgm.mid type sequencer alias midi", midi::MCIERR_MISSING_PARAMETER},
        {"open \"bgm.mid type sequencer alias midi", midi::MCIERR_NO_CLOSING_QUOTE},
        {"open \"\" type sequencer alias midi", midi::MCIERR_MISSING_PARAMETER},
        {"open \"bgm.mid\"x type sequencer alias midi", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"open \"bgm.mid\" type waveaudio alias midi", midi::MCIERR_INVALID_DEVICE_NAME},
        {"open \"bgm.mid\" type sequencer", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"open \"bgm.mid\" type sequencer alias", midi::MCIERR_MISSING_PARAMETER},
        {"open \"bgm.mid\" type sequencer alias midi shareable", midi::MCIERR_UNRECOGNIZED_KEYWORD},
        {"stop aliasnamethatislongerthanthirtyone", midi::MCIERR_INVALID_DEVICE_NAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        midi::Command command;
        EXPECT_EQ(midi::ParseCommand(c.text, &command), c.error);
    }
    midi::Command command;
    // A null string is refused with the same code as an empty one.
    EXPECT_EQ(midi::ParseCommand(nullptr, &command), midi::MCIERR_MISSING_COMMAND_STRING);
}

// A string longer than the command buffer is refused whole, never read in part.
TEST(MidiCommand, AStringLongerThanTheBufferIsRefused) {
    // fits is 6 + 200 + 27 = 233 characters and is accepted, and tooLong is 6 + 240 + 27 = 273 and
    // is refused, so the buffer limit lies between them.
    const std::string path(240, 'a');
    const std::string fits = "open \"" + path.substr(0, 200) + "\" type sequencer alias midi";
    const std::string tooLong = "open \"" + path + "\" type sequencer alias midi";
    midi::Command command;
    EXPECT_EQ(midi::ParseCommand(fits.c_str(), &command), 0u);
    EXPECT_EQ(midi::ParseCommand(tooLong.c_str(), &command), midi::MCIERR_PARAM_OVERFLOW);
}

}  // namespace
