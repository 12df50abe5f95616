// libFuzzer target for the guide reader: any bytes, plain or gzip-packed.
// Besides not crashing, the reader must keep its promises: every programme
// handed on has a channel, a title and a start before its stop, and what it
// keeps stays within its bounds.
#include "XmltvReader.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

bool WithinTextBound(const QString& text) {
    // A cut text ends with one mark saying it goes on.
    return text.toUtf8().size() <= kMostGuideTextBytes + 3;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QBuffer guide;
    guide.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    guide.open(QIODevice::ReadOnly);
    qint64 handed = 0;
    const XmltvOutcome outcome = ReadXmltv(
        guide,
        [&handed](GuideProgramme&& programme) {
            ++handed;
            require(!programme.channel.isEmpty() && programme.channel.size() <= kMostGuideIdLength);
            require(!programme.title.isEmpty() && WithinTextBound(programme.title));
            require(WithinTextBound(programme.description) && WithinTextBound(programme.category));
            require(programme.start.isValid());
            require(!programme.stop.isValid() || programme.start < programme.stop);
        },
        1 << 20);
    require(handed == outcome.programmes);
    require(outcome.channels.size() <= kMostGuideChannels);
    for (const GuideChannel& channel : outcome.channels) {
        require(!channel.id.isEmpty() && channel.id.size() <= kMostGuideIdLength);
        for (const QString& name : channel.names)
            require(WithinTextBound(name));
    }
    return 0;
}
