#include "data/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace tarvel::data {

namespace {

// Room left under the system's path limit for the longest fixed name and a subfolder.
constexpr qsizetype kRoomForNames = 512;
constexpr qsizetype kShownHead = 60;
constexpr qsizetype kShownTail = 140;

QString notFoundText()
{
    return QStringLiteral("Не удалось определить папку, в которой находится программа. "
                          "Файлы данных, рисунки и справка не будут показаны.");
}

QString unusableText(const QString &shown)
{
    return QStringLiteral("Не удается открыть папку программы %1. Файлы данных, рисунки и справка не будут показаны.")
        .arg(shown);
}

#ifdef Q_OS_UNIX
#ifdef O_PATH
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC; // needs no read permission
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// Opens the folder one name at a time from the root, so that neither the length of the
// whole path nor its encoding matters.
int openFolder(const QByteArray &dir)
{
    int fd = ::open("/", kFolderFlags);
    for (const QByteArray &part : dir.split('/')) {
        if (fd < 0)
            break;
        if (part.isEmpty() || part == ".")
            continue;
        const int next = ::openat(fd, part.constData(), kFolderFlags);
        ::close(fd);
        fd = next;
    }
    return fd;
}
#endif

#ifdef Q_OS_LINUX
QByteArray readLink(const char *link)
{
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(link, buffer.data(), size_t(buffer.size()));
        if (n < 0)
            return {};
        if (n < buffer.size())
            return buffer.left(n);
        buffer.resize(buffer.size() * 2);
    }
}

// The path of the mapping of the given file in /proc/self/maps: the kernel writes it
// there at any length, while /proc/self/exe refuses paths longer than PATH_MAX.
QByteArray mappedPath(const struct stat &file)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // address perms offset major:minor inode path
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long long inode = 0;
        int pathAt = 0;
        if (std::sscanf(line.c_str(), "%*s %*s %*s %x:%x %llu %n", &major, &minor, &inode, &pathAt) < 3 || !pathAt)
            continue;
        if (inode != file.st_ino || major != ::major(file.st_dev) || minor != ::minor(file.st_dev))
            continue;
        QByteArray path(line.c_str() + pathAt);
        path.replace("\\012", "\n"); // the one character the kernel escapes there
        if (path.endsWith(" (deleted)"))
            path.chop(10);
        return path;
    }
    return {};
}
#endif

} // namespace

QString readablePath(const QByteArray &bytes)
{
    QString out;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        bool valid = length > 0 && i + length <= bytes.size();
        for (int k = 1; valid && k < length; ++k)
            valid = (uchar(bytes[i + k]) & 0xC0) == 0x80;
        const QString piece = valid ? QString::fromUtf8(bytes.constData() + i, length) : QString();
        if (valid && !piece.contains(QChar::ReplacementCharacter)) {
            out += piece;
            i += length;
        } else {
            out += QStringLiteral("\\x") + QString::number(lead, 16).toUpper().rightJustified(2, u'0');
            ++i;
        }
    }
    if (out.size() > kShownHead + kShownTail + 1)
        out = out.left(kShownHead) + QChar(0x2026) + out.right(kShownTail);
    return out;
}

ProgramFolder folderOfExecutable(const QByteArray &exePath, std::optional<FileIdentity> executable)
{
    ProgramFolder f;
    const qsizetype slash = exePath.lastIndexOf('/');
    if (!exePath.startsWith('/') || slash < 0) {
        f.problem = notFoundText();
        return f;
    }
    const QByteArray dir = slash == 0 ? QByteArray("/") : exePath.left(slash);
    f.shown = readablePath(dir);
    const QString decoded = QFile::decodeName(dir);
    const bool nameable = QFile::encodeName(decoded) == dir && dir.size() + kRoomForNames < PATH_MAX;
#ifdef Q_OS_UNIX
    const int fd = openFolder(dir);
    if (fd < 0) {
        f.problem = unusableText(f.shown);
        return f;
    }
    if (executable) {
        struct stat st;
        const QByteArray name = exePath.mid(slash + 1);
        if (::fstatat(fd, name.constData(), &st, 0) != 0 || quint64(st.st_dev) != executable->device
            || quint64(st.st_ino) != executable->inode) {
            ::close(fd);
            f.problem = notFoundText();
            return f;
        }
    }
    if (nameable) {
        ::close(fd);
        f.path = decoded;
        return f;
    }
#ifdef Q_OS_LINUX
    // Kept open for the life of the process; the pid rather than "self" so that a
    // viewer started for the help file reaches the same folder.
    const QString throughDescriptor = QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(fd);
    if (QFileInfo(throughDescriptor).isDir()) {
        f.path = throughDescriptor;
        return f;
    }
#endif
    ::close(fd);
    f.problem = unusableText(f.shown);
#else
    if (nameable && QFileInfo(decoded).isDir())
        f.path = decoded;
    else
        f.problem = unusableText(f.shown);
#endif
    return f;
}

ProgramFolder runningProgramFolder()
{
#ifdef Q_OS_WIN
    // Stop-gap until the operating-system layer has its Windows side: Qt reads the
    // executable's path from the system in UTF-16, so neither a Cyrillic folder nor a
    // long path is lost on the way.
    {
        ProgramFolder f;
        const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        f.shown = QDir::toNativeSeparators(dir);
        if (dir.isEmpty())
            f.problem = notFoundText();
        else if (!QFileInfo(dir).isDir())
            f.problem = unusableText(f.shown);
        else
            f.path = dir;
        return f;
    }
#endif
#ifdef Q_OS_LINUX
    struct stat exe;
    if (::stat("/proc/self/exe", &exe) == 0) {
        const QByteArray link = readLink("/proc/self/exe");
        if (!link.isEmpty())
            return folderOfExecutable(link.endsWith(" (deleted)") ? link.chopped(10) : link);
        const QByteArray mapped = mappedPath(exe);
        if (!mapped.isEmpty())
            return folderOfExecutable(mapped, FileIdentity{quint64(exe.st_dev), quint64(exe.st_ino)});
    }
#endif
    const QString app = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    if (!app.isEmpty())
        return folderOfExecutable(QFile::encodeName(app));
    ProgramFolder f;
    f.problem = notFoundText();
    return f;
}

} // namespace tarvel::data
