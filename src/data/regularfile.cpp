#include "data/regularfile.h"

#include "platform/system.h"

#include <QFile>

namespace tarvel::data {

FileRead readRegularFile(const QString &path, qint64 limit, QByteArray &out)
{
    out.clear();
    QFile file;
    qint64 expected = 0;
    switch (platform::openRegularFile(path, file, expected)) {
    case platform::RegularOpen::Opened: break;
    case platform::RegularOpen::NotRegular: return FileRead::NotRegular;
    case platform::RegularOpen::Unreadable: return FileRead::Unreadable;
    }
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
    return platform::readProblem(path);
}

} // namespace tarvel::data
