// libFuzzer target for the stream output chain syntax that the recorder takes apart and
// puts back together. Whatever it accepts, writing it gives the text back: the same
// characters in the same order, less the blanks and empty options the syntax does not keep,
// and a text that parses into the same chain again.
#include "ChainSyntax.h"

#include <cstddef>
#include <cstdint>

using namespace chainsyntax;

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// True when written is text with nothing but blanks (spaces, tabs) and commas taken out. Keeping a
// character whenever it matches is never worse than dropping it, so one pass decides.
bool OnlyDropsBlanksAndCommas(const QString& text, const QString& written) {
    qsizetype at = 0;
    for (const QChar c : text) {
        if (at < written.size() && written.at(at) == c)
            ++at;
        else if (c != u' ' && c != u'\t' && c != u',')
            return false;
    }
    return at == written.size();
}

void checkEscapes(const QString& text) {
    require(Unescape(Escape(text)) == text);
    require(Resolve(u'\'' + Escape(text) + u'\'') == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkEscapes(text);
    const std::optional<Chain> chain = Parse(text);
    if (!chain)
        return 0;
    require(!chain->modules.isEmpty());
    const QString written = Write(*chain);
    require(OnlyDropsBlanksAndCommas(text, written));
    const std::optional<Chain> again = Parse(written);
    require(again && *again == *chain);
    require(Write(*again) == written);
    return 0;
}
