// cp932_literals IN OUT: copies a C++ source, writing every non-ASCII
// character of its narrow string and character literals as the octal escapes
// of its code page 932 bytes. The library's literals are code page 932 (GCC's
// -fexec-charset=CP932); clang stores literals only as UTF-8, so the fuzz
// build compiles these copies and gets the very bytes GCC stores. Comments,
// identifiers and prefixed (u8, u, U, L) literals are copied unchanged. A
// `#line` at the top keeps diagnostics and stack traces on the original file.
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string gInputName;

[[noreturn]] void Fail(std::size_t line, const std::string& why) {
    std::fprintf(stderr, "%s:%zu: %s\n", gInputName.c_str(), line, why.c_str());
    std::exit(1);
}

bool IsIdentifierByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c >= 0x80;
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// The code page 932 bytes of a run of UTF-8 characters.
std::string ToCp932(const std::string& utf8, std::size_t line) {
    static iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) Fail(line, "iconv has no CP932 converter");
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    if (iconv(converter, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) {
        Fail(line, "a literal holds a character that code page 932 cannot store: " + utf8);
    }
    out.resize(out.size() - toLeft);
    return out;
}

void AppendOctal(std::string& out, unsigned char byte) {
    out += '\\';
    out += static_cast<char>('0' + ((byte >> 6) & 7));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

class Rewriter {
  public:
    explicit Rewriter(std::string text) : in_(std::move(text)) {}

    std::string Run() {
        while (at_ < in_.size()) {
            const unsigned char c = Peek();
            if (c == '/' && Peek(1) == '/') {
                LineComment();
            } else if (c == '/' && Peek(1) == '*') {
                BlockComment();
            } else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
                Number();
            } else if (IsIdentifierByte(c)) {
                IdentifierOrPrefix();
            } else if (c == '"' || c == '\'') {
                Literal(true);
            } else {
                Copy(1);
            }
        }
        return out_;
    }

  private:
    unsigned char Peek(std::size_t ahead = 0) const {
        return at_ + ahead < in_.size() ? static_cast<unsigned char>(in_[at_ + ahead]) : 0;
    }

    void Copy(std::size_t n) {
        for (std::size_t i = 0; i < n && at_ < in_.size(); ++i) {
            if (in_[at_] == '\n') ++line_;
            out_ += in_[at_++];
        }
    }

    void LineComment() {
        while (at_ < in_.size() && in_[at_] != '\n') {
            // A backslash at the end of the line carries the comment on.
            if (in_[at_] == '\\' && Peek(1) == '\n') Copy(1);
            Copy(1);
        }
    }

    void BlockComment() {
        Copy(2);
        while (at_ < in_.size() && !(Peek() == '*' && Peek(1) == '/')) Copy(1);
        Copy(2);
    }

    // A preprocessing number, digit separators (1'000) included.
    void Number() {
        while (at_ < in_.size()) {
            const unsigned char c = Peek();
            const unsigned char before = out_.empty() ? 0 : out_.back();
            if ((c == '+' || c == '-') &&
                (before == 'e' || before == 'E' || before == 'p' || before == 'P')) {
                Copy(1);
            } else if (c == '\'' && IsIdentifierByte(Peek(1))) {
                Copy(2);
            } else if (IsIdentifierByte(c) || c == '.') {
                Copy(1);
            } else {
                break;
            }
        }
    }

    void IdentifierOrPrefix() {
        const std::size_t start = at_;
        while (at_ < in_.size() && IsIdentifierByte(Peek())) Copy(1);
        const std::string word = in_.substr(start, at_ - start);
        const unsigned char next = Peek();
        if (next != '"' && next != '\'') return;
        if (word == "u8" || word == "u" || word == "U" || word == "L") {
            Literal(false);  // not stored in the narrow execution character set
        } else if (next == '"' &&
                   (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
            RawString(word == "R");
        }
        // Any other word is followed by an ordinary literal, read next.
    }

    // A quoted literal; a narrow one gets its non-ASCII characters rewritten.
    void Literal(bool narrow) {
        const char quote = in_[at_];
        const std::size_t line = line_;
        std::size_t end = at_ + 1;
        while (end < in_.size() && in_[end] != quote) {
            if (in_[end] == '\n') Fail(line, "a literal runs past the end of its line");
            end += in_[end] == '\\' ? 2 : 1;
        }
        if (end >= in_.size()) Fail(line, "a literal is not closed");
        const std::string body = in_.substr(at_ + 1, end - at_ - 1);
        out_ += quote;
        out_ += narrow ? Escaped(body, line) : body;
        out_ += quote;
        at_ = end + 1;
    }

    std::string Escaped(const std::string& body, std::size_t line) const {
        std::string result;
        std::size_t i = 0;
        while (i < body.size()) {
            const auto c = static_cast<unsigned char>(body[i]);
            if (c == '\\') {  // an escape of the source stays as written
                result += body.substr(i, 2);
                i += 2;
            } else if (c < 0x80) {
                result += body[i++];
            } else {
                std::size_t j = i;
                while (j < body.size() && static_cast<unsigned char>(body[j]) >= 0x80) ++j;
                for (const char byte : ToCp932(body.substr(i, j - i), line)) {
                    AppendOctal(result, static_cast<unsigned char>(byte));
                }
                i = j;
            }
        }
        return result;
    }

    // R"delimiter( ... )delimiter": escapes cannot be written inside, so a
    // narrow one must stay ASCII.
    void RawString(bool narrow) {
        const std::size_t line = line_;
        const std::size_t open = in_.find('(', at_);
        if (open == std::string::npos) Fail(line, "a raw string is not opened");
        const std::string closing = ")" + in_.substr(at_ + 1, open - at_ - 1) + "\"";
        const std::size_t close = in_.find(closing, open);
        if (close == std::string::npos) Fail(line, "a raw string is not closed");
        const std::size_t end = close + closing.size();
        if (narrow) {
            for (std::size_t i = at_; i < end; ++i) {
                if (static_cast<unsigned char>(in_[i]) >= 0x80) {
                    Fail(line,
                         "a narrow raw string holds a non-ASCII character; write it as an "
                         "ordinary literal");
                }
            }
        }
        Copy(end - at_);
    }

    std::string in_;
    std::string out_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cp932_literals IN OUT\n");
        return 2;
    }
    gInputName = argv[1];
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) Fail(0, "cannot be read");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string rewritten = "#line 1 \"" + gInputName + "\"\n" + Rewriter(text).Run();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), ignored);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << rewritten;
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
