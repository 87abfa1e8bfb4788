#include "data/filestamp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return s;
    s.exists = true;
    s.size = info.size();
    s.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    s.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
#endif
    return s;
}

} // namespace tarvel::data
