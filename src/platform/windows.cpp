// The operating-system seam on Windows.
#include "platform/programfolder.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <string>

// windows.h first: the other headers of the system build on it.
#include <windows.h>

#include <shlwapi.h>

namespace tarvel::platform {

namespace {

// Windows names no path longer than this, with or without the long-path prefix.
constexpr DWORD kLongestPath = 32768;

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// The path of the running program as the system has it; empty when it cannot be had.
// The buffer grows until the whole path fits: a folder may be deeper than MAX_PATH.
QString modulePath()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size())
            return QString::fromWCharArray(buffer.data(), int(n));
        if (buffer.size() >= kLongestPath)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

// The path in the system's form with the long-path prefix, which every call that takes
// it reads at any length.
QString longNativePath(const QString &path)
{
    const QString full = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (full.startsWith(QLatin1String("\\\\?\\")))
        return full;
    if (full.startsWith(QLatin1String("\\\\")))
        return QStringLiteral("\\\\?\\UNC\\") + full.mid(2);
    return QStringLiteral("\\\\?\\") + full;
}

qint64 nanoseconds(const LARGE_INTEGER &fileTime)
{
    // From 100 ns steps since 1601 to ns since 1970.
    constexpr qint64 k1601To1970 = 116444736000000000LL;
    return (fileTime.QuadPart - k1601To1970) * 100;
}

} // namespace

ProgramFolder runningProgramFolder()
{
    const QString module = modulePath();
    if (module.isEmpty()) {
        ProgramFolder f;
        f.problem = folderNotFoundText();
        return f;
    }
    return folderOfModule(module);
}

// Windows tells at once, from the registry, what opens a type of file; the answer still
// comes after the call, as it does where a tool has to be asked.
void askViewer(const QString &path, std::function<void(Viewer)> answer)
{
    const QString suffix = QFileInfo(path).suffix();
    Viewer v = Viewer::Unknown;
    if (!suffix.isEmpty()) {
        const QString type = u'.' + suffix;
        wchar_t program[MAX_PATH];
        DWORD length = MAX_PATH;
        const HRESULT hr = ::AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN | ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE,
                                               wide(type), nullptr, program, &length);
        if (hr == S_OK || hr == E_POINTER) // E_POINTER: a program whose name is longer than the buffer
            v = Viewer::Present;
        else if (hr == HRESULT_FROM_WIN32(ERROR_NO_ASSOCIATION))
            v = Viewer::Absent;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [answer = std::move(answer), v] { answer(v); });
}

RegularOpen openRegularFile(const QString &path, QFile &file, qint64 &size)
{
    const QFileInfo info(path);
    if (!info.exists())
        return RegularOpen::Unreadable;
    if (!info.isFile())
        return RegularOpen::NotRegular;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return RegularOpen::Unreadable;
    size = file.size();
    return RegularOpen::Opened;
}

std::optional<FileFacts> fileFacts(const QString &path)
{
    // Opened for its attributes only, folders as well, and never in anybody's way.
    const HANDLE h = ::CreateFileW(wide(longNativePath(path)), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME)
            return std::nullopt;
        // There but not to be opened (a file the system keeps to itself): what a listing shows.
        const QFileInfo info(path);
        if (!info.exists())
            return std::nullopt;
        FileFacts f;
        f.size = info.size();
        f.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
        f.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
        return f;
    }
    BY_HANDLE_FILE_INFORMATION identity{};
    FILE_BASIC_INFO times{};
    const bool known = ::GetFileInformationByHandle(h, &identity)
                       && ::GetFileInformationByHandleEx(h, FileBasicInfo, &times, sizeof times);
    ::CloseHandle(h);
    if (!known)
        return std::nullopt;
    FileFacts f;
    f.device = identity.dwVolumeSerialNumber;
    f.inode = (quint64(identity.nFileIndexHigh) << 32) | identity.nFileIndexLow;
    f.size = qint64((quint64(identity.nFileSizeHigh) << 32) | identity.nFileSizeLow);
    f.modifiedNs = nanoseconds(times.LastWriteTime);
    f.changedNs = nanoseconds(times.ChangeTime);
    return f;
}

QString readProblem(const QString &path)
{
    QFile file(path);
    if (!QFileInfo::exists(path) || file.open(QIODevice::ReadOnly))
        return {};
    return file.error() == QFileDevice::PermissionsError ? QStringLiteral("нет прав на чтение файла")
                                                         : file.errorString();
}

} // namespace tarvel::platform
