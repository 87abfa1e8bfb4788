// The operating-system seam on Linux.
#include "platform/linux.h"

#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tarvel::platform {

namespace {

// Room left under the system's path limit for the longest fixed name and a subfolder.
constexpr qsizetype kRoomForNames = 512;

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
    return shortenedForShowing(out);
}

ProgramFolder folderOfExecutable(const QByteArray &exePath, std::optional<FileIdentity> executable)
{
    ProgramFolder f;
    const qsizetype slash = exePath.lastIndexOf('/');
    if (!exePath.startsWith('/') || slash < 0) {
        f.problem = folderNotFoundText();
        return f;
    }
    const QByteArray dir = slash == 0 ? QByteArray("/") : exePath.left(slash);
    f.shown = readablePath(dir);
    const QString decoded = QFile::decodeName(dir);
    const bool nameable = QFile::encodeName(decoded) == dir && dir.size() + kRoomForNames < PATH_MAX;
    const int fd = openFolder(dir);
    if (fd < 0) {
        f.problem = folderUnusableText(f.shown);
        return f;
    }
    if (executable) {
        struct stat st;
        const QByteArray name = exePath.mid(slash + 1);
        if (::fstatat(fd, name.constData(), &st, 0) != 0 || quint64(st.st_dev) != executable->device
            || quint64(st.st_ino) != executable->inode) {
            ::close(fd);
            f.problem = folderNotFoundText();
            return f;
        }
    }
    if (nameable) {
        ::close(fd);
        f.path = decoded;
        return f;
    }
    // Kept open for the life of the process; the pid rather than "self" so that a
    // viewer started for the help file reaches the same folder.
    const QString throughDescriptor = QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(fd);
    if (QFileInfo(throughDescriptor).isDir()) {
        f.path = throughDescriptor;
        return f;
    }
    ::close(fd);
    f.problem = folderUnusableText(f.shown);
    return f;
}

ProgramFolder runningProgramFolder()
{
    struct stat exe;
    if (::stat("/proc/self/exe", &exe) == 0) {
        const QByteArray link = readLink("/proc/self/exe");
        if (!link.isEmpty())
            return folderOfExecutable(link.endsWith(" (deleted)") ? link.chopped(10) : link);
        const QByteArray mapped = mappedPath(exe);
        if (!mapped.isEmpty())
            return folderOfExecutable(mapped, FileIdentity{quint64(exe.st_dev), quint64(exe.st_ino)});
    }
    const QString app = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    if (!app.isEmpty())
        return folderOfExecutable(QFile::encodeName(app));
    ProgramFolder f;
    f.problem = folderNotFoundText();
    return f;
}

void askDefaultApplication(const QString &path, std::function<void(Viewer)> answer, int timeoutMs)
{
    struct Query
    {
        std::function<void(Viewer)> answer;
        QByteArray output;
        bool answered = false;
    };
    auto query = std::make_shared<Query>(Query{std::move(answer), {}, false});
    // Owned by the application, so that a question still open when the program ends is
    // ended with it.
    auto *tool = new QProcess(QCoreApplication::instance());
    tool->setStandardInputFile(QProcess::nullDevice());
    tool->setStandardErrorFile(QProcess::nullDevice());
    // A group of its own, so that stopping it stops whatever it started as well.
    tool->setChildProcessModifier([] { ::setpgid(0, 0); });

    // Answers once; a tool still running is stopped and deleted once it has ended.
    const auto finish = [tool, query](Viewer v) {
        if (query->answered)
            return;
        query->answered = true;
        if (tool->state() != QProcess::NotRunning) {
            if (tool->processId() > 0)
                ::kill(-pid_t(tool->processId()), SIGKILL);
            tool->kill();
        }
        // The answer may open a message box; the tool's own signals are done by then.
        QTimer::singleShot(0, [query, v] { query->answer(v); });
    };

    QObject::connect(tool, &QProcess::readyReadStandardOutput, tool, [tool, query, finish] {
        const QByteArray chunk = tool->readAllStandardOutput();
        if (query->answered)
            return;
        if (query->output.size() + chunk.size() > maxToolAnswerBytes)
            finish(Viewer::Unknown);
        else
            query->output += chunk;
    });
    QObject::connect(tool, &QProcess::finished, tool, [tool, query, finish](int code, QProcess::ExitStatus status) {
        const QByteArray rest = tool->readAllStandardOutput();
        tool->deleteLater();
        if (query->answered)
            return;
        if (status != QProcess::NormalExit || code != 0 || query->output.size() + rest.size() > maxToolAnswerBytes) {
            finish(Viewer::Unknown);
            return;
        }
        query->output += rest;
        finish(query->output.trimmed().isEmpty() ? Viewer::Absent : Viewer::Present);
    });
    QObject::connect(tool, &QProcess::errorOccurred, tool, [tool, finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            finish(Viewer::Unknown);
            tool->deleteLater();
        }
    });
    QTimer::singleShot(timeoutMs, tool, [finish] { finish(Viewer::Unknown); });

    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    tool->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
}

// On freedesktop systems an open request "succeeds" as soon as xdg-open starts, even
// when no application reads the file, so the desktop's tools are asked first.
void askViewer(const QString &path, std::function<void(Viewer)> answer)
{
    askDefaultApplication(path, std::move(answer));
}

RegularOpen openRegularFile(const QString &path, QFile &file, qint64 &size)
{
    // Without O_NONBLOCK the open of a pipe waits for a writer; the type is checked on
    // the open descriptor, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return RegularOpen::Unreadable;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return RegularOpen::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularOpen::Unreadable;
    }
    size = st.st_size;
    return RegularOpen::Opened;
}

std::optional<FileFacts> fileFacts(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    FileFacts f;
    f.device = quint64(st.st_dev);
    f.inode = quint64(st.st_ino);
    f.size = qint64(st.st_size);
    f.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    f.changedNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return f;
}

QString readProblem(const QString &path)
{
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
}

} // namespace tarvel::platform
