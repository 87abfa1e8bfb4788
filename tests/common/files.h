#pragma once
// Reading files in tests, for both kinds of test (header only).

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tarvel::testing {

// The shipped data files as they stand in the source tree.
inline const QString kDataDir = QStringLiteral(TARVEL_SOURCE_DIR "/data");

// The whole file, or nothing when it cannot be read.
inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace tarvel::testing
