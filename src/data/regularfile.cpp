#include "data/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvel::data {

FileRead readRegularFile(const QString &path, qint64 limit, QByteArray &out)
{
    out.clear();
    QFile file;
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK the open of a pipe waits for a writer; the type is checked on
    // the open descriptor, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileRead::Unreadable;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileRead::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileRead::Unreadable;
    }
    const qint64 expected = st.st_size;
#else
    if (!QFileInfo(path).isFile())
        return FileRead::NotRegular;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileRead::Unreadable;
    const qint64 expected = file.size();
#endif
    // One byte beyond the limit tells a file at the limit from a larger one.
    out.resize(qMin(expected, limit) + 1);
    qint64 got = 0;
    for (;;) {
        if (got == out.size()) {
            if (got > limit)
                break;
            out.resize(qMin(got * 2 + 4096, limit + 1)); // the file grew since it was opened
        }
        const qint64 n = file.read(out.data() + got, out.size() - got);
        if (n < 0) {
            out.clear();
            return FileRead::Unreadable;
        }
        if (n == 0)
            break;
        got += n;
    }
    out.truncate(qMin(got, limit));
    return got > limit ? FileRead::TooLarge : FileRead::Whole;
}

QString readProblem(const QString &path)
{
    if (path.isEmpty())
        return {};
#ifdef Q_OS_UNIX
    const QString absolute = QFileInfo(path).absoluteFilePath();
    struct stat st;
    if (::stat(QFile::encodeName(absolute).constData(), &st) != 0) {
        if (errno != EACCES)
            return {};
        // The first folder on the way whose entries cannot be looked at: the one before
        // the first name that cannot be looked up.
        QString reached = QStringLiteral("/");
        for (const QString &part : absolute.split(u'/', Qt::SkipEmptyParts)) {
            const QString next = reached.endsWith(u'/') ? reached + part : reached + u'/' + part;
            if (::stat(QFile::encodeName(next).constData(), &st) != 0) {
                if (errno == EACCES)
                    return QStringLiteral("нет доступа к папке %1").arg(QDir::toNativeSeparators(reached));
                break;
            }
            reached = next;
        }
        return QStringLiteral("нет доступа к одной из папок на пути к нему");
    }
    const int fd = ::open(QFile::encodeName(absolute).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    const int error = errno;
    if (error == EACCES || error == EPERM)
        return QStringLiteral("нет прав на чтение файла");
    return QStringLiteral("система ответила ошибкой %1").arg(error);
#else
    QFile file(path);
    if (!QFileInfo::exists(path) || file.open(QIODevice::ReadOnly))
        return {};
    return file.error() == QFileDevice::PermissionsError ? QStringLiteral("нет прав на чтение файла")
                                                         : file.errorString();
#endif
}

} // namespace tarvel::data
