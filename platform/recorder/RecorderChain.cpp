/*
 * Writes the chain for a recording, rewrites chains for libvlc and finds the path in them.
 * Translate and PathIn both work on parsed chains and descend into the destinations of each
 * duplicate, which are chains in their own right. The delicate part is the escaping: one level of
 * it belongs to each level of nesting.
 */
#include "RecorderChain.h"
#include "ChainSyntax.h"

using namespace chainsyntax;

namespace {

bool IsFileOutput(const Module& module) {
    return module.name == u"std" || module.name == u"standard";
}

// Both spellings count, so a path is found before and after Translate has renamed "url".
bool IsFileKey(const Option& option) {
    return option.hasEquals && (option.name == u"dst" || option.name == u"url");
}

bool IsNothingToShow(const QString& destination) {
    const auto chain = Parse(destination);
    return chain && chain->modules.size() == 1 && chain->modules.first().name == u"nodisplay" &&
           chain->modules.first().options.isEmpty();
}

void Translate(Chain& chain);

// A destination of a duplicate is a chain of its own, still escaped for its level: it is
// parsed and written back as it is, so the escapes inside survive untouched.
QString TranslateDestination(const QString& destination) {
    // Parsed without Resolve, since the text goes back to the same level and must keep its
    // escapes.
    auto chain = Parse(destination);
    if (!chain)
        return destination;
    Translate(*chain);
    return Write(*chain);
}

void Translate(Chain& chain) {
    for (qsizetype i = 0; i < chain.modules.size(); ++i) {
        Module& module = chain.modules[i];
        if (IsFileOutput(module)) {
            for (Option& option : module.options) {
                if (option.hasEquals && option.name == u"url")
                    option.name = QStringLiteral("dst");
            }
            continue;
        }
        if (module.name != u"duplicate")
            continue;
        QList<Option> kept;
        for (Option option : module.options) {
            if (option.hasEquals && option.name == u"dst") {
                if (IsNothingToShow(Resolve(option.value)))
                    continue;
                option.value = TranslateDestination(option.value);
            }
            kept.append(option);
        }
        module.options = kept;
        // Only a duplicate in last place can give way to its destination, whose own modules then
        // end the chain.
        const bool last = i == chain.modules.size() - 1;
        if (last && kept.size() == 1 && kept.first().hasEquals && kept.first().name == u"dst") {
            // The destination moves up a level, so one level of escapes has to go:
            // url='/a/it\\\'s.asf' becomes url='/a/it\'s.asf', and libvlc resolves the remaining
            // one.
            auto inner = Parse(Resolve(kept.first().value));
            if (inner) {
                // This invalidates the reference to module, hence the return. The inner modules
                // need no further pass, as TranslateDestination has already dealt with them.
                chain.modules.removeLast();
                chain.modules.append(inner->modules);
                return;
            }
        }
    }
}

QString PathIn(const Chain& chain) {
    for (const Module& module : chain.modules) {
        if (IsFileOutput(module)) {
            for (const Option& option : module.options) {
                if (IsFileKey(option))
                    return Resolve(option.value);
            }
        } else if (module.name == u"duplicate") {
            for (const Option& option : module.options) {
                if (!option.hasEquals || option.name != u"dst")
                    continue;
                // Each descent resolves one level of escapes, and the final one is resolved where
                // the option is read. The first output with a path wins, in the order of the text.
                if (const auto inner = Parse(Resolve(option.value))) {
                    const QString path = PathIn(*inner);
                    if (!path.isEmpty())
                        return path;
                }
            }
        }
    }
    return {};
}

} // namespace

QString RecordingChain(const QString& path) {
    // Two levels: the duplicate's value, then std's value inside it.
    return QStringLiteral("#duplicate{dst=std{access=file,mux=asf,url='%1'},dst=nodisplay}")
        .arg(Escape(Escape(path)));
}

bool CanRecordTo(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar(u'\0')) && path != u"-";
}

QString LibvlcChain(const QString& chain) {
    auto parsed = Parse(chain);
    if (!parsed)
        return chain;
    Translate(*parsed);
    return Write(*parsed);
}

QString RecordingPath(const QString& chain) {
    const auto parsed = Parse(chain);
    return parsed ? PathIn(*parsed) : QString();
}
