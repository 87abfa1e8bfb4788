#include "data/filestamp.h"

#include "platform/system.h"

#include <QDateTime>

namespace tarvel::data {

namespace {

// A file system that keeps fractions of a second takes its times from a clock that
// advances every few milliseconds; one that keeps whole seconds may round to two (FAT).
// A stamp modified longer than that before or after now is settled.
constexpr qint64 kFineClockSettleNs = 50'000'000;
constexpr qint64 kCoarseClockSettleNs = 3'000'000'000;

} // namespace

bool FileStamp::settled() const
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    const bool fineClock = modifiedNs % 1'000'000'000 != 0;
    return exists && qAbs(now - modifiedNs) > (fineClock ? kFineClockSettleNs : kCoarseClockSettleNs);
}

FileStamp fileStamp(const QString &path)
{
    FileStamp s;
    if (path.isEmpty())
        return s;
    const std::optional<platform::FileFacts> facts = platform::fileFacts(path);
    if (!facts)
        return s;
    s.exists = true;
    s.device = facts->device;
    s.inode = facts->inode;
    s.size = facts->size;
    s.modifiedNs = facts->modifiedNs;
    s.changedNs = facts->changedNs;
    return s;
}

} // namespace tarvel::data
